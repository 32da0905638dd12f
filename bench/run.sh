#!/usr/bin/env bash
# Runs every benchmark and prints one table: figure, value, unit.
# Each bench/<name>/run.sh prints rows "figure<TAB>value<TAB>unit".
set -u
build=${1:-build}
build=$(cd "$build" && pwd)
cd "$(dirname "$0")"
printf '%-60s %14s  %s\n' figure value unit
status=0
for script in */run.sh; do
  [ -f "$script" ] || continue
  while IFS=$'\t' read -r figure value unit; do
    [ -n "$figure" ] && printf '%-60s %14s  %s\n' "$figure" "$value" "$unit"
  done < <(bash "$script" "$build") || status=1
done
exit $status
