#!/bin/sh
# The media editor end to end under a virtual X display, in a game folder holding the default
# "Classic-World": the editor refuses a linked world, imports a picture and a sound (and refuses a
# float wave), saves, and closes with the "Save changes?" question; then gtcheck checks the world
# and the game plays level 1 with the imported picture and sound.
# Arguments: gtcontent mediasmithe2e mediasmith gemtrove gtcheck xvfb-run GAMEFOLDER SHOTS
set -eu
gtcontent=$1 setup=$2 mediasmith=$3 gemtrove=$4 gtcheck=$5 xvfb=$6 game=$7 shots=$8

rm -rf "$game"
mkdir -p "$shots"
"$gtcontent" --world Classic-World --threads 1 "$game" >/dev/null
cp "$mediasmith" "$gemtrove" "$gtcheck" "$game/"
# A lock folder of its own: a program of the suite running elsewhere on the machine must not make
# the editor or the game end at once.
mkdir -m 700 "$game/.runtime"
export XDG_RUNTIME_DIR="$game/.runtime"
"$setup" setup "$game" "$shots"
cd "$game"

rm -f "$shots/mediasmith-added.png" "$shots/mediasmith-game.png"
env SDL_AUDIODRIVER=dummy GT_TEST_SCRIPT=mediasmith.script "$xvfb" -a ./mediasmith
# A copy that met another program's lock ends at once without a word: the screenshot tells.
test -f "$shots/mediasmith-added.png"
"$setup" check "$game"
./gtcheck . Classic-World
env SDL_AUDIODRIVER=dummy GT_SKIP_WAITS=1 GT_TEST_SCRIPT=game.script "$xvfb" -a ./gemtrove -test Classic-World
test -f "$shots/mediasmith-game.png"
