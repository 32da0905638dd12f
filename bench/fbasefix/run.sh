#!/usr/bin/env bash
# fbasefix benchmarks: the date sort (32000 records; against the exchange
# procedure on the file at 2000 records) and -cst over 100,000 records in
# 100 directories against find over the same files.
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
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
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
fbasefix=$(best "$build/bin/fbasefix" brvsinit.1 -cst)
find=$(best find "$work/host/c/FILES" -type f -printf '%s %TD\n')
printf 'fbasefix -cst, 100000 records in 100 directories\t%.3f\ts\n' "$fbasefix"
printf 'find -type f -printf over the same files\t%.3f\ts\n' "$find"
printf 'ratio fbasefix -cst / find (goal <= 3)\t%s\tx\n' \
  "$(awk -v a="$fbasefix" -v b="$find" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 0.001) }')"
