#!/bin/sh
# In a copy of the default game folder, the editor makes Classic-World's boulder stop falling
# (rockedit.script); a replay of a level of that world then plays out differently.
# Arguments: content game folder, obsmith, gemtrove, gtreplay, replay file, script, screenshot folder.
set -eu
content=$1 obsmith=$2 gemtrove=$3 gtreplay=$4 replay=$5 script=$6 shots=$7
game=$(mktemp -d "${TMPDIR:-/tmp}/obsmith-e2e.XXXXXX")
trap 'rm -rf "$game"' EXIT
cp -r "$content/worlds" "$game/"
cp "$gemtrove" "$game/gemtrove"
mkdir -p "$shots"
sed "s|SHOTS|$shots|g" "$script" > "$game/rockedit.script"

cd "$game"
# A lock folder of its own: another program of the suite running elsewhere does not stop this one.
mkdir -m 700 "$game/run"
env XDG_RUNTIME_DIR="$game/run" SDL_AUDIODRIVER=dummy GT_TEST_SCRIPT=rockedit.script xvfb-run -a -s "-screen 0 1400x900x24" "$obsmith"
grep -q "Can Fall : no" worlds/Classic-World/main.cfg
! grep -q "Name : Rock" worlds/Classic-World/main.cfg

# The unchanged world reaches the exit; the edited one does not.
"$gtreplay" --game "$content" --expect-exit "$replay"
if "$gtreplay" --game "$game" --expect-exit "$replay"; then
    echo "the replay still reaches the exit although the boulder no longer falls" >&2
    exit 1
fi
echo "the edited world plays differently"
