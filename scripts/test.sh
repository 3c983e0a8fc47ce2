#!/usr/bin/env bash
# Checks that the includes point down the layers, runs the whole test suite twice (a normal build,
# then an AddressSanitizer and UndefinedBehaviorSanitizer build with clang), each through CTest and
# once more in one process, plays the README's first session and the road book, and runs the fuzz
# targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs="$(nproc)"
fuzz_seconds="${FUZZ_SECONDS:-60}"

# Each stage says how long it took, so a slow stage shows in CI's log, and the processor time
# its commands took, which hardly depends on how busy the machine was (docs/build.md).
# The user and system time of every finished child so far, in clock ticks, read from this
# shell's own entry (a subshell, as in $(times), would count its own children).
ticks=$(getconf CLK_TCK)
cpu_seconds() {
    local stat
    read -r -a stat </proc/$$/stat
    cpu=$(((stat[15] + stat[16]) / ticks))
}
stage_started=$SECONDS
cpu_seconds
stage_cpu=$cpu
stage_done() {
    cpu_seconds
    echo "== $1: $((SECONDS - stage_started)) s ($((cpu - stage_cpu)) s of processor time)"
    stage_started=$SECONDS
    stage_cpu=$cpu
}

echo "== layers"
# No include points up the layers (docs/layers.md); it reads only the sources, in well under a
# second, so a wrong include fails before any build.
scripts/check-layers.sh
# The sandbox server's own layers (docs/sandbox-server.md, "Layers"), as fast.
scripts/check-sandbox-layers.py
stage_done "layers"

echo "== normal build"
# The tree scripts/run.sh uses too, with the same options.
source scripts/release-options.sh
scripts/build.sh build/release "${release_options[@]}"
stage_done "normal build"
# On a failure the failed tests run once more, alone, and what they said closes the log, where a
# reader of CI's last lines finds it; the stage fails either way (a pass there marks a flaky test).
run_tests() {
    if (cd "$1" && ctest -j "$jobs" --output-on-failure); then return 0; fi
    local again="$1/failed-again.log"
    (cd "$1" && ctest --rerun-failed --output-on-failure) >"$again" 2>&1 || true
    cat "$again"
    echo "== the failed tests run alone once more:"
    grep -E "Test +#|Failure$|^Expected|Which is|^  Actual|Value of" "$again" | tail -n 40 || true
    return 1
}
run_tests build/release
stage_done "normal tests"
# CTest gives every case a process of its own, which hides a case that leans on what another left
# behind: the binary runs once more whole, in one process, from the repository root.
run_whole() {
    echo "== $1/tests/client_tests whole, in one process"
    "$1/tests/client_tests" --gtest_brief=1
}
run_whole build/release
stage_done "normal tests in one process"

echo "== first session"
# The README's session, played from docs/first-session.txt on the tree just built, answers what
# the README shows, and scripts/run.sh gives the terminal back on quit, Ctrl-D, Ctrl-C and SIGTERM.
scripts/check-console.py
stage_done "first session"

echo "== road book"
# Every road of docs/roads/ played against the sandbox: what a window showed the player gaining
# or paying is what the client's and the sandbox's totals then did (docs/roads.md).
scripts/play-roads.py
stage_done "road book"

echo "== sanitizer build"
# One clang tree serves the sanitizer tests and the fuzz stage: a Debug build keeps the
# assertions, -O2 gives the fuzz targets their rate (each input several times faster than -O0);
# line tables are all a sanitizer report needs (docs/build.md).
scripts/build.sh build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS_DEBUG="-O2 -gline-tables-only" -DCMAKE_CXX_FLAGS_DEBUG="-O2 -gline-tables-only" \
    -DGAME_SANITIZE=ON -DGAME_FUZZ=ON -DGAME_TESTS=ON -DGAME_BENCH=OFF
stage_done "sanitizer build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_tests build/asan
stage_done "sanitizer tests"
run_whole build/asan
stage_done "sanitizer tests in one process"

echo "== fuzz targets (${fuzz_seconds}s each, one core each, in parallel)"
# fuzz/run.sh replays fuzz/corpus/<target> and fails on any finding (docs/fuzzing.md).
FUZZ_SECONDS="$fuzz_seconds" fuzz/run.sh build/asan
stage_done "fuzz targets"
echo "all test stages passed"
