#!/usr/bin/env bash
# The examples of nightly systemd units, installed as a sysop installs them
# (make install PREFIX=/usr into a scratch root, the units copied to
# /etc/systemd/system there, beside a copy of this machine's targets):
# systemd-analyze verify takes them without a word, every program they
# start is installed, each reads /etc/brvsuite/environment and sets
# BRV_NOSCREEN=1, and none is enabled by the install.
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
echo "verified: $(echo $units)"
