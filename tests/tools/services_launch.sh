#!/usr/bin/env bash
# A launch against rushlane-services on loopback: `rushlane sim --seconds 1` with
# RUSHLANE_SERVICES and a preferences folder of its own.
#   plain:   the remote configuration and the promotion feed are fetched, the feed's
#            catalogue and pictures are kept in the folder;
#   hostile: the run still ends normally and nothing lands outside the folder or under a
#            name the feed should have refused.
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

RUSHLANE_SERVICES=$base "$game" sim --seconds 1 --prefs "$prefs" >"$root/out" 2>"$root/err"
status=$?
[ $status -eq 0 ] || fail "the launch exited with $status"
grep -q '"score"' "$root/out" || fail "the launch printed no figures"

is_png() { [ "$(head -c 4 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e47 ]; }

if [ "$mode" = plain ]; then
    grep -q 'Firebase: RemoteSelfGamesConfig:<GamesConfig><Version>2</Version>' "$root/err" ||
        fail "the remote configuration's catalogue did not arrive"
    grep -q '<game><id>3</id>' "$prefs/WL.wat" 2>/dev/null || fail "WL.wat does not hold the feed's catalogue"
    for picture in FeedHarborDrift.png FeedPixelKart.png FeedNeonRunnerFull.png; do
        is_png "$prefs/$picture" 2>/dev/null || fail "the feed's picture $picture was not kept"
    done
else
    [ "$(ls -A "$root" | grep -v -x -e prefs -e out -e err -e address -e services.err)" = "" ] ||
        fail "files beside the folder: $(ls -A "$root")"
    [ ! -e /tmp/rushlane-hostile-abs.png ] || fail "a file was written at an absolute path"
    [ -z "$(find "$prefs" -mindepth 1 -type d)" ] || fail "a folder was made inside the folder"
    for name in NUL Oversize.png NotAPicture.png LocalFile.png Slow.png escaped.png escaped-icon.png; do
        [ ! -e "$prefs/$name" ] || fail "$name should have been refused"
    done
    grep -q 'refused file name "../escaped.png"' "$root/err" || fail "no log line for the refused name"
fi
echo "ok ($mode)"
