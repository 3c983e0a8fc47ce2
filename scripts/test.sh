#!/usr/bin/env bash
# Runs the whole test suite twice (a normal build, then an AddressSanitizer and
# UndefinedBehaviorSanitizer build with clang) and the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs="$(nproc)"
fuzz_seconds="${FUZZ_SECONDS:-30}"

# Each stage says how long it took, so a slow stage shows in CI's log (docs/build.md).
stage_started=$SECONDS
stage_done() { echo "== $1: $((SECONDS - stage_started)) s"; stage_started=$SECONDS; }

echo "== normal build"
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
stage_done "normal build"
(cd build/release && ctest -j "$jobs" --output-on-failure)
stage_done "normal tests"

echo "== sanitizer build"
scripts/build.sh build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DGAME_SANITIZE=ON -DGAME_FUZZ=ON -DGAME_BENCH=OFF
stage_done "sanitizer build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build/asan && ctest -j "$jobs" --output-on-failure)
stage_done "sanitizer tests"

echo "== fuzz targets (${fuzz_seconds}s each)"
shopt -s nullglob
for target in build/asan/fuzz/fuzz_*; do
    [[ -x "$target" && ! -d "$target" ]] || continue
    name="$(basename "$target")"
    corpus="build/asan/fuzz-corpus/$name"
    mkdir -p "$corpus"
    seeds=()
    [[ -d "fuzz/corpus/$name" ]] && seeds=("fuzz/corpus/$name")
    "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" "${seeds[@]}" 2>"build/asan/$name.log" ||
        { tail -50 "build/asan/$name.log"; echo "fuzz target $name failed"; exit 1; }
    echo "$name: $(grep -m1 'stat::number_of_executed_units' "build/asan/$name.log" || echo done)"
done
echo "all test stages passed"
