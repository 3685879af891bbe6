#!/bin/sh
# Runs the world manager's end-to-end script in a fresh copy of the default game folder.
# Arguments: worldhub program, default game folder, screenshot folder, xvfb-run, script.
set -eu
worldhub=$1 game=$2 shots=$3 xvfb=$4 script=$5
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
cp -a "$game/." "$run/"
cp "$worldhub" "$run/worldhub"
: > "$run/gemtrove" # the game program only has to be there
mkdir -p "$shots"
sed "s|SHOTS|$shots|g" "$script" > "$run/worldhub.script"
cd "$run"
# A lock folder of its own, so a program of the suite running elsewhere does not stop this one.
mkdir -m 700 "$run/lock"
env XDG_RUNTIME_DIR="$run/lock" SDL_AUDIODRIVER=dummy GT_TEST_SCRIPT=worldhub.script "$xvfb" -a ./worldhub
# What the script did is on disk: the new world's default pictures were exchanged.
cmp -s worlds/New-World1/mainpic.jpg worlds/Classic-World/mainpic.jpg
test -f "$shots/worldhub-overview.png"
