#!/usr/bin/env bash
# Writes fuzz_windows' seeds again (docs/fuzzing.md, "The window target"): the target writes every
# seed it plans, libFuzzer's merge keeps those that add coverage to the findings', and the kept
# seeds replace the corpus's under their own names (the finding_* inputs stay).
#
#   fuzz/windows-seeds.sh [build dir, default build/asan]
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-build/asan}/fuzz/fuzz_windows"
corpus=fuzz/corpus/fuzz_windows
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/all" "$work/kept" "$work/empty"
export ASAN_OPTIONS="detect_leaks=0"
FUZZ_WINDOWS_WRITE_SEEDS="$work/all" "$target" -runs=0 "$work/empty" >"$work/write.log" 2>&1 ||
    { cat "$work/write.log"; exit 1; }
cp "$corpus"/finding_* "$work/kept/"
"$target" -merge=1 "$work/kept" "$work/all" >"$work/merge.log" 2>&1 || { cat "$work/merge.log"; exit 1; }
find "$corpus" -type f ! -name 'finding_*' -delete
# The merge names what it keeps by content: keep one seed of each kept content, by its name.
declare -A taken
for f in "$corpus"/finding_*; do taken[$(sha1sum <"$f" | cut -d' ' -f1)]=1; done
for f in "$work/all"/*; do
    sum="$(sha1sum <"$f" | cut -d' ' -f1)"
    [[ -e "$work/kept/$sum" && -z "${taken[$sum]:-}" ]] || continue
    taken[$sum]=1
    cp "$f" "$corpus/"
done
echo "$(find "$work/all" -type f | wc -l) seeds written, $(find "$corpus" -type f | wc -l) in $corpus"
