#!/usr/bin/env bash
# Takes the README's pictures: the consent question of a first start, the main menu, the
# daily sign-in and the settings panel, each map, the heads-up display in each camera view,
# the garage (its statistics page and its colour page), the map and mode pages and the
# promotion feed over the menu. A short
# headless run first plays through the
# first-run reminder, the tips and the consent question on a scratch profile (and picks
# the chase camera); then the window build starts each map's run on it under a virtual X
# server with the autopilot at the wheel, and a frame is saved. The menu pictures need
# xdotool (Esc past the promotion panel, a click on DAILY); without it they are skipped.
# So are the garage's colour page and the map and mode pages, reached by clicking their
# buttons as a player would.
# Usage: scripts/screenshots.sh [build dir] [output dir]   (FRAMES=N: the frame to save;
# MAPS="0 2": only those maps; MENU=0: no menu pictures; GARAGE=0: no garage pictures;
# PAGES=0: no map and mode pages; PAGE_FRAMES=N: their frame; CAMERAS="0 3": only those
# camera views, CAMERAS=none: none; HUD_FRAMES=N: their frame)
set -euo pipefail
build=${1:-build/release}
out=${2:-docs/screenshots}
game="$build/app/rushlane"
[[ -x "$game" ]] || { echo "no game at $game (build it first: make build-release)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }
mkdir -p "$out"
profile=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$profile"' EXIT

# The consent question, as a first start on a profile of its own asks it over the menu.
first=$(mktemp -d)
DISPLAY="$display" RUSHLANE_DATA_DIR="$first" \
  "$game" --mute --screenshot "$out/consent.png" --after-frames 300 >/dev/null 2>&1 && echo "$out/consent.png"
rm -rf "$first"

"$game" sim --prefs "$profile" --consent accept --seconds 20 --mode No --seed 1 >/dev/null 2>&1
"$game" sim --prefs "$profile" --seconds 8 --mode Two --driver "script:$(dirname "$0")/wrong-way.jsonl" >/dev/null 2>&1
# The chase camera shows the car and the map; CAMERA=0 … 3 picks another camera point.
camera() {
  if command -v sqlite3 >/dev/null; then
    sqlite3 "$profile/prefs.sqlite" "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('STR_CAMERA', 0, $1)"
  fi
}
camera "${CAMERA:-2}"
sleep 1

# The menu at 1280 × 720: Escape dismisses the promotion panel of the first opening; the
# sign-in panel is opened from DAILY (at the top left) and shot once its tiles have turned.
menu_shot() {
  local file=$1 frames=$2; shift 2
  DISPLAY="$display" RUSHLANE_DATA_DIR="$profile" \
    "$game" --mute --uncapped --screenshot "$file" --after-frames "$frames" >/dev/null 2>&1 &
  local run=$!
  sleep 4
  if window=$(DISPLAY="$display" xdotool search --name Rushlane 2>/dev/null | head -1) && [[ -n "$window" ]]; then
    DISPLAY="$display" xdotool windowfocus "$window" "$@" 2>/dev/null || true
  fi
  wait "$run"
  echo "$file"
}
if [[ ${MENU:-1} != 0 ]] && command -v xdotool >/dev/null; then
  menu_shot "$out/menu.png" 2500 key Escape
  menu_shot "$out/sign-in.png" 3500 key Escape sleep 0.5 mousemove 136 60 click 1
  menu_shot "$out/settings.png" 3000 key Escape sleep 0.5 mousemove 156 162 click 1
fi

for map in ${MAPS:-0 1 2 3}; do
  # The autopilot drives from the run's start; frames are held to 60 a second, so the
  # picture is taken FRAMES / 60 seconds after launch.
  DISPLAY="$display" RUSHLANE_DATA_DIR="$profile" \
    "$game" --scene "Play$map" --mute --autopilot --screenshot "$out/Play$map.png" --after-frames "${FRAMES:-2500}" \
    >/dev/null 2>&1
  echo "$out/Play$map.png"
done

# The heads-up display over the first map in each camera view (cockpit, chase, high chase,
# far chase), the autopilot driving; the camera the other pictures use is put back after.
if command -v sqlite3 >/dev/null && [[ ${CAMERAS:-} != none ]]; then
  for view in ${CAMERAS:-0 1 2 3}; do
    camera "$view"
    DISPLAY="$display" RUSHLANE_DATA_DIR="$profile" \
      "$game" --scene Play0 --mute --autopilot --screenshot "$out/hud-camera$view.png" --after-frames "${HUD_FRAMES:-1500}" \
      >/dev/null 2>&1
    echo "$out/hud-camera$view.png"
  done
  camera "${CAMERA:-2}"
fi

# The garage and the map selection, clicked where their buttons show in the 1280 × 720
# window: PAINT and a paint for the colour page; PLAY for the map page, then its NEXT
# for the mode page.
click() {
  DISPLAY="$display" xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 sleep 0.12 mouseup 1 2>/dev/null || true
}
page() {
  local file=$1 frames=$2
  shift 2
  DISPLAY="$display" RUSHLANE_DATA_DIR="$profile" \
    "$game" --scene Garage --mute --screenshot "$out/$file" --after-frames "$frames" >/dev/null 2>&1 &
  local run=$!
  if (($# > 0)); then
    for _ in $(seq 40); do
      DISPLAY="$display" xdotool search --name Rushlane >/dev/null 2>&1 && break
      sleep 0.25
    done
    sleep 1
    while (($# > 1)); do
      click "$1" "$2"
      shift 2
      sleep 2
    done
  fi
  wait "$run"
  echo "$out/$file"
}
if [[ ${GARAGE:-1} == 1 ]]; then
  page garage.png 150   # before the camera has wandered far
  if command -v xdotool >/dev/null; then page garage-colour.png 600 115 661 1060 236; fi   # 10 s at 60 Hz
fi
if [[ ${PAGES:-1} == 1 ]] && command -v xdotool >/dev/null; then
  page map-page.png "${PAGE_FRAMES:-5000}" 1112 652
  page mode-page.png "${PAGE_FRAMES:-5000}" 1112 652 1100 652
fi

# The run's screens one by one (HUD in each control set, pause, continue, results, offers,
# tips) as the window test of the UI kit draws them, when a test build has it:
# TESTS=build/test is where it looks.
look="${TESTS:-build/test}/tests/screens/test_run_screens_look"
if [[ -x "$look" ]]; then
  mkdir -p "$out/screens"
  DISPLAY="$display" RUSHLANE_TEST_SHOTS="$out/screens" RUSHLANE_ASSETS="${TESTS:-build/test}/assets" \
    ASAN_OPTIONS=detect_leaks=0 "$look" >/dev/null 2>&1 && ls "$out/screens"/*.png
fi

# The legacy promotion feed over the menu, from the services stand-in, on a copy of the
# profile so the other pictures never show it (FEED=0: skipped).
services="$build/tools/services/rushlane-services"
if [[ ${FEED:-1} != 0 && -x "$services" ]]; then
  feed_profile=$(mktemp -d)
  cp -r "$profile"/. "$feed_profile"
  "$services" >"$feed_profile/address" 2>/dev/null &
  services_pid=$!
  sleep 1
  DISPLAY="$display" RUSHLANE_DATA_DIR="$feed_profile" RUSHLANE_SERVICES="$(head -n 1 "$feed_profile/address")" \
    "$game" --mute --screenshot "$out/promotion-feed.png" --after-frames 240 >/dev/null 2>&1 || true
  kill "$services_pid" 2>/dev/null || true
  rm -rf "$feed_profile"
  echo "$out/promotion-feed.png"
fi
