#!/usr/bin/env bash
# Demo step 50: FBASEFIX on the sample host. First every check in report
# mode (nothing changes but the report), then a run that imports the
# file_id.diz descriptions, drops missing files, corrects sizes and dates
# and sorts every base by date; shows the log and the changed records.
set -euo pipefail
# shellcheck disable=SC1091
. "$DEMO/env.sh"
cd "$BRV_DRIVE_C/BRV"

# BRV_NOSCREEN=1, as for a run nobody watches: no progress counters and no
# screen clear; only the CR of the CR LF line ends is left to take out.
# Standard error stays the demo's own (every archive here holds a
# file_id.diz, so the extractor has nothing to say).
fbasefix() {
  echo "\$ BRV_NOSCREEN=1 fbasefix brvsinit.1 $1"
  local status=0
  BRV_NOSCREEN=1 "$BRV_BIN/fbasefix" brvsinit.1 "$1" >"$DEMO/fbasefix.out" || status=$?
  tr -d '\r' <"$DEMO/fbasefix.out" | cat -s
  echo "(exit code $status)"
  echo
}

show() {
  echo "--- $1"
  tr -d '\r' <"$1"
  echo
}

fbasefix -zdcstr
show FBASEFIX.RPT
show FBASEFIX.LOG

fbasefix -zcsta
show FBASEFIX.LOG
for file in 'C:\BRV\SES\FILE.DAT' 'C:\FILES\UP\FILE.DAT' 'C:\FILES\CD\FILE.DAT'; do
  echo "--- brvdump $file"
  "$BRV_BIN/brvdump" "$file"
done
echo "--- long descriptions in C:\\BRV\\TXT\\D"
for description in "$BRV_DRIVE_C"/BRV/TXT/D/*; do
  [ -f "$description" ] || continue
  echo "$(basename "$description"):"
  tr -d '\r' <"$description"
  echo
done
