#!/usr/bin/env bash
# Builds the sanitizer (debug) preset, checks that no symbol is defined twice in our libraries,
# runs every test and the content check, then a short smoke run of each fuzz target. Exits
# non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
scripts/check_duplicate_symbols.sh build/debug
ctest --preset debug -j "$jobs"

# The engine alone, with the game switched off.
cmake --preset engine >/dev/null
cmake --build --preset engine -j "$jobs"
ctest --preset engine -j "$jobs"

if [ -x build/debug/app/game ]; then
  build/debug/app/game --headless --validate-content --content content
fi

# Benchmarks must build and run; their figures are printed, never judged here.
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs"
for bench in build/bench/bench/*_bench; do
  [ -x "$bench" ] || continue
  "$bench" --benchmark_min_time=0.01 | grep -v '^-' || { echo "benchmark $bench failed"; exit 1; }
done
# A short busy stage: the whole workload runs, and its crowd keeps apart.
build/bench/bench/busy_stage --n 40 --steps 300 || { echo "busy_stage failed"; exit 1; }

if [ -d fuzz ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs" --target fuzz_all
  for target in build/fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    # Seeds: the committed corpus, and for the content readers the shipped content itself.
    seeds=()
    [ -d "fuzz/corpus/$name" ] && seeds+=("fuzz/corpus/$name")
    case "$name" in
      fuzz_content_objects) seeds+=(content/scenes content/templates) ;;
      fuzz_tables) seeds+=(content/tables content/assets) ;;
    esac
    echo "fuzz: $name"
    scratch=$(mktemp -d)
    # New inputs go to the scratch folder; the seed corpus stays as committed. Inputs up to 256 KB
    # reach the nesting and size limits. A slow target stops after 90 s, so that CI stays short.
    "$target" -runs=3000 -max_total_time=90 -max_len=262144 -dict="fuzz/dictionaries/$name.dict" -close_fd_mask=3 \
      "$scratch" "${seeds[@]}" >/dev/null 2>&1 || { echo "fuzz target $name failed"; exit 1; }
    rm -rf "$scratch"
  done
fi
# The browser build, played by touch in Debian's chromium (scripts/setup-web.sh installs both).
# Its libraries are built once per version outside the clone; its objects go through ccache.
scripts/web.sh --build-only
(cd tests/web && npm ci --no-audit --no-fund --silent)
node tests/web/web_test.js build/web/page build/bench/app/game || { echo "web test failed"; exit 1; }

echo "all tests passed"
