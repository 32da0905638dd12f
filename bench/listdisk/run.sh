#!/usr/bin/env bash
# DISKSCAN and LISTLOAD at scale. Prints rows "figure<TAB>value<TAB>unit":
# DISKSCAN over 100,000 files in 1,000 directories against find(1) doing
# the same listing, and LISTLOAD importing a 100,000-line listing (lines per
# second; system calls per imported line, counted with strace, with
# BRV_NOSCREEN=1, and the console writes among them).
set -euo pipefail
build=$(cd "${1:-../../build}" && pwd)
bin=$build/bin
work=$(mktemp -d /tmp/listdisk-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", b - a }'; }
# Best of three runs of "$@", in seconds.
best_of_three() {
  local best="" start end t
  for _ in 1 2 3; do
    start=$(now); "$@" >/dev/null 2>&1; end=$(now)
    t=$(elapsed "$start" "$end")
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then
      best=$t
    fi
  done
  echo "$best"
}

# --- DISKSCAN: 1,000 directories of 100 files each.
drive=$work/cdrom
mkdir -p "$drive"
for d in $(seq -w 0 999); do
  mkdir -p "$drive/DIR$d"
  (cd "$drive/DIR$d" && touch F{00..99}.DAT)
done
mkdir -p "$work/scan"
scan() { (cd "$work/scan" && BRV_DRIVE_X="$drive" "$bin/diskscan" X); }
list_with_find() { find "$drive" -type f -printf '%f %s\n' >"$work/scan/find.out"; }
t_scan=$(best_of_three scan)
t_find=$(best_of_three list_with_find)
files=$(grep -c '\.DAT ' "$work/scan/X.DIR")
printf 'diskscan: files listed\t%s\tfiles\n' "$files"
printf 'diskscan: 100,000 files in 1,000 directories\t%s\ts\n' "$t_scan"
printf 'find -type f -printf: the same tree\t%s\ts\n' "$t_find"
printf 'diskscan / find (goal <= 1.5)\t%s\tratio\n' \
  "$(awk -v a="$t_scan" -v b="$t_find" 'BEGIN { printf "%.2f", a / b }')"
rm -rf "$drive"

# --- LISTLOAD: a 100,000-line listing into base 0 of a small host.
host=$work/host
mkdir -p "$host/SES"
{
  printf '\0009.00D2'
  head -c $((1018 - 7)) /dev/zero
  printf 'C:\\SES'
  head -c $((18942 - 1018 - 6)) /dev/zero
} >"$host/BRVSINIT.1"
lines=100000
{
  printf '#INIT: C:\\BRVSINIT.1\r\n#BASE: 0\r\n#AREA: A\r\n#NAME: 1-12\r\n'
  printf '#SIZE: 14-22\r\n#DESC: Benchmark\r\n#CDROM: \r\n'
  awk -v n=$lines 'BEGIN { for (i = 0; i < n; i++)
    printf "%-12s %9d\r\n", sprintf("F%07d.DAT", i), i }'
} >"$work/LIST.TXT"
load() {
  rm -f "$host/SES/FILE.DAT"
  (cd "$work" && BRV_DRIVE_C="$host" "$bin/listload" LIST.TXT)
}
t_load=$(best_of_three load)
printf 'listload: 100,000-line listing\t%s\ts\n' "$t_load"
printf 'listload: lines per second\t%s\tlines/s\n' \
  "$(awk -v n=$lines -v t="$t_load" 'BEGIN { printf "%.0f", n / t }')"

if ! command -v strace >/dev/null 2>&1 && [ "$(id -u)" -eq 0 ] &&
   command -v apt-get >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q strace >/dev/null 2>&1 ||
    { apt-get update -q >/dev/null 2>&1 &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -q strace >/dev/null 2>&1; } || true
fi
# Every call of the run, start-up included, with standard output redirected
# and BRV_NOSCREEN=1 (no line counter); the appends' own protocol needs four
# per record (lock, the size under the lock, write, unlock).
if command -v strace >/dev/null 2>&1; then
  rm -f "$host/SES/FILE.DAT"
  (cd "$work" && BRV_DRIVE_C="$host" BRV_NOSCREEN=1 strace -f -qq -o "$work/trace" \
     "$bin/listload" LIST.TXT >/dev/null 2>&1)
  total=$(grep -vc -e '^[0-9]* *+++' -e '^[0-9]* *---' "$work/trace")
  console=$(grep -c -E '^[0-9]* *write\(1, ' "$work/trace")
  # The listing is read 4 KiB at a time (a read and its lock test).
  listing=$(grep -E 'openat\(.*LIST\.TXT' "$work/trace" | grep -oE '= [0-9]+$' | head -1 |
    tr -dc '0-9')
  reads=$(grep -c -E "^[0-9]* *(read|lseek|fcntl)\(${listing:-none}, " "$work/trace" || true)
  printf 'listload: system calls per imported line, BRV_NOSCREEN=1\t%s\tcalls\n' \
    "$(awk -v t="$total" -v n=$lines 'BEGIN { printf "%.2f", t / n }')"
  printf 'listload: the same besides reading the listing (goal <= 4)\t%s\tcalls\n' \
    "$(awk -v t="$total" -v r="$reads" -v n=$lines 'BEGIN { printf "%.2f", (t - r) / n }')"
  printf 'listload: the same besides console writes\t%s\tcalls\n' \
    "$(awk -v t="$total" -v c="$console" -v n=$lines \
        'BEGIN { printf "%.2f", (t - c) / n }')"
  printf 'listload: console writes per line, BRV_NOSCREEN=1\t%s\tcalls\n' \
    "$(awk -v c="$console" -v n=$lines 'BEGIN { printf "%.2f", c / n }')"
else
  printf 'listload: system calls per imported line\tn/a (no strace; run as root to install it)\tcalls\n'
fi
