#!/usr/bin/env bash
# From a CD-ROM drive to a file base: DISKSCAN lists the sample CD-ROM drive
# F:, the sysop fills in the listing's header, LISTLOAD loads it into the
# CD-ROM's file base 2 (as area B, so that the catalogue of area A stays as
# it is), and brvdump shows the new FILE.DAT records and the CDROMnnn
# catalogue. FBASEFIX -c, in report mode, then finds those files through
# the catalogue without changing anything.
set -euo pipefail
# shellcheck disable=SC1091
. "$DEMO/env.sh"
work=$DEMO/listing
mkdir -p "$work"
cd "$work"

echo "--- diskscan F"
"$BRV_BIN/diskscan" F
echo "--- F.DIR as DISKSCAN wrote it (CR LF shown as ^M\$)"
cat -A F.DIR

# The sysop's part: which host, base, area and description.
sed -i -e 's|^#INIT: |#INIT: C:\\BRV\\brvsinit.1|' -e 's|^#BASE: |#BASE: 2|' \
       -e 's|^#AREA: |#AREA: b|' -e 's|^#DESC: |#DESC: From the sample CD-ROM|' \
       F.DIR
echo "--- the header as the sysop filled it in"
head -n 7 F.DIR

data=$BRV_DRIVE_C/FILES/CD/FILE.DAT
before=$(( $(stat -c %s "$data") / 180 ))
echo "--- listload F.DIR"
BRV_NOSCREEN=1 "$BRV_BIN/listload" F.DIR | sed -e "s/\r$//"
echo "--- the new records of base 2 (records $before on)"
"$BRV_BIN/brvdump" 'C:\FILES\CD\FILE.DAT' |
  awk -v first="$before" 'NR == 1 { print; next } /^record / { show = ($2 + 0 >= first) } show'
echo "--- the CD-ROM catalogue of base 2, area B, drive F"
"$BRV_BIN/brvdump" 'C:\BRV\SES\CDROM002.BF'

if [ -x "$BRV_BIN/fbasefix" ]; then
  echo "--- fbasefix -cr: the existence check, reported only"
  BRV_NOSCREEN=1 "$BRV_BIN/fbasefix" 'C:\BRV\brvsinit.1' -cr | sed -e 's/\r$//' || true
  echo "--- FBASEFIX.RPT"
  tr -d '\r' <"$BRV_DRIVE_C/BRV/FBASEFIX.RPT" || true
fi
