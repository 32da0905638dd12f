#!/usr/bin/env bash
# reppost: a 26-message reply packet into the 26 bases of group 0 (one
# message per base letter, so no message waits for a text file name),
# imported by a U caller on a fresh host tree. Prints the wall time per
# message, the median of five runs.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
bin="$build/bin"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/host.txt" <<'END'
drive C c
sharemem shm
system node=1 serial=1996123456 qwkid=BENCHBBS
system pgm_dir=C:\BRV ses_dir=C:\BRV\SES arc_dir=C:\BRV\ARC txt_dir=C:\BRV\TXT
system pkt_dir=C:\BRV\PKT ptr_dir=C:\BRV\PTR
user 0 first=SYSOP last=OPERATOR type=S outside=yes
user 1 first=JOHN middle=Q last=PUBLIC type=U date=03/15/1996 time=14:30
msggroup 0
END
{
  echo "bbs BENCHBBS"
  for conf in $(seq 0 25); do
    echo "message from=\"JOHN Q PUBLIC\" to=ALL subject=\"Bench $conf\" conf=$conf <<TEXT"
    for line in $(seq 1 20); do echo "Line $line of a benchmark message in conference $conf."; done
    echo "TEXT"
  done
} > "$work/packet.txt"

times=()
for run in 1 2 3 4 5; do
  rm -rf "$work/c" "$work/shm"
  "$bin/brvhost" --root "$work" --env "$work/env.sh" "$work/host.txt" >/dev/null
  # shellcheck disable=SC1091
  . "$work/env.sh"
  export BRV_DRIVE_C BRV_SHAREMEM
  "$bin/qwkpack" rep "$work/packet.txt" 'C:\BRV\PKT\BENCHBBS.rep' >/dev/null
  start=$(date +%s%N)
  (cd "$work" && "$bin/reppost" 'C:\BRV\brvsinit.1' 1 >/dev/null)
  end=$(date +%s%N)
  stored=$(( $(stat -c %s "$work/c/BRV/SES/MSG.DAT") / 287 ))
  if [ "$stored" -ne 26 ]; then
    echo "bench/reppost: run $run stored $stored of 26 messages" >&2
    exit 1
  fi
  times+=($(( (end - start) / 26 )))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
printf 'reppost: wall time per message, 26-message packet into 26 bases\t%s\tms\n' \
  "$(awk -v ns="$median" 'BEGIN { printf "%.2f", ns / 1000000 }')"
