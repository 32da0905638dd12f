#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a number of seconds each, on a
# working copy of its seed corpus (tests/fuzz/<target>/, never written to),
# JOBS targets at a time (1 by default, so that two cores suffice). Prints
# per target its executions and whether it found anything, then one table
# of rows "figure<TAB>value<TAB>unit". Exit 1 when any target found
# something; the inputs are in BUILD_DIR/fuzz-findings/<target>/.
# Usage: fuzz/run.sh BUILD_DIR [SECONDS [JOBS]]
set -u
build=$(cd "${1:-build-fuzz}" && pwd)
seconds=${2:-60}
jobs=${3:-1}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
report="$build/fuzz-report.tsv"

# Runs one target; leaves its summary in fuzz-logs/<name>.result and its
# table rows in fuzz-logs/<name>.rows.
run_target() {
  local binary=$1 name
  name=$(basename "$binary" _fuzz)
  local seeds="$source_dir/tests/fuzz/$name"
  local corpus="$build/fuzz-corpus/$name"
  local findings="$build/fuzz-findings/$name"
  local log="$build/fuzz-logs/$name.log"
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings" "$build/fuzz-logs"
  local dirs=("$corpus") missing=""
  if [ -d "$seeds" ]; then dirs+=("$seeds"); else missing=" (no seed corpus)"; fi
  # -close_fd_mask=1: the code's own console output goes nowhere; reports
  # of a finding still reach the log on standard error. -max_len: beyond
  # the line reader's 4096-byte buffer and most records.
  "$binary" -max_total_time="$seconds" -max_len=20000 -timeout=10 \
    -rss_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1 \
    -artifact_prefix="$findings/" "${dirs[@]}" >"$log" 2>&1
  local code=$? runs speed found
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  found=$(find "$findings" -type f | wc -l)
  {
    if [ -n "$missing" ]; then
      echo "fuzz $name: FAILED, no seed corpus in $seeds"
    elif [ "$code" -ne 0 ] || [ "$found" -ne 0 ]; then
      echo "fuzz $name: FOUND something (exit $code) after ${runs:-?} runs;" \
           "inputs in $findings, log $log"
      grep -m 5 -E 'ERROR|runtime error|property failed' "$log" | sed 's/^/  /'
    else
      echo "fuzz $name: ${runs:-0} runs in $seconds s, nothing found"
    fi
  } >"$build/fuzz-logs/$name.result"
  printf 'fuzz %s executions\t%s\truns\nfuzz %s speed\t%s\texec/s\nfuzz %s findings\t%s\tinputs\n' \
    "$name" "${runs:-0}" "$name" "${speed:-0}" "$name" "$found" \
    >"$build/fuzz-logs/$name.rows"
  [ "$code" -eq 0 ] && [ "$found" -eq 0 ] && [ -z "$missing" ]
}

names=()
for binary in "$build"/fuzz/*_fuzz; do
  [ -x "$binary" ] || continue
  names+=("$(basename "$binary" _fuzz)")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_target "$binary" &
done
wait
status=0
: >"$report"
for name in "${names[@]}"; do
  cat "$build/fuzz-logs/$name.result"
  grep -qE 'FOUND|FAILED' "$build/fuzz-logs/$name.result" && status=1
  cat "$build/fuzz-logs/$name.rows" >>"$report"
done
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz"; status=1; }
echo
cat "$report"
exit $status
