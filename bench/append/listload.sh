#!/usr/bin/env bash
# Eight LISTLOAD runs of 3000 lines each onto one FILE.DAT at once (every
# append with appendMode): records per second of all of them together, and
# the records refused ("unable to add record").
set -euo pipefail
bin="$(cd "$1" && pwd)/bin"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%s\n' 'drive C c' 'sharemem shm' 'system pgm_dir=C:\BRV ses_dir=C:\BRV\SES' |
  "$bin/brvhost" --root "$work" --env "$work/env.sh" - >/dev/null
# shellcheck disable=SC1091
. "$work/env.sh"
export BRV_DRIVE_C BRV_SHAREMEM
for loader in 1 2 3 4 5 6 7 8; do
  mkdir -p "$work/ll$loader"
  awk -v l="$loader" 'BEGIN {
    printf "#INIT: C:\\BRV\\brvsinit.1\r\n#BASE: 0\r\n#AREA: c\r\n"
    printf "#NAME: 1-12\r\n#SIZE: 14-22\r\n#DESC: 24-70\r\n#CDROM: \r\n"
    for (n = 0; n < 3000; n++)
      printf "L%dF%05d.ZIP %9d loader %d file %d\r\n", l, n, l * 100000 + n, l, n
  }' > "$work/ll$loader/LIST.TXT"
done

start=$(date +%s%N)
pids=()
for loader in 1 2 3 4 5 6 7 8; do
  (cd "$work/ll$loader" && "$bin/listload" LIST.TXT > out.txt 2>&1) &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=$((failed + 1)); done
end=$(date +%s%N)

stored=$(( $(stat -c %s "$work/c/BRV/SES/FILE.DAT") / 180 ))
refused=$(cat "$work"/ll*/out.txt | grep -c 'unable to add record' || true)
printf 'listload, eight runs x 3000 lines onto one FILE.DAT\t%s\trecords/s\n' \
  "$(awk -v n="$stored" -v ns=$((end - start)) 'BEGIN { printf "%.0f", n / (ns / 1e9) }')"
printf 'listload, eight runs x 3000 lines onto one FILE.DAT, refused\t%s\trecords\n' "$refused"
if [ "$failed" -ne 0 ]; then
  echo "bench/append: $failed LISTLOAD runs failed" >&2
  exit 1
fi
