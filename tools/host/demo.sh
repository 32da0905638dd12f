#!/usr/bin/env bash
# Lays out a sample host under demo/ (or $DEMO) and runs the suite on it.
# Each step is one script under tools/host/demo/, run in the order of its name;
# every step after the first ends with what it changed in the host's
# records, as brvdump --diff shows it against a copy taken before the step.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
export BRV_BIN="$build/bin" DEMO="${DEMO:-$top/demo}"
# The demo's output is read as a whole (often from a file): no progress
# counters that overwrite themselves.
export BRV_NOSCREEN=1
before=$DEMO.before
rm -rf "$DEMO" "$before"
mkdir -p "$DEMO"
trap 'rm -rf "$before"' EXIT

# The host's record files (message texts and sysop's text files aside).
record_files() {
  (cd "$DEMO" && find . -type f \( -iname '*.DAT' -o -iname '*.brv' -o -iname 'brvsinit.*' \
      -o -iname 'user_?.key' -o -iname 'RMAIL.MAP' -o -iname 'mp*.ptr' -o -iname 'CDROM???.??' \) |
    sed 's|^\./||' | sort)
}

show_changes() {
  echo "--- what changed in the host's records (brvdump --diff, before -> after)"
  local file old changed=0
  for file in $(record_files); do
    old=$before/$file
    [ -f "$old" ] || old=/dev/null
    cmp -s "$old" "$DEMO/$file" && continue
    [ "$old" = /dev/null ] || old=$(basename "$before")/$file
    (cd "$(dirname "$DEMO")" && "$BRV_BIN/brvdump" --diff "$old" "$(basename "$DEMO")/$file")
    changed=1
  done
  [ "$changed" -eq 1 ] || echo "(no host record changed)"
}

first=yes
for step in "$top"/tools/host/demo/*.sh; do
  [ -f "$step" ] || continue
  echo "=== $(basename "$step" .sh)"
  rm -rf "$before"
  cp -a "$DEMO" "$before"
  bash "$step"
  [ "$first" = yes ] || show_changes
  first=no
  echo
done
