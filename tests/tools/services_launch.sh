#!/usr/bin/env bash
# Two launches against rushlane-services on loopback: `rushlane sim --seconds 1` with
# RUSHLANE_SERVICES, on one preferences folder of their own.
#   plain:   the first fetches the remote configuration and the promotion feed; the feed's
#            catalogue and pictures and the cross-promotion's newer catalogue and its remote
#            games' pictures (PNG and JPEG) are kept in the folder; the second lists the
#            remote games from the saved catalogue and keeps it, as its version is the same;
#   hostile: both runs still end normally and nothing lands outside the folder or under a
#            name the feed or the cross-promotion should have refused.
# usage: services_launch.sh <rushlane-services> <rushlane> plain|hostile
set -u
services=$1 game=$2 mode=$3
root=$(mktemp -d)
prefs=$root/prefs
mkdir "$prefs"
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- game log:"; tail -n 40 "$root/err"; exit 1; }

flags=()
[ "$mode" = hostile ] && flags=(--hostile) && rm -f /tmp/rushlane-hostile-abs.png
"$services" "${flags[@]}" >"$root/address" 2>"$root/services.err" &
server_pid=$!
for _ in $(seq 100); do [ -s "$root/address" ] && break; sleep 0.1; done
base=$(head -n 1 "$root/address")
case "$base" in http://127.0.0.1:*) ;; *) fail "rushlane-services printed no address: '$base'";; esac

launch() {   # launch <log name> [ui script]: a short run, or the menus played from a script
    local how=(sim --seconds 1)
    [ $# -gt 1 ] && how=(ui --script "$2")
    RUSHLANE_SERVICES=$base "$game" "${how[@]}" --prefs "$prefs" >"$root/out" 2>"$root/$1"
    local status=$?
    cp "$root/$1" "$root/err"
    [ $status -eq 0 ] || fail "the launch exited with $status"
    [ $# -gt 1 ] || grep -q '"score"' "$root/out" || fail "the launch printed no figures"
}

is_png() { [ "$(head -c 4 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e47 ]; }
is_jpeg() { [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' \n')" = ffd8ff ]; }
# The line number of the first log line holding a text (0: none).
line_of() { grep -n -F -m 1 -- "$2" "$root/$1" | cut -d: -f1 | grep . || echo 0; }

launch first.err
if [ "$mode" = plain ]; then
    grep -q 'Firebase: RemoteSelfGamesConfig:<GamesConfig><Version>2</Version>' "$root/err" ||
        fail "the remote configuration's catalogue did not arrive"
    grep -q '<game><id>3</id>' "$prefs/WL.wat" 2>/dev/null || fail "WL.wat does not hold the feed's catalogue"
    for picture in FeedHarborDrift.png FeedPixelKart.png FeedNeonRunnerFull.png; do
        is_png "$prefs/$picture" 2>/dev/null || fail "the feed's picture $picture was not kept"
    done
    grep -q '^<GamesConfig><Version>2</Version>.*Star Forge.*Brick Bounce' "$prefs/RemoteSelfAdsXMLData" 2>/dev/null ||
        fail "RemoteSelfAdsXMLData does not hold the remote catalogue"
    for picture in StarForgeIcon.png StarForgeImage.png BrickBounceIcon.png; do
        is_png "$prefs/$picture" 2>/dev/null || fail "the remote game's picture $picture was not kept"
    done
    is_jpeg "$prefs/BrickBounceImage.jpg" 2>/dev/null || fail "the remote game's picture BrickBounceImage.jpg was not kept"
    # Pictures already kept are not fetched again; the saved catalogue is read at start-up,
    # before the fetch answers with the same version.
    stamp=$(stat -c %Y.%s "$prefs/RemoteSelfAdsXMLData" "$prefs"/StarForge* "$prefs"/BrickBounce*)
    # The second launch opens MORE GAMES from the menu and taps the panel's first game.
    printf '%s\n' '{"tap": "PopularizeViewPresenter/btnClose", "optional": true, "timeout": 2}' \
        '{"tap": "MenuViewPresenter/btnMore", "timeout": 5}' '{"wait": 1}' \
        '{"tap": "MoreSelfAdsPanelHorizontal/BtnGame1"}' >"$root/more-games.jsonl"
    launch second.err "$root/more-games.jsonl"
    grep -q '"received":"[^"]*MoreSelfAdsPanelHorizontal/ImgBg/BtnGame1"' "$root/out" ||
        fail "the more-games panel did not take the tap: $(cat "$root/out")"
    # Five local games of weights 3, 2, 2, 1, 2 and the two remote ones of 3 and 2.
    grep -q 'SelfAds: TotalWeight:15$' "$root/second.err" || fail "the more-games panel does not draw from the remote games"
    listed=$(line_of second.err 'SelfAds: Remote Game: ,SelfAds: Name: Brick Bounce')
    fetched=$(line_of second.err 'SelfAds: curRemoteSelfAdsXMLDataVersion: 2')
    [ "$listed" -gt 0 ] || fail "the second launch does not list the remote games"
    [ "$fetched" -gt 0 ] || fail "the second launch did not compare its saved catalogue with the fetched one"
    [ "$listed" -lt "$fetched" ] || fail "the remote games were listed only after the fetch"
    grep -q 'SelfAds_UpdateRemoteSelfAdsXMLData' "$root/second.err" && fail "the same version was taken again"
    [ "$stamp" = "$(stat -c %Y.%s "$prefs/RemoteSelfAdsXMLData" "$prefs"/StarForge* "$prefs"/BrickBounce*)" ] ||
        fail "the second launch rewrote the saved catalogue or a kept picture"
else
    # The saved hostile catalogue is read again at the second start-up.
    [ -s "$prefs/RemoteSelfAdsXMLData" ] || fail "the hostile catalogue (a newer version) was not kept"
    launch second.err
    for log in first.err second.err; do
        for name in ../escaped-icon.png /tmp/rushlane-hostile-abs.png NUL sub/dir.png; do
            grep -q -F "SelfAds: refused picture file name \"$name\"" "$root/$log" ||
                fail "$log: no log line for the cross-promotion's refused name $name"
        done
        grep -q -F 'SelfAds: refused picture address file:///etc/passwd' "$root/$log" ||
            fail "$log: no log line for the cross-promotion's local-file address"
    done
    [ "$(ls -A "$root" | grep -v -x -e prefs -e out -e err -e first.err -e second.err -e address -e services.err)" = "" ] ||
        fail "files beside the folder: $(ls -A "$root")"
    [ ! -e /tmp/rushlane-hostile-abs.png ] || fail "a file was written at an absolute path"
    [ -z "$(find "$prefs" -mindepth 1 -type d)" ] || fail "a folder was made inside the folder"
    for name in NUL Oversize.png NotAPicture.png LocalFile.png Slow.png escaped.png escaped-icon.png \
        SelfOversize.png SelfSlow.png SelfNotAPicture.png SelfLocalFile.png SelfScript.png SelfMissing.png; do
        [ ! -e "$prefs/$name" ] || fail "$name should have been refused"
    done
    grep -q 'refused file name "../escaped.png"' "$root/err" || fail "no log line for the refused name"
fi
echo "ok ($mode)"
