#!/usr/bin/env bash
# Runs every benchmark and prints one table: figure, value, unit.
# Each bench/<name>/run.sh prints rows "figure<TAB>value<TAB>unit".
# Before it starts it says (on standard error) how long the whole run takes,
# from the last run on this machine or else bench/durations.tsv, and names
# each benchmark as it starts; each one's time is kept for the next run.
set -u
build=${1:-build}
build=$(cd "$build" && pwd)
cd "$(dirname "$0")"
measured=$build/bench-durations.tsv
names=()
for script in */run.sh; do [ -f "$script" ] && names+=("${script%/run.sh}"); done

# Seconds that benchmark $1 took last time here, else its typical time.
expected_seconds() {
  local seconds
  seconds=$(awk -F'\t' -v n="$1" '$1 == n { s = $2 } END { print s }' "$measured" 2>/dev/null)
  [ -n "$seconds" ] || seconds=$(awk -F'\t' -v n="$1" '$1 == n { print $2 }' durations.tsv)
  echo "${seconds:-60}"
}
shown_time() {
  if [ "$1" -ge 90 ]; then echo "about $(( ($1 + 30) / 60 )) minutes"; else echo "about $1 s"; fi
}

total=0
for name in "${names[@]}"; do total=$(( total + $(expected_seconds "$name") )); done
source=$([ -f "$measured" ] && echo "the last run here" || echo "a typical machine")
echo "make bench: ${#names[@]} benchmarks, $(shown_time "$total") in all (as on $source)" >&2

printf '%-60s %14s  %s\n' figure value unit
status=0
count=0
for name in "${names[@]}"; do
  count=$(( count + 1 ))
  echo "[$count/${#names[@]}] $name: $(shown_time "$(expected_seconds "$name")") ..." >&2
  start=$SECONDS
  while IFS=$'\t' read -r figure value unit; do
    [ -n "$figure" ] && printf '%-60s %14s  %s\n' "$figure" "$value" "$unit"
  done < <(bash "$name/run.sh" "$build") || status=1
  printf '%s\t%s\n' "$name" $(( SECONDS - start )) >> "$measured"
done
exit $status
