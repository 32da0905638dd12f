#!/usr/bin/env bash
# Locked appends: records per second for one appender and for four processes
# appending at once, and system calls per appended record (strace -c -f, the
# difference of two runs, so that start-up calls do not count).
set -u
build=$1
bench=$build/bench/append_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

one=$("$bench" "$work/one.dat" 1 20000 2>/dev/null) || one=failed
printf 'append, one appender\t%s\trecords/s\n' "$one"
four=$("$bench" "$work/four1.dat" 4 5000 1 2>/dev/null) || four=failed
printf 'append, four processes at once (appendMode 1)\t%s\trecords/s\n' "$four"
four0=$("$bench" "$work/four0.dat" 4 5000 0 2>/dev/null) || four0=failed
printf 'append, four processes at once (appendMode 0)\t%s\trecords/s\n' "$four0"

if ! command -v strace >/dev/null 2>&1 && [ "$(id -u)" -eq 0 ] &&
   command -v apt-get >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q strace >/dev/null 2>&1
fi
calls() {  # total system calls of one run appending $1 records
  rm -f "$work/calls.dat"
  strace -f -c -o "$work/strace.txt" "$bench" "$work/calls.dat" 1 "$1" >/dev/null &&
    awk '$NF == "total" { print $4 }' "$work/strace.txt"
}
if command -v strace >/dev/null 2>&1 && small=$(calls 200) && large=$(calls 1200); then
  per=$(awk -v a="$small" -v b="$large" 'BEGIN { printf "%.1f", (b - a) / 1000 }')
  printf 'append, system calls per record (strace -c -f)\t%s\tcalls/record\n' "$per"
else
  printf 'append, system calls per record (strace -c -f)\tunavailable\tcalls/record\n'
fi
