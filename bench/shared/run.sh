#!/usr/bin/env bash
# Eight appenders with the suite's locked append, four on each of two
# "machines", for ten seconds (brvshare check, MACHINES 2, --jobs 4): on the
# local disk, and on two mounts of a GlusterFS volume with the four options
# the suite needs (tests/shared/run.sh makes it and takes it down again).
# Records per second of all eight together. The volume, not the suite, sets
# the second figure; the GlusterFS row says why when it cannot run.
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# eight_appenders DIR-A DIR-B: the records per second of both runs together.
eight_appenders() {
  "$build/bin/brvshare" check "$1" 2 10 --jobs 4 > "$work/a.out" 2>&1 &
  local first=$!
  "$build/bin/brvshare" check "$2" 2 10 --jobs 4 > "$work/b.out" 2>&1
  wait "$first"
  awk '/this machine appended/ { sum += $5 } END { printf "%.0f", sum / 10 }' \
    "$work/a.out" "$work/b.out"
}

mkdir -p "$work/disk"
printf 'eight appenders, two runs x 4 processes, local disk\t%s\trecords/s\n' \
  "$(eight_appenders "$work/disk" "$work/disk")"

figure='eight appenders, two mounts x 4 processes, tuned GlusterFS volume'
why=
if [ "$(id -u)" -ne 0 ]; then
  why="needs root"
elif ! command -v glusterd >/dev/null 2>&1; then
  why="GlusterFS is not installed (make test-shared installs it)"
elif [ ! -c /dev/fuse ]; then
  why="no /dev/fuse"
fi
if [ -n "$why" ]; then
  printf '%s\tskipped\t(%s)\n' "$figure" "$why"
  exit 0
fi
rate=$(bash "$here/../../tests/shared/run.sh" "$build" "$here/two_mounts.sh" 2>"$work/err" | tail -n 1)
if [ -z "$rate" ]; then
  printf '%s\tfailed\t(%s)\n' "$figure" "$(tail -n 1 "$work/err")"
  exit 1
fi
printf '%s\t%s\trecords/s\n' "$figure" "$rate"
