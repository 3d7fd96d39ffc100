#!/usr/bin/env bash
# Builds the sanitizer (debug) preset, runs every test and the content check, then a short smoke
# run of each fuzz target. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

if [ -x build/debug/app/game ]; then
  build/debug/app/game --headless --validate-content --content content
fi

if [ -d fuzz ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  for target in build/fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    corpus="fuzz/corpus/$(basename "$target")"
    echo "fuzz: $(basename "$target")"
    scratch=$(mktemp -d)
    # New inputs go to the scratch folder; the seed corpus stays as committed.
    "$target" -runs=20000 -max_len=4096 "$scratch" $( [ -d "$corpus" ] && echo "$corpus") >/dev/null 2>&1 \
      || { echo "fuzz target $(basename "$target") failed"; exit 1; }
  done
fi
echo "all tests passed"
