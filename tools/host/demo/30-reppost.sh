#!/usr/bin/env bash
# Demo step 30: reppost imports a reply packet of John Public (user 1, a U
# account) into group 0 and two extended groups, then converts and imports
# a full QWK packet of another system for the sysop with the override.
set -euo pipefail
# shellcheck disable=SC1091
. "$DEMO/env.sh"
pkt="$BRV_DRIVE_C/BRV/PKT"

echo "--- qwkpack: John Public's reply packet DEMOBBS.rep"
"$BRV_BIN/qwkpack" rep - 'C:\BRV\PKT\DEMOBBS.rep' <<'END'
bbs DEMOBBS
message from="JOHN Q PUBLIC" to=ALL subject="Hello everybody" conf=1 date=12-20-26 time=10:00 <<TEXT
Hello to everybody on DEMOBBS.
TEXT
message status=* from="JOHN Q PUBLIC" to=SYSOP subject="A question" conf=2 date=12-20-26 time=10:01 <<TEXT
Sysop, is the CD-ROM on line again?
TEXT
message from="JOHN Q PUBLIC" to="ANN LEE" subject="Local chat" conf=10 date=12-20-26 time=10:02 <<TEXT
Ann, see you in the chat tonight.
TEXT
message from="JOHN Q PUBLIC" to=$BROADCAST/ALL subject="Network news" conf=20 date=12-20-26 time=10:03 <<TEXT
News for every system of the network.
TEXT
END
"$BRV_BIN/qwkpack" list 'C:\BRV\PKT\DEMOBBS.rep'

echo "--- reppost 'C:\\BRV\\brvsinit.1' 1"
"$BRV_BIN/reppost" 'C:\BRV\brvsinit.1' 1 || echo "(exit code $?)"
echo

for data in 'C:\BRV\SES\MSG.DAT' 'C:\BRV\MSG1\MSG.DAT' 'C:\BRV\MSG2\MSG.DAT'; do
  echo "--- brvdump $data"
  "$BRV_BIN/brvdump" "$data"
done
echo "--- the message text files"
(cd "$BRV_DRIVE_C/BRV" && find TXT MSG1 MSG2 -mindepth 2 -type f | sort | while read -r text; do
  "$BRV_BIN/brvdump" --system 'C:\BRV\brvsinit.1' "$text"
done)
echo "--- John Public's pointer archive C:\\BRV\\PTR\\dp1.zip"
unzip -l "$BRV_DRIVE_C/BRV/PTR/dp1.zip"
work=$(mktemp -d)
(cd "$work" && unzip -q "$BRV_DRIVE_C/BRV/PTR/dp1.zip" && "$BRV_BIN/brvdump" mp1.ptr | sed -n "/^group 2 /,/entries\[C\]/p")
rm -rf "$work"
echo "--- left in the packet directory:"
ls "$pkt"
echo

echo "--- qwkpack: a full QWK packet of OTHERBBS, OTHERBBS.QWK"
"$BRV_BIN/qwkpack" qwk - 'C:\BRV\PKT\OTHERBBS.QWK' <<'END'
bbs OTHERBBS header="Produced by OTHERBBS"
message from="Fred Far" to=ALL subject="Greetings from afar" conf=7 date=12-19-26 time=22:00 <<TEXT
Greetings to every reader of this echo.
TEXT
message from="Fred Far" to="JOHN Q PUBLIC" subject="Re: Network news" conf=8 date=12-19-26 time=22:05 <<TEXT
John, the news reached us.
TEXT
END
cat >> "$BRV_DRIVE_C/BRV/SES/QWK.MAP" <<'END'
; the conferences of OTHERBBS's packets
BBSID: OTHERBBS 2:C
7=2:B 8=0:C
END
echo "--- reppost 'C:\\BRV\\brvsinit.1' 0 OTHERBBS.QWK (the sysop imports it)"
echo "(REPPOST tries the system's own packet DEMOBBS.rep first: the first run"
echo " removed it, so pkunzip2 says on standard error that it is not there;"
echo " then OTHERBBS.REP)"
"$BRV_BIN/reppost" 'C:\BRV\brvsinit.1' 0 OTHERBBS.QWK || echo "(exit code $?)"
echo
echo "--- brvdump C:\\BRV\\MSG2\\MSG.DAT (now with Fred Far's message)"
"$BRV_BIN/brvdump" 'C:\BRV\MSG2\MSG.DAT' | sed -n '/^record 1 /,$p'
echo "--- left in the packet directory:"
ls "$pkt"
