#!/usr/bin/env bash
# The duplicate check's worst case: the newest 4,096 records of MSG.DAT all
# carry the header of the incoming messages (each with a text of its own),
# and a packet of 20 such messages is imported, against a packet of 20
# ordinary messages (headers that match nothing) into the same tree. Prints
# the CPU time (user + system, children included) of each import per
# message, the median of three runs taken in turn, and their ratio. Every
# message goes to base A, so each run waits about 20 s for the names'
# seconds (no CPU).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
bin="$build/bin"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stored=4096
incoming=20

{
  cat "$(dirname "$0")/host.txt"
  # The header REPPOST gives the packet's messages below (the QWK subject
  # keeps its 25 characters).
  awk -v n="$stored" 'BEGIN { for (i = 1; i <= n; i++) {
    printf "message 0 A from_id=1 to_id=-1 from=\"JOHN Q PUBLIC\" to=ALL"
    printf " subject=\"Same subject             \" date=12/20/2026 time=10:15 <<END\n"
    printf "Stored message %d, a text of its own.\nEND\n", i } }'
} > "$work/host.txt"

packet() {  # subject
  echo "bbs BENCHBBS"
  for m in $(seq 1 "$incoming"); do
    echo "message from=\"JOHN Q PUBLIC\" to=ALL subject=\"$1\" date=12-20-26 time=10:15 conf=0 <<TEXT"
    for line in $(seq 1 20); do echo "Line $line of incoming message $m."; done
    echo "TEXT"
  done
}
packet "Same subject" > "$work/same.txt"
packet "Other subject" > "$work/other.txt"

"$bin/brvhost" --root "$work/base" --env "$work/env.sh" "$work/host.txt" >/dev/null

# One import's CPU time (user + system of reppost and its children) per
# message, in microseconds.
import_once() {  # packet text
  rm -rf "$work/c" "$work/shm"
  cp -a "$work/base/c" "$work/base/shm" "$work/"
  sed "s|$work/base|$work|g" "$work/env.sh" > "$work/run-env.sh"
  # shellcheck disable=SC1091
  . "$work/run-env.sh"
  export BRV_DRIVE_C BRV_SHAREMEM
  "$bin/qwkpack" rep "$1" 'C:\BRV\PKT\BENCHBBS.rep' >/dev/null
  local cpu
  cpu=$( (cd "$work" && "$bin/reppost" 'C:\BRV\brvsinit.1' 1 >"$work/out.txt"; times) |
    awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/)
                   printf "%.0f", ((u[1] * 60 + u[2]) + (s[1] * 60 + s[2])) * 1e6 }')
  local added=$(( $(stat -c %s "$work/c/BRV/SES/MSG.DAT") / 287 - stored ))
  if [ "$added" -ne "$incoming" ]; then
    echo "bench/reppost: stored $added of $incoming messages" >&2
    cat "$work/out.txt" >&2
    exit 1
  fi
  echo $(( cpu / incoming ))
}

same=() other=()
for run in 1 2 3; do
  same+=("$(import_once "$work/same.txt")")
  other+=("$(import_once "$work/other.txt")")
done
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
ms() { awk -v us="$1" 'BEGIN { printf "%.2f", us / 1000 }'; }
s=$(median "${same[@]}")
o=$(median "${other[@]}")
printf 'reppost: CPU per message, 20 whose header the newest %s records carry\t%s\tms\n' \
  "$stored" "$(ms "$s")"
printf 'reppost: CPU per message, 20 ordinary ones into the same MSG.DAT\t%s\tms\n' "$(ms "$o")"
printf 'reppost: ratio of the two (goal <= 2)\t%s\tx\n' \
  "$(awk -v a="$s" -v b="$o" 'BEGIN { printf "%.2f", a / b }')"
