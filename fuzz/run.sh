#!/usr/bin/env bash
# Runs every fuzz target of a build for FUZZ_SECONDS (default 60) each, FUZZ_JOBS at a time
# (default and at most: one a core), each on one core. Every run starts from the target's corpus in the
# tree (fuzz/corpus/<target>: seeds and the minimised inputs of earlier findings, so each run
# replays them) plus a working corpus under the build directory that grows between local runs.
# Any crash, sanitizer report, leak, time-out or out-of-memory fails the run; the finding and its
# minimised form are left under <build>/fuzz-findings/<target>/. docs/fuzzing.md has the rest.
#
#   fuzz/run.sh [build dir, default build/asan] [target ...]
set -uo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/asan}"
shift || true
seconds="${FUZZ_SECONDS:-60}"
# One core a target: never more at a time than the cores this process may use (nproc counts
# those), so a target's rate is that of one core however many targets there are; the rest wait
# their turn.
cores="$(nproc)"
jobs="${FUZZ_JOBS:-$cores}"
[[ "$jobs" -gt "$cores" ]] && jobs="$cores"

# Per-target options: the longest input worth trying (a little over the largest well-formed
# input the client reads there: the dispatcher's is the player snapshot message, the frame
# stream's a few messages in a row, the prefab's the largest shipped prefab, 10.6 KB) and a
# dictionary.
options() {
    case "$1" in
        fuzz_dispatch) echo "-max_len=4096" ;;
        fuzz_frames) echo "-max_len=4096" ;;
        fuzz_config) echo "-max_len=16384 -dict=fuzz/json.dict" ;;
        fuzz_prefab) echo "-max_len=16384 -dict=fuzz/json.dict" ;;
        fuzz_server_list | fuzz_manifest | fuzz_store) echo "-max_len=4096 -dict=fuzz/json.dict" ;;
        fuzz_text) echo "-max_len=256" ;; # names, chat lines and alliance texts are shorter
        # A fight record of a few rounds is some hundreds of bytes (a longer one repeats its
        # entries); a format text or a log entry is shorter.
        fuzz_server_text) echo "-max_len=2048" ;;
        # A red-packet list of ten entries, a block list of as many names (every entry costs a
        # parse, a write and a second parse, so longer lists only slow the target down).
        fuzz_store_values) echo "-max_len=1024 -dict=fuzz/json.dict" ;;
        # The longest shipped story row is 608 bytes; guide cells are shorter.
        fuzz_table_cells) echo "-max_len=1024 -dict=fuzz/json.dict" ;;
        # An asset stub is some tens of bytes, most atlases a few hundred; the prefab reader
        # behind it has its own target with prefabs of every size.
        fuzz_bundle_files) echo "-max_len=2048 -dict=fuzz/json.dict" ;;
        # A console line, a date, a node path or a command line as typed.
        fuzz_operator_input) echo "-max_len=512" ;;
        # A window's or model's requests answered with well-formed replies: the main city's
        # preload, the longest, is 4 KB.
        fuzz_windows) echo "-max_len=8192" ;;
        *) echo "-max_len=4096" ;;
    esac
}

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    for bin in "$build"/fuzz/fuzz_*; do
        [[ -x "$bin" && ! -d "$bin" ]] && targets+=("$(basename "$bin")")
    done
fi
if [[ ${#targets[@]} -eq 0 ]]; then
    echo "no fuzz targets under $build/fuzz" >&2
    exit 1
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_one() {
    local name="$1"
    local bin="$build/fuzz/$name"
    local work="$build/fuzz-corpus/$name"
    local found="$build/fuzz-findings/$name"
    local log="$build/fuzz-logs/$name.log"
    mkdir -p "$work" "$found" "$(dirname "$log")"
    local seeds=()
    [[ -d "fuzz/corpus/$name" ]] && seeds=("fuzz/corpus/$name")
    # libFuzzer cuts a longer input to the longest it tries, so a finding would not replay whole.
    local max_len largest
    max_len="$(options "$name" | sed -E 's/.*-max_len=([0-9]+).*/\1/')"
    largest="$(find "fuzz/corpus/$name" -type f -printf '%s\n' 2>/dev/null | sort -n | tail -1)"
    if [[ -n "$largest" && "$largest" -gt "$max_len" ]]; then
        echo "$name: FAILED: fuzz/corpus/$name holds a $largest-byte input, over -max_len=$max_len in fuzz/run.sh"
        return 1
    fi
    # Entropic scheduling keeps its 100 rarest features by default and looks each covered feature
    # up among them after every input; 20 keep its choices as good (same coverage in our trials)
    # at a fifth of a slower target's time. It also keeps as rare every feature seen fewer than
    # 255 times, thousands of them in a run's first minutes (the dispatcher spent a third of its
    # time in that look-up); 16 times is as rare as it needs (same coverage or more in our trials).
    # The processor time it took, so a busy machine does not pass for a slow target.
    local TIMEFORMAT='%U %S'
    # shellcheck disable=SC2046
    { time "$bin" $(options "$name") -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -reload=0 \
        -entropic_number_of_rarest_features=20 -entropic_feature_frequency_threshold=16 \
        -print_final_stats=1 -artifact_prefix="$found/" "$work" "${seeds[@]}" >"$log" 2>&1; } 2>"$log.cpu"
    local rc=$?
    if [[ $rc -ne 0 ]]; then
        local input
        input="$(ls -t "$found"/crash-* "$found"/leak-* "$found"/timeout-* "$found"/oom-* 2>/dev/null | head -1)"
        if [[ -n "$input" ]]; then
            # Each round of minimising runs up to -runs inputs; the rounds go on while one shrinks it.
            timeout 120 "$bin" -minimize_crash=1 -runs=20000 -exact_artifact_path="$input.min" "$input" \
                >"$log.minimize" 2>&1
        fi
        echo "$name: FAILED (exit $rc); log $log${input:+, input $input${input:+ (minimised: $input.min)}}"
        return 1
    fi
    local done_line runs cpu
    done_line="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1)"
    runs="$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')"
    cpu="$(awk '{print $1 + $2}' "$log.cpu")"
    echo "$name: $(grep -m1 'stat::average_exec_per_sec' "$log" | awk '{print $2}') inputs/s" \
        "($(awk -v r="$runs" -v c="$cpu" 'BEGIN { printf "%d", r / (c > 0 ? c : 1) }') a second of processor time)," \
        "$(sed -E 's/.*(cov: [0-9]+ ft: [0-9]+).*/\1/' <<<"$done_line"), $runs inputs"
}

results="$build/fuzz-logs/results"
mkdir -p "$results"
rm -f "$results"/*
for name in "${targets[@]}"; do
    while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || true; done
    (run_one "$name" >"$results/$name") &
done
wait
status=0
for name in "${targets[@]}"; do
    if [[ -s "$results/$name" ]]; then cat "$results/$name"; else echo "$name: no result"; fi
    grep -q "^$name: [0-9]" "$results/$name" 2>/dev/null || status=1
done
if [[ $status -ne 0 ]]; then
    for name in "${targets[@]}"; do
        if ! grep -q "^$name: [0-9]" "$results/$name" 2>/dev/null; then
            echo "---- $name"
            grep -E -A30 'ERROR|runtime error|SUMMARY' "$build/fuzz-logs/$name.log" | head -60
        fi
    done
    echo "fuzzing found a fault: add the minimised input to fuzz/corpus/<target>/ with the fix"
fi
exit $status
