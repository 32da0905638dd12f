#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build on a working copy of its seed
# corpus (tests/fuzz/<target>/, never written to), JOBS runs at a time (1 by
# default, so that two cores suffice).
#   RUNS 0:  each target runs SECONDS seconds.
#   RUNS N:  each target runs until N executions, in pieces of at most PIECE
#            executions that run side by side on the target's one corpus;
#            SECONDS then limits each piece. A target that stops short of N
#            counts as a failure.
# Prints per target its executions and whether it found anything, then one
# table of rows "figure<TAB>value<TAB>unit" (BUILD_DIR/fuzz-report.tsv) and
# writes the same as a report with the commit and settings
# (BUILD_DIR/fuzz-report.md). Exit 1 when any target found something; the
# inputs are in BUILD_DIR/fuzz-findings/<target>/.
# Usage: fuzz/run.sh BUILD_DIR [SECONDS [JOBS [RUNS [PIECE]]]]
set -u
build=$(cd "${1:-build-fuzz}" && pwd)
seconds=${2:-60}
jobs=${3:-1}
goal=${4:-0}
piece=${5:-2500000}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
logs="$build/fuzz-logs"
started=$(date -u '+%Y-%m-%d %H:%M UTC')
commit=$(git -C "$source_dir" rev-parse --short HEAD 2>/dev/null || echo unknown)
rm -rf "$logs" "$build/fuzz-findings"
mkdir -p "$logs"

# One run of a target: `runs` executions (0: until the time is up). Leaves
# its executions and seconds in fuzz-logs/<name>.<k>.done.
run_piece() {
  local binary=$1 name=$2 k=$3 runs=$4
  local seeds="$source_dir/tests/fuzz/$name"
  local corpus="$build/fuzz-corpus/$name"
  local findings="$build/fuzz-findings/$name"
  local log="$logs/$name.$k.log"
  mkdir -p "$corpus" "$findings"
  local limit=()
  [ "$runs" -gt 0 ] && limit=(-runs="$runs")
  local begin=$SECONDS
  # -close_fd_mask=1: the code's own console output goes nowhere; reports
  # of a finding still reach the log on standard error. -max_len: beyond
  # the line reader's 4096-byte buffer and most records.
  "$binary" -max_total_time="$seconds" "${limit[@]}" -max_len=20000 -timeout=10 \
    -rss_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$seeds" >"$log" 2>&1
  local code=$? executed
  executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  echo "$code ${executed:-0} $((SECONDS - begin))" >"$logs/$name.$k.done"
}

# What one target came to over its pieces: sets executions, core_seconds,
# found, failure (empty when the target passed).
sum_target() {
  local name=$1 code executed elapsed
  executions=0 core_seconds=0 failure=""
  for done_file in "$logs/$name".*.done; do
    read -r code executed elapsed <"$done_file"
    executions=$((executions + executed))
    core_seconds=$((core_seconds + elapsed))
    [ "$code" -ne 0 ] && failure="exit $code"
  done
  found=$(find "$build/fuzz-findings/$name" -type f 2>/dev/null | wc -l)
  [ "$found" -ne 0 ] && failure="found $found input(s)"
  if [ -z "$failure" ] && [ "$goal" -gt 0 ] && [ "$executions" -lt "$goal" ]; then
    failure="short of $goal executions"
  fi
}

names=()
for binary in "$build"/fuzz/*_fuzz; do
  [ -x "$binary" ] || continue
  name=$(basename "$binary" _fuzz)
  names+=("$name")
  if [ ! -d "$source_dir/tests/fuzz/$name" ]; then
    echo "0 0 0" >"$logs/$name.0.done"
    echo "no seed corpus in tests/fuzz/$name" >"$logs/$name.missing"
    continue
  fi
  left=$goal k=0
  while :; do
    runs=0
    if [ "$goal" -gt 0 ]; then runs=$((left < piece ? left : piece)); fi
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    run_piece "$binary" "$name" "$k" "$runs" &
    k=$((k + 1)) left=$((left - runs))
    [ "$left" -gt 0 ] || break
  done
done
wait

status=0
report="$build/fuzz-report.tsv"
markdown="$build/fuzz-report.md"
: >"$report"
{
  echo "# Fuzz report"
  echo
  echo "Commit $commit," \
       "started $started on $(nproc) cores; $jobs runs at a time;" \
       "$( [ "$goal" -gt 0 ] && echo "goal $goal executions per target" ||
           echo "$seconds s per target")."
  echo
  echo "| target | executions | core-seconds | exec/s | corpus | result |"
  echo "|---|---:|---:|---:|---:|---|"
} >"$markdown"
for name in "${names[@]}"; do
  sum_target "$name"
  [ -f "$logs/$name.missing" ] && failure=$(cat "$logs/$name.missing")
  speed=$((core_seconds > 0 ? executions / core_seconds : 0))
  corpus=$(find "$build/fuzz-corpus/$name" -type f 2>/dev/null | wc -l)
  if [ -n "$failure" ]; then
    status=1
    echo "fuzz $name: FAILED ($failure) after $executions runs;" \
         "inputs in $build/fuzz-findings/$name, logs $logs/$name.*.log"
    cat "$logs/$name".*.log 2>/dev/null |
      grep -m 5 -E 'ERROR|runtime error|property failed' | sed 's/^/  /'
  else
    echo "fuzz $name: $executions runs in $core_seconds core-seconds, nothing found"
  fi
  printf 'fuzz %s executions\t%s\truns\nfuzz %s speed\t%s\texec/s\nfuzz %s findings\t%s\tinputs\n' \
    "$name" "$executions" "$name" "$speed" "$name" "$found" >>"$report"
  echo "| $name | $executions | $core_seconds | $speed | $corpus | ${failure:-nothing found} |" \
    >>"$markdown"
done
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz"; status=1; }
echo
cat "$report"
exit $status
