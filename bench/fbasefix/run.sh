#!/usr/bin/env bash
# fbasefix benchmarks, each figure with its goal:
#  - the date sort in process (32000 records; against the exchange
#    procedure on the file at 2000 records) and its journal per record;
#  - fbasefix -a against sort -s -n over the same keys, 32000 records in
#    four date shapes (random, reverse, ten dates, about sqrt(n) dates in
#    turn), and its peak memory beyond the data file;
#  - fbasefix -cst against find -type f -printf over the same files,
#    100,000 files in 100 and in 1000 directories.
# BENCH_LARGE=1 adds 1,000,000 records and 1,000,000 files (several minutes
# more, about 5 GB of scratch space).
# Timings are pairs in turn (the program, then the tool it is measured
# against), after a run of each that warms the caches alike; the medians
# and their ratio are printed.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
large=${BENCH_LARGE:-0}
work=$(mktemp -d "${TMPDIR:-/tmp}/fbasefix-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export TZ=UTC BRV_NOSCREEN=1

"$build/bin/fbasefix_sortbench" "$work"

seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 0.0001) }'; }

# sort_case RECORDS ORDER PAIRS GOAL: fbasefix -a on base 0 of a fresh tree,
# each run from the unsorted file, against sort -s -n over the same keys.
sort_case() {
  local records=$1 order=$2 pairs=$3 goal=$4 tree="$work/sort-$1-$2"
  "$build/bin/fbasefix_benchtree" "$tree" sort "$records" "$order"
  local data="$tree/c/BRV/SES/FILE.DAT"
  cp "$data" "$tree/unsorted.dat"
  run_sort() { (cd "$tree/c/BRV/PGM" && BRV_DRIVE_C="$tree/c" "$@" brvsinit.1 -a); }
  : >"$tree/fbasefix.times"
  : >"$tree/sort.times"
  for _ in $(seq "$pairs"); do
    cp "$tree/unsorted.dat" "$data"
    seconds run_sort "$build/bin/fbasefix" >>"$tree/fbasefix.times"
    LC_ALL=C seconds sort -s -n "$tree/keys.txt" -o "$tree/sorted.txt" >>"$tree/sort.times"
  done
  local a s
  a=$(median <"$tree/fbasefix.times")
  s=$(median <"$tree/sort.times")
  printf 'fbasefix -a, %s records, %s order (median of %s)\t%.4f\ts\n' "$records" "$order" \
    "$pairs" "$a"
  printf 'sort -s -n over the same keys (median of %s)\t%.4f\ts\n' "$pairs" "$s"
  printf 'ratio fbasefix -a / sort, %s records, %s (goal <= %s)\t%s\tx\n' "$records" "$order" \
    "$goal" "$(ratio "$a" "$s")"
  cp "$tree/unsorted.dat" "$data"
  local peak size
  peak=$(run_sort "$build/bin/fbasefix_peakmemory" "$build/bin/fbasefix")
  size=$(stat -c %s "$data")
  printf 'fbasefix -a, %s records, %s: peak memory beyond the data file (goal <= 200 at 1000000)\t%s\tB/record\n' \
    "$records" "$order" "$(awk -v p="$peak" -v s="$size" -v n="$records" \
      'BEGIN { printf "%.1f", (p - s) / n }')"
  rm -rf "$tree"
}

# cst_case FILES DIRS PAIRS: fbasefix -cst over a tree whose every record
# matches its file, against find over the same files.
cst_case() {
  local files=$1 dirs=$2 pairs=$3 tree="$work/cst-$1-$2"
  "$build/bin/fbasefix_benchtree" "$tree" "$files" "$dirs"
  run_cst() { (cd "$tree/c/BRV/PGM" && BRV_DRIVE_C="$tree/c" "$build/bin/fbasefix" brvsinit.1 -cst); }
  run_find() { find "$tree/c/FILES" -type f -printf '%s %TD\n'; }
  sync
  seconds run_cst >/dev/null
  seconds run_find >/dev/null
  : >"$tree/fbasefix.times"
  : >"$tree/find.times"
  for _ in $(seq "$pairs"); do
    seconds run_cst >>"$tree/fbasefix.times"
    seconds run_find >>"$tree/find.times"
  done
  local a f
  a=$(median <"$tree/fbasefix.times")
  f=$(median <"$tree/find.times")
  printf 'fbasefix -cst, %s files in %s directories (median of %s)\t%.3f\ts\n' "$files" "$dirs" \
    "$pairs" "$a"
  printf 'find -type f -printf over the same files (median of %s)\t%.3f\ts\n' "$pairs" "$f"
  printf 'ratio fbasefix -cst / find, %s files in %s directories (goal <= 1.5)\t%s\tx\n' \
    "$files" "$dirs" "$(ratio "$a" "$f")"
  rm -rf "$tree"
}

for order in random reverse few robin; do sort_case 32000 "$order" 9 5; done
cst_case 100000 100 5
cst_case 100000 1000 5
if [ "$large" = 1 ]; then
  for order in random reverse few robin; do sort_case 1000000 "$order" 3 10; done
  cst_case 1000000 100 3
  cst_case 1000000 1000 3
fi
