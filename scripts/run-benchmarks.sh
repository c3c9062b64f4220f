#!/bin/sh
# Runs every benchmark binary of the release build in $1.
set -eu
build=$1
for bench in "$build"/bench/*_bench; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench"
done
