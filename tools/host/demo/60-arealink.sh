#!/usr/bin/env bash
# Demo step 60: AREALINK on the sample host, with a scripted session as its
# input (Enter is CR): create the record of a new remote system with a
# typed default base, fill it, set one entry on each screen, save it, print
# the report to a file. Shows the session, RMAIL.MAP and the report.
set -euo pipefail
# shellcheck disable=SC1091
. "$DEMO/env.sh"
cd "$BRV_DRIVE_C/BRV/SES"

# E, the serial, default 4; Fill with 3; entry 10 to 2; next screen, entry
# 200 to 1; Quit, save; Print to AREALINK.RPT; Quit.
script='E1990010003\r4\rF\r3\r10\r2\rN\r200\r1\rQ\rYPAREALINK.RPT\rQ'
echo "\$ printf '$script' | arealink"
status=0
# shellcheck disable=SC2059
printf "$script" | "$BRV_BIN/arealink" >"$DEMO/arealink.out" || status=$?
tr -d '\r' <"$DEMO/arealink.out" | sed 's/\x1b\[2J/\n[screen cleared]\n/g' | cat -s
echo
echo "(exit code $status)"
echo

if [ -x "$BRV_BIN/brvdump" ]; then
  echo "--- brvdump C:\\BRV\\SES\\RMAIL.MAP"
  "$BRV_BIN/brvdump" 'C:\BRV\SES\RMAIL.MAP'
  echo
fi
echo "--- AREALINK.RPT"
tr -d '\r' <AREALINK.RPT
