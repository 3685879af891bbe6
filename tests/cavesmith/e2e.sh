#!/bin/sh
# The level editor end to end, in a fresh copy of the built game folder under a virtual X
# display: create.script makes, saves and test-plays a level; the real game plays it to the
# exit (play.script) and starts the editor again, which takes the test level back
# (return.script). Screenshots go to SHOTS.
#
#   e2e.sh BUILD SCRIPTS GEMTROVE CAVESMITH GTWAITALL SHOTS
set -eu
build=$1 scripts=$2 gemtrove=$3 cavesmith=$4 waitall=$5 shots=$6
game="$build/cavesmith-e2e-game"
rm -rf "$game"
mkdir -p "$game/worlds" "$shots"
cp -r "$build/game/data" "$game/"
cp -r "$build/game/worlds/Classic-World" "$game/worlds/"
cp "$gemtrove" "$cavesmith" "$game/"
# A lock folder of its own keeps the run apart from programs of the suite running elsewhere.
lock=$(mktemp -d)
cd "$game"
status=0
env XDG_RUNTIME_DIR="$lock" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy GT_SKIP_WAITS=1 \
    GT_TEST_SCRIPT="$scripts/create.script" \
    GT_TEST_SCRIPT_GEMTROVE="$scripts/play.script" \
    GT_TEST_SCRIPT_CAVESMITH="$scripts/return.script" \
    xvfb-run -a "$waitall" ./cavesmith || status=$?
cp -f ./*.png "$shots/" 2>/dev/null || true
rm -rf "$lock"
# The last screenshot is taken by the editor that came back.
[ "$status" -eq 0 ] && [ -f cavesmith-back.png ]
