#!/usr/bin/env bash
# The examples of nightly systemd units, installed as a sysop installs them
# (make install PREFIX=/usr into a scratch root, the units copied to
# /etc/systemd/system there, beside a copy of this machine's targets):
# systemd-analyze verify takes them without a word, every program they
# start is installed, each reads /etc/brvsuite/environment and sets
# BRV_NOSCREEN=1, and none is enabled by the install. Then each service's
# commands run, as systemd would run them, on the sample host laid out by
# the installed brvhost, whose --env-file writes the environment file.
set -eu
source_dir=$1 check=$2
build=$check/build
stage=$(mktemp -d "$check/units-XXXXXX")
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

make -s -C "$source_dir" install INSTALL_BUILD="$build" DESTDIR="$stage" PREFIX=/usr \
  JOBS=4 >/dev/null
examples=$stage/usr/share/doc/brvsuite/examples
units=$(cd "$examples" && ls)
[ -n "$units" ] || fail "no units in $examples"
[ ! -e "$stage/etc" ] || fail "the install put files in /etc: $(find "$stage/etc")"
mkdir -p "$stage/usr/lib/systemd/system" "$stage/etc/systemd/system"
cp /usr/lib/systemd/system/*.target "$stage/usr/lib/systemd/system/"
cp "$examples"/* "$stage/etc/systemd/system/"

# systemd-analyze looks for the pages of Documentation= with man.
shown=$(cd "$stage" && MANPATH=$stage/usr/share/man \
  systemd-analyze verify --root="$stage" $units 2>&1) || fail "systemd-analyze verify: $shown"
[ -z "$shown" ] || fail "systemd-analyze verify says:"$'\n'"$shown"

for unit in $units; do
  file=$examples/$unit
  case $unit in
    *.service)
      grep -qx 'EnvironmentFile=/etc/brvsuite/environment' "$file" ||
        fail "$unit does not read /etc/brvsuite/environment"
      grep -qx 'Environment=BRV_NOSCREEN=1' "$file" || fail "$unit does not set BRV_NOSCREEN=1"
      # systemd checks the first command only: every one is installed.
      for program in $(sed -n 's/^ExecStart=\([^ ]*\).*/\1/p' "$file"); do
        [ -x "$stage$program" ] || [ -x "$program" ] || fail "$unit starts $program, not installed"
      done
      ;;
    *.timer)
      [ -f "$examples/${unit%.timer}.service" ] || fail "$unit has no service"
      grep -qx 'WantedBy=timers.target' "$file" || fail "$unit is not for timers.target"
      ;;
    *) fail "$unit is neither a service nor a timer" ;;
  esac
done
# The sample host in the scratch root, its drives in the environment file.
host=$stage/srv/bbs
mkdir -p "$host"
"$stage/usr/bin/brvhost" --root "$host" --env-file "$stage/etc/brvsuite/environment" \
  "$stage/usr/share/doc/brvsuite/sample-host.txt" >/dev/null
printf '%s\r\n' '#INIT: C:\BRV\brvsinit.1' '#BASE: 2' '#AREA: B' '#DESC: From the CD-ROM' \
  >"$stage/etc/brvsuite/F.header"
for unit in $units; do
  [ "${unit%.service}" != "$unit" ] || continue
  work=$stage/var/lib/brvsuite/${unit%.service}
  mkdir -p "$work"
  # The commands as systemd reads them ("\\" is one backslash, '...' quotes),
  # which is how bash reads these; the units' own paths moved into the stage.
  sed -n 's/^ExecStart=//p' "$examples/$unit" |
    sed -e "s|/usr/bin/|$stage/usr/bin/|g" -e "s|/etc/brvsuite/|$stage/etc/brvsuite/|g" |
    while IFS= read -r command; do
      output=$(cd "$work" && env -i PATH=/usr/bin:/bin BRV_NOSCREEN=1 bash -c \
        "set -a; . '$stage/etc/brvsuite/environment'; set +a; $command" 2>&1) ||
        fail "$unit: $command:"$'\n'"$output"
      if grep -q $'\r.' <<<"$output"; then fail "$unit: counters in the journal"; fi
    done
done
grep -q 'FBASEFIX' "$host/c/BRV/FBASEFIX.LOG" || fail "the nightly fbasefix wrote no log"
[ "$(stat -c %s "$host/c/FILES/CD/FILE.DAT")" -gt $((4 * 180)) ] ||
  fail "the listing of F: added no record to base 2"
echo "verified and ran: $(echo $units)"
