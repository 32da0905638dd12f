#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a number of seconds each, one
# after the other (so two cores suffice), each on a working copy of its seed
# corpus. Prints per target its executions and whether it found anything,
# then one table of rows "figure<TAB>value<TAB>unit". Exit 1 on a finding.
# Usage: fuzz/run.sh BUILD_DIR SECONDS
set -u
build=$(cd "${1:-build-fuzz}" && pwd)
seconds=${2:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
report="$build/fuzz-report.tsv"
: >"$report"
status=0
for binary in "$build"/fuzz/*_fuzz; do
  [ -x "$binary" ] || continue
  name=$(basename "$binary" _fuzz)
  seeds="$source_dir/tests/fuzz/$name"
  corpus="$build/fuzz-corpus/$name"
  findings="$build/fuzz-findings/$name"
  log="$build/fuzz-logs/$name.log"
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  dirs=("$corpus")
  if [ -d "$seeds" ]; then dirs+=("$seeds"); else
    echo "fuzz $name: no seed corpus in $seeds"; status=1; fi
  # -close_fd_mask=1: the code's own console output goes nowhere; reports
  # of a finding still reach the log on standard error.
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$findings/" \
    "${dirs[@]}" >"$log" 2>&1
  code=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  found=$(find "$findings" -type f | wc -l)
  if [ "$code" -ne 0 ] || [ "$found" -ne 0 ]; then
    echo "fuzz $name: FOUND something (exit $code) after ${runs:-?} runs;" \
         "inputs in $findings, log $log"
    grep -m 5 -E 'ERROR|runtime error|property failed' "$log" | sed 's/^/  /'
    status=1
  else
    echo "fuzz $name: ${runs:-0} runs in ${seconds} s, nothing found"
  fi
  printf 'fuzz %s executions\t%s\truns\n' "$name" "${runs:-0}" >>"$report"
  printf 'fuzz %s speed\t%s\texec/s\n' "$name" "${speed:-0}" >>"$report"
  printf 'fuzz %s findings\t%s\tinputs\n' "$name" "$found" >>"$report"
done
echo
cat "$report"
exit $status
