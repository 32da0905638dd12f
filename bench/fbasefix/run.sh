#!/usr/bin/env bash
# fbasefix benchmarks: the date sort (32000 records; against the exchange
# procedure on the file at 2000 records), fbasefix -a over 32000 records
# against sort(1) over the same keys, and -cst over 100,000 records in 100
# directories against find over the same files.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/fbasefix-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$build/bin/fbasefix_sortbench" "$work"

"$build/bin/fbasefix_benchtree" "$work/host" 100000 100
export BRV_DRIVE_C="$work/host/c" TZ=UTC
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}
sync
cd "$work/host/c/BRV/PGM"
# Best of three, after one run of each that warms the caches alike.
best() {
  local least="" t
  "$@" >/dev/null 2>&1 || true
  for _ in 1 2 3; do
    t=$(seconds "$@")
    least=$(awk -v a="$t" -v b="$least" 'BEGIN { print (b == "" || a < b) ? a : b }')
  done
  echo "$least"
}
# fbasefix -a and sort -s -n over the same 32000 keys, in turn, nine pairs;
# the medians and their ratio. Each fbasefix run starts from the unsorted file.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for order in reverse random few; do
  tree="$work/sort-$order"
  "$build/bin/fbasefix_benchtree" "$tree" sort 32000 "$order"
  cp "$tree/c/BRV/SES/FILE.DAT" "$tree/unsorted.dat"
  : >"$tree/fbasefix.times"
  : >"$tree/sort.times"
  for _ in 1 2 3 4 5 6 7 8 9; do
    cp "$tree/unsorted.dat" "$tree/c/BRV/SES/FILE.DAT"
    (cd "$tree/c/BRV/PGM" && BRV_DRIVE_C="$tree/c" seconds "$build/bin/fbasefix" brvsinit.1 -a) \
      >>"$tree/fbasefix.times"
    echo >>"$tree/fbasefix.times"
    LC_ALL=C seconds sort -s -n "$tree/keys.txt" -o "$tree/sorted.txt" >>"$tree/sort.times"
    echo >>"$tree/sort.times"
  done
  a=$(median <"$tree/fbasefix.times")
  s=$(median <"$tree/sort.times")
  printf 'fbasefix -a, 32000 records, %s order (median of 9)\t%.4f\ts\n' "$order" "$a"
  printf 'sort -s -n over the same keys (median of 9)\t%.4f\ts\n' "$s"
  printf 'ratio fbasefix -a / sort, %s order (goal <= 10)\t%s\tx\n' "$order" \
    "$(awk -v a="$a" -v b="$s" 'BEGIN { printf "%.1f", a / (b > 0 ? b : 0.001) }')"
done

fbasefix=$(best "$build/bin/fbasefix" brvsinit.1 -cst)
find=$(best find "$work/host/c/FILES" -type f -printf '%s %TD\n')
printf 'fbasefix -cst, 100000 records in 100 directories\t%.3f\ts\n' "$fbasefix"
printf 'find -type f -printf over the same files\t%.3f\ts\n' "$find"
printf 'ratio fbasefix -cst / find (goal <= 3)\t%s\tx\n' \
  "$(awk -v a="$fbasefix" -v b="$find" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 0.001) }')"
