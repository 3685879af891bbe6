#!/bin/sh
# Installs the build into a temporary prefix and starts each installed program there.
# Arguments: build folder, desktop-file-validate (may be empty), the programs to start.
set -eu
build=$1 validate=$2
shift 2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log"

for entry in gemtrove gemtrove-cavesmith gemtrove-obsmith gemtrove-mediasmith gemtrove-worldhub; do
  test -f "$prefix/share/applications/$entry.desktop"
  if [ -n "$validate" ]; then "$validate" "$prefix/share/applications/$entry.desktop"; fi
  icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$entry.desktop")
  test -f "$prefix/share/icons/hicolor/256x256/apps/$icon.png"
done
test -f "$prefix/share/gemtrove/game/worlds/Classic-World/main.cfg"

# Started from a folder that is no game folder, each program uses the per-user one.
export XDG_DATA_HOME="$work/data-home"
# A lock folder of its own, so a program of the suite running elsewhere does not stop these.
mkdir -m 700 "$work/lock"
export XDG_RUNTIME_DIR="$work/lock"
user=$XDG_DATA_HOME/gemtrove
mkdir "$work/elsewhere"
cd "$work/elsewhere"
echo quit > quit.script
start() {
  GT_TEST_SCRIPT="$work/elsewhere/quit.script" timeout 60 "$prefix/bin/$1" || { echo "$1 did not start and end" >&2; exit 1; }
}
for program in "$@"; do
  start "$program"
  test -d "$user/worlds" && test -d "$user/data" && test -L "$user/$program"
done

# Made once: a changed option and a world of the user's own survive the next start.
printf '1\r\n0\r\n0\r\n1\r\n42\r\n17\r\n' > "$user/data/options.dat" # stereo and full screen off
mkdir "$user/worlds/My-World"
for program in "$@"; do
  start "$program"
done
test -d "$user/worlds/My-World"
printf '1\r\n0\r\n0\r\n1\r\n42\r\n17\r\n' | cmp -s - "$user/data/options.dat" ||
  { echo "the options were overwritten" >&2; exit 1; }
echo "installed and started: $*"
