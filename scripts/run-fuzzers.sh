#!/bin/sh
# Runs every fuzzer built in $1 for $2 seconds each over its seed corpus.
set -eu
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
found=0
for fuzzer in "$build"/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  found=1
  name=$(basename "$fuzzer")
  corpus="$build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  echo "== $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "$root/fuzz/seeds/${name#fuzz_}" 2>&1 | tail -n 3
done
[ "$found" = 1 ] || echo "no fuzzers built"
