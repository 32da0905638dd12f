#!/usr/bin/env bash
# Demo step 0: lays out the sample host of host.txt under $DEMO with
# brvhost, writes $DEMO/env.sh (the drive and shared segment variables the
# later steps source) and shows what was made.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

"$BRV_BIN/brvhost" --replace --root "$DEMO" --env "$DEMO/env.sh" "$here/host.txt"
# shellcheck disable=SC1091
. "$DEMO/env.sh"
echo "Sample host under $DEMO: C: is $BRV_DRIVE_C, F: (CD-ROM) is $BRV_DRIVE_F,"
echo "live segments in $BRV_SHAREMEM. Later steps source $DEMO/env.sh."
echo
echo "Files laid out:"
(cd "$DEMO" && find . -type f ! -name env.sh | sort | sed 's|^\./|  |')
echo

if [ ! -x "$BRV_BIN/brvdump" ]; then
  echo "(brvdump is not built yet: the records are not shown)"
  exit 0
fi
for file in 'C:\BRV\brvsinit.1' 'C:\BRV\SES\USER.DAT' 'C:\BRV\SES\user_P.key' \
            'C:\BRV\SES\msgbase.brv' 'C:\BRV\SES\MSG.DAT' 'C:\BRV\MSG1\MSG.DAT' \
            'C:\BRV\TXT\A\A1022E2D.000' 'C:\BRV\SES\filebase.brv' \
            'C:\BRV\SES\FILE.DAT' 'C:\FILES\UP\FILE.DAT' 'C:\FILES\CD\FILE.DAT' \
            'C:\BRV\SES\CDROM002.AF' 'C:\BRV\SES\RMAIL.MAP'; do
  echo "--- brvdump $file"
  "$BRV_BIN/brvdump" "$file"
done
