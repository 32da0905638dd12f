#!/usr/bin/env bash
# From a CD-ROM drive to a file base: DISKSCAN lists the sample CD-ROM drive
# F:, the sysop fills in the listing's header, LISTLOAD loads it into
# extended file base 2, and brvdump shows the new FILE.DAT records and the
# CDROMnnn catalogue. FBASEFIX -c then checks those files through the
# catalogue.
set -euo pipefail
root=$DEMO/listdisk
mkdir -p "$root/work"
"$BRV_BIN/brvhost" --root "$root" --env "$root/env.sh" - <<'HOST'
drive C host
drive F cdrom
system pgm_dir=C:\BBS ses_dir=C:\BBS\SES txt_dir=C:\BBS\TXT longdesc=D
filebase 1 datafile=C:\BBS\FB1\FILE.DAT area_a=C:\DL1\A
filebase 2 datafile=C:\BBS\CD\CDFILES.DAT area_a=C:\DL2\A
file F:\README.TXT text="Sample CD-ROM for the demo"
file F:\SETUP.EXE size=48213
file F:\DOCS\MANUAL.TXT <<END
How to use the sample CD-ROM.
END
file F:\DOCS\FAQ.TXT size=1804
file F:\UTILS\ZIP\UNZIP.EXE size=164000
file F:\UTILS\ZIP\ZIP.EXE size=181200
file F:\ISO\DISK1.IMG size=1200000000 sparse=yes
HOST
# shellcheck disable=SC1091
. "$root/env.sh"
cd "$root/work"

echo "--- diskscan F"
"$BRV_BIN/diskscan" F
echo "--- F.DIR as DISKSCAN wrote it"
cat -A F.DIR

# The sysop's part: which host, base, area and description. DISKSCAN warned
# that DISK1.IMG's size takes 10 columns, so the size columns grow by one.
sed -i -e 's|^#INIT: |#INIT: C:\\BBS\\BRVSINIT.1|' -e 's|^#BASE: |#BASE: 2|' \
       -e 's|^#AREA: |#AREA: a|' -e 's|^#DESC: |#DESC: From the sample CD-ROM|' \
       -e 's|^#SIZE: 14-22|#SIZE: 14-23|' F.DIR
echo "--- the header as the sysop filled it in"
head -n 7 F.DIR

echo "--- listload F.DIR"
"$BRV_BIN/listload" F.DIR | sed -e "s/Line [0-9]*\r//g" -e "s/\r$//"
echo "--- the new records of base 2"
"$BRV_BIN/brvdump" 'C:\BBS\CD\CDFILES.DAT'
echo "--- the CD-ROM catalogue of base 2, area A, drive F"
"$BRV_BIN/brvdump" 'C:\BBS\SES\CDROM002.AF'

if [ -x "$BRV_BIN/fbasefix" ]; then
  echo "--- fbasefix -c: the files are found through the catalogue"
  "$BRV_BIN/fbasefix" 'C:\BBS\BRVSINIT.1' -c || true
fi
