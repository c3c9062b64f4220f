#!/bin/sh
# Runs tov from BUILD_DIR in a working copy of the bundled examples
# (BUILD_DIR/run), so that what it saves never touches examples/.
#   run.sh BUILD_DIR             the bird puzzle in a window, or without a
#                                display the bundled demonstration
#   run.sh BUILD_DIR ARGS...     tov with these arguments
# Without a display a run with ARGS plays the input script that TOV_INPUT names.
# The build's programs come first on PATH, so that tov -ptovprint starts the
# tovprint built beside it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: run.sh BUILD_DIR [ARGS...]}" && pwd)
shift
tov="$build/bin/tov"
PATH="$build/bin:$PATH"
export PATH
work="$build/run"
mkdir -p "$work"
for f in "$root"/examples/*.dat "$root"/examples/*.num "$root"/examples/*.gam; do
  [ -e "$work/$(basename "$f")" ] || cp "$f" "$work/"
done
cd "$work"
[ $# -gt 0 ] || set -- bird.dat

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "Working in $work"
  exec "$tov" "$@"
fi

if [ -z "${TOV_INPUT:-}" ]; then
  if [ "$*" != "bird.dat" ]; then
    echo "No display: set TOV_INPUT to an input script to run tov $* headless." >&2
    exit 1
  fi
  # The demonstration solves a fresh copy of the bird puzzle and saves it.
  cp "$root/examples/bird.dat" bird.dat
  rm -f bird.gam demo-*.png
  export TOV_INPUT="$root/examples/demo.script"
fi
export TOV_SCREEN="$work/screen.png" TOV_TEXT="$work/text.txt"
echo "No display: playing $TOV_INPUT on the headless machine in $work"
status=0
"$tov" "$@" || status=$?
echo
echo "Screens written to $work:"
for f in "$work"/demo-*.png "$TOV_SCREEN" "$TOV_TEXT"; do
  [ -e "$f" ] && echo "  $f"
done
exit $status
