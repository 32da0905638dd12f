#!/usr/bin/env bash
# reppost: a 26-message reply packet into the 26 bases of group 0 (one
# message per base letter, so no message waits for a text file name),
# imported by a U caller on a fresh host tree, first into an empty MSG.DAT,
# then into one of 100,000 earlier messages (none of them the same as a
# message of the packet), through which each message is looked for before
# it is stored. Prints the wall time per message of each (the median of
# seven runs), the time of the duplicate check alone for the 26 messages
# (bench/reppost/duplicate_check_bench, median of 21 rounds) and its share
# of the second import. Then the duplicate check's worst case
# (bench/reppost/same_header.sh): CPU time per message when the newest
# 4,096 records all carry the incoming header, against ordinary messages.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
bin="$build/bin"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
earlier=100000

# The host of both benchmarks: a U caller, group 0.
cp "$(dirname "$0")/host.txt" "$work/host.txt"
{
  echo "bbs BENCHBBS"
  for conf in $(seq 0 25); do
    echo "message from=\"JOHN Q PUBLIC\" to=ALL subject=\"Bench $conf\" conf=$conf <<TEXT"
    for line in $(seq 1 20); do echo "Line $line of a benchmark message in conference $conf."; done
    echo "TEXT"
  done
} > "$work/packet.txt"

# The earlier messages' MSG.DAT, made once: other writers, subjects and times.
mkdir "$work/earlier"
{
  cat "$work/host.txt"
  awk -v n="$earlier" 'BEGIN { for (i = 1; i <= n; i++)
    printf "message 0 %c from=\"OLD WRITER %d\" to=ALL subject=\"Old message %d\"" \
           " date=11/%02d/2026 time=09:%02d textfile=no\n",
           65 + i % 26, i % 97, i, 1 + i % 28, i % 60 }'
} > "$work/earlier/host.txt"
"$bin/brvhost" --root "$work/earlier" --env "$work/earlier/env.sh" "$work/earlier/host.txt" \
  >/dev/null
mv "$work/earlier/c/BRV/SES/MSG.DAT" "$work/earlier.dat"
rm -rf "$work/earlier"

# One import's wall time per message (ns), with `$1` records first.
import_once() {
  local before=$1 start end stored
  rm -rf "$work/c" "$work/shm"
  "$bin/brvhost" --replace --root "$work" --env "$work/env.sh" "$work/host.txt" >/dev/null
  # shellcheck disable=SC1091
  . "$work/env.sh"
  export BRV_DRIVE_C BRV_SHAREMEM
  # On disk before the clock starts: the import's flushes must not pay for
  # writing the copy.
  if [ "$before" -gt 0 ]; then
    cp "$work/earlier.dat" "$work/c/BRV/SES/MSG.DAT"
    sync "$work/c/BRV/SES/MSG.DAT"
  fi
  "$bin/qwkpack" rep "$work/packet.txt" 'C:\BRV\PKT\BENCHBBS.rep' >/dev/null
  start=$(date +%s%N)
  (cd "$work" && "$bin/reppost" 'C:\BRV\brvsinit.1' 1 >/dev/null)
  end=$(date +%s%N)
  stored=$(( $(stat -c %s "$work/c/BRV/SES/MSG.DAT") / 287 - before ))
  if [ "$stored" -ne 26 ]; then
    echo "bench/reppost: stored $stored of 26 messages" >&2
    exit 1
  fi
  echo $(( (end - start) / 26 ))
}

# Seven of each, taken in turn so that the machine's load falls on both.
fresh=() large=()
for run in 1 2 3 4 5 6 7; do
  fresh+=("$(import_once 0)")
  large+=("$(import_once "$earlier")")
done
median() { printf '%s\n' "$@" | sort -n | sed -n 4p; }
ms() { awk -v ns="$1" 'BEGIN { printf "%.2f", ns / 1000000 }'; }
printf 'reppost: wall time per message, 26-message packet into 26 bases\t%s\tms\n' \
  "$(ms "$(median "${fresh[@]}")")"
printf 'reppost: the same into a MSG.DAT of %s records\t%s\tms\n' "$earlier" \
  "$(ms "$(median "${large[@]}")")"
cp "$work/earlier.dat" "$work/check.dat"
check=$("$build/bench/duplicate_check_bench" "$work/check.dat" 21)
printf 'reppost: duplicate check of those 26 messages (%s records)\t%s\tms\n' "$earlier" "$check"
printf 'reppost: duplicate check, share of that import\t%s\t%%\n' \
  "$(awk -v c="$check" -v ns="$(median "${large[@]}")" \
    'BEGIN { printf "%.2f", c * 100 / (ns * 26 / 1000000) }')"

# The duplicate check's worst case: every newest record carries the header.
bash "$(dirname "$0")/same_header.sh" "$build"
