#!/bin/sh
# Makes the bundled examples with tov itself on the headless machine:
#   cup.dat   drawn in new mode (cup.script, from cup.txt)
#   bird.dat  drawn in new mode (bird.script, from bird.txt)
#   *.num     the clue files of both, written by tovconv from the pictures
#   bird.gam  a game in progress: rows 20 to 29 solved in play mode (bird-play.script)
# Usage: examples/make/make.sh BUILD_DIR   (tov is BUILD_DIR/bin/tov, tovconv
# BUILD_DIR/bin/tovconv)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: make.sh BUILD_DIR}" && pwd)
tov=$build/bin/tov
tovconv=$build/bin/tovconv
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

run() {  # run SCRIPT ARGS...: tov on the headless machine, quietly
  script=$1
  shift
  TOV_INPUT="$here/$script" "$tov" "$@" >/dev/null
}

run cup.script -n
run bird.script -n
"$tovconv" cup.dat cup.num
"$tovconv" bird.dat bird.num
run bird-play.script bird.dat

cp cup.dat cup.num bird.dat bird.num bird.gam "$here/.."
echo "examples written to $(cd "$here/.." && pwd)"
