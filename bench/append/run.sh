#!/usr/bin/env bash
# Locked appends: records per second for one appender, for four and eight
# processes appending at once and for eight LISTLOAD runs on one FILE.DAT,
# with the appends refused under contention, and system calls per appended
# record (strace -c -f, the difference of two runs, so that start-up calls
# do not count), as REPPOST appends and keeping the end as LISTLOAD does.
set -u
build=$1
bench=$build/bench/append_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# append_bench prints records/s and the number of appends refused.
figure() {  # name file processes records mode
  local result
  result=$("$bench" "$2" "$3" "$4" "$5" 2>/dev/null) || result="failed failed"
  printf '%s\t%s\trecords/s\n' "$1" "${result% *}"
  if [ "$3" -gt 4 ]; then printf '%s, refused\t%s\tappends\n' "$1" "${result#* }"; fi
}
figure 'append, one appender' "$work/one.dat" 1 20000 0
figure 'append, four processes at once (appendMode 1)' "$work/four1.dat" 4 5000 1
figure 'append, four processes at once (appendMode 0)' "$work/four0.dat" 4 5000 0
figure 'append, eight processes x 3000 at once (appendMode 1)' "$work/eight1.dat" 8 3000 1
bash "$(dirname "$0")/listload.sh" "$build"

if ! command -v strace >/dev/null 2>&1 && [ "$(id -u)" -eq 0 ] &&
   command -v apt-get >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q strace >/dev/null 2>&1
fi
calls() {  # total system calls of one run appending $1 records, guessing the end when $2 is 1
  rm -f "$work/calls.dat"
  strace -f -c -o "$work/strace.txt" "$bench" "$work/calls.dat" 1 "$1" 0 "$2" >/dev/null &&
    awk '$NF == "total" { print $4 }' "$work/strace.txt"
}
per_record() {  # name guess
  local small large
  if command -v strace >/dev/null 2>&1 && small=$(calls 200 "$2") && large=$(calls 1200 "$2"); then
    printf '%s\t%s\tcalls/record\n' "$1" \
      "$(awk -v a="$small" -v b="$large" 'BEGIN { printf "%.1f", (b - a) / 1000 }')"
  else
    printf '%s\tunavailable\tcalls/record\n' "$1"
  fi
}
per_record 'append, system calls per record (strace -c -f)' 0
per_record 'append keeping the end as LISTLOAD does, system calls per record (goal <= 4)' 1
