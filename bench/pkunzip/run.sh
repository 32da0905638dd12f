#!/usr/bin/env bash
# pkunzip2 on archives of very many members: -v and -t over 1,000,000
# stored empty members (goal: at most 10 s), the peak memory per member at
# 100,000 and at 1,000,000 (linear: the two alike), and extracting all of
# 100,000. Prints rows "figure<TAB>value<TAB>unit".
set -euo pipefail
build=$(cd "${1:-../../build}" && pwd)
work=$(mktemp -d /tmp/pkunzip-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
pkunzip=$build/bin/pkunzip2

# Seconds and peak KiB of one run of "$@" (standard output dropped), as "s kib".
measure() {
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>&1 || true
  cat "$work/time"
}
per_member() { awk -v k="$1" -v n="$2" 'BEGIN { printf "%.0f", k * 1024 / n }'; }

for count in 100000 1000000; do
  "$build/bench/many_members_zip" "$work/m$count.zip" "$count"
done
read -r t_small kib_small < <(measure "$pkunzip" -v "$work/m100000.zip")
read -r t_list kib_list < <(measure "$pkunzip" -v "$work/m1000000.zip")
read -r t_test _ < <(measure "$pkunzip" -t "$work/m1000000.zip")
printf 'pkunzip2 -v, 1,000,000 stored empty members (goal <= 10)\t%s\ts\n' "$t_list"
printf 'pkunzip2 -t, the same archive (goal <= 10)\t%s\ts\n' "$t_test"
printf 'pkunzip2 -v, 100,000 members\t%s\ts\n' "$t_small"
printf 'peak memory per member, 100,000 members\t%s\tbytes\n' "$(per_member "$kib_small" 100000)"
printf 'peak memory per member, 1,000,000 (goal: linear, alike)\t%s\tbytes\n' \
  "$(per_member "$kib_list" 1000000)"
mkdir "$work/out"
read -r t_extract _ < <(cd "$work/out" && measure "$pkunzip" -o "$work/m100000.zip")
printf 'pkunzip2 -o, all of 100,000 members\t%s\ts\n' "$t_extract"
