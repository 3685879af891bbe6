#!/bin/sh
# A world made only with the suite's own programs, then played in the game, end to end under one
# virtual X display, in a fresh copy of the built game folder (its programs, "data" without the
# options and progress a player left there, and "Classic-World", so that the new world is the
# only custom game):
#   1. worldhub creates "Toolmade-Caves" with Classic-World's pictures, gate sounds and music;
#   2. mediasmith exports pictures and sounds from Classic-World into files, then imports them
#      into the new world, names them and sets the text colour;
#   3. obsmith defines the effects, the start, the exit, a border, earth, a rock, a gem, an enemy
#      and the player;
#   4. cavesmith paints level 1, saves and test-plays it: the game plays it to the exit and
#      starts cavesmith again, which comes back with the test level;
#   5. gtcheck finds nothing missing in the world; gtreplay records the level's directions as a
#      replay and wins with it; the game, started as a player starts it, lists the world under
#      "Custom Game" and wins its level from that replay.
# Each program runs its script from this folder; screenshots go to SHOTS.
#
#   e2e.sh GAMEFOLDER SCRIPTS SHOTS XVFB-RUN GTWAITALL
set -eu

if [ "${1-}" = --on-display ]; then
    scripts=$2 waitall=$3
    world=Toolmade-Caves
    step() {
        echo "== $1 (from $(date +%s.%N | cut -c1-14))"
    }
    step worldhub
    GT_TEST_SCRIPT="$scripts/worldhub.script" ./worldhub
    step "mediasmith: export from Classic-World"
    GT_TEST_SCRIPT="$scripts/export.script" ./mediasmith
    step "mediasmith: import into $world"
    GT_TEST_SCRIPT="$scripts/import.script" ./mediasmith
    step obsmith
    GT_TEST_SCRIPT="$scripts/obsmith.script" ./obsmith
    step "cavesmith, the test play and cavesmith again"
    GT_SKIP_WAITS=1 GT_TEST_SCRIPT="$scripts/cavesmith.script" \
        GT_TEST_SCRIPT_GEMTROVE="$scripts/testplay.script" \
        GT_TEST_SCRIPT_CAVESMITH="$scripts/return.script" "$waitall" ./cavesmith
    # The editor that came back takes the last screenshot of the chain.
    test -f shots/suite-7-cavesmith-back.png
    step "gtcheck and gtreplay"
    ./gtcheck . "$world"
    # The level: the start at (3, 3), gems at (5, 3) and (6, 3), the exit at (8, 3); five steps
    # to the right win it.
    ./gtreplay --game . --world "$world" --level 1 --script "R*5" --record level01.replay --expect-exit
    ./gtreplay --game . --expect-exit --grid level01.replay | tee won.txt
    # The objects behave as defined: the rock fell into the first gem's cell behind the player.
    grep -qx '#.  o  P...........#' won.txt
    step "the game: Custom Game"
    GT_SKIP_WAITS=1 GT_REPLAY=level01.replay GT_TEST_SCRIPT="$scripts/game.script" ./gemtrove
    test -f shots/suite-9-game-won.png
    step done
    exit 0
fi

game=$1 scripts=$2 shots=$3 xvfb=$4 waitall=$5
run=$(mktemp -d "${TMPDIR:-/tmp}/suite-e2e.XXXXXX")
mkdir -p "$shots"
rm -f "$shots"/suite-*.png
# The screenshots are kept however the run ends.
trap 'cp -f "$run"/shots/*.png "$shots"/ 2>/dev/null || true; rm -rf "$run"' EXIT
for program in gemtrove cavesmith obsmith mediasmith worldhub gtreplay gtcheck; do
    cp "$game/$program" "$run/"
done
cp -a "$game/data" "$run/"
rm -f "$run/data/options.dat" "$run"/data/*.sav
mkdir "$run/worlds" "$run/shots" "$run/exports"
cp -a "$game/worlds/Classic-World" "$run/worlds/"
# A lock folder of its own: a program of the suite running elsewhere must not end these at once.
mkdir -m 700 "$run/lock"
cd "$run"
env XDG_RUNTIME_DIR="$run/lock" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    "$xvfb" -a -s "-screen 0 1400x900x24" sh "$0" --on-display "$scripts" "$waitall"
