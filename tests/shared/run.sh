#!/usr/bin/env bash
# make test-shared: nodes on several machines, stood in for by two mounts of
# one GlusterFS volume on this machine. Starts glusterd when none runs (and
# stops that one again, by its PID), makes two volumes of its own on bricks
# in a temporary folder: brvtest-<pid> with the four options the suite needs
# and brvtest-<pid>-default with gluster's defaults. The mounts live in a
# private mount and PID namespace (scenarios.sh), so none outlives the run.
# Whatever happens, the volumes are stopped and deleted. A machine where
# FUSE or GlusterFS cannot be set up fails, saying why. A second argument
# names another script to run there instead (bench/shared runs its own).
set -u
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
inner=${2:-$here/scenarios.sh}
host=$(hostname)
tuned=brvtest-$$
plain=brvtest-$$-default
made=()
started_glusterd=
work=

fail() { echo "test-shared: $*" >&2; exit 1; }

teardown() {
  local volume
  for volume in "${made[@]}"; do
    gluster --mode=script volume stop "$volume" force >/dev/null 2>&1
    gluster --mode=script volume delete "$volume" >/dev/null 2>&1 ||
      echo "test-shared: could not delete volume $volume" >&2
  done
  if [ -n "$started_glusterd" ]; then
    kill "$started_glusterd" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$started_glusterd" 2>/dev/null || break; sleep 0.1; done
  fi
  [ -n "$work" ] && rm -rf "$work"
}
trap teardown EXIT
trap 'exit 130' INT TERM HUP

[ "$(id -u)" -eq 0 ] || fail "needs root: it starts glusterd and mounts volumes"
[ -c /dev/fuse ] || modprobe fuse 2>/dev/null
[ -c /dev/fuse ] || fail "/dev/fuse is missing: this machine has no FUSE, so no GlusterFS client"
command -v gluster >/dev/null && command -v glusterd >/dev/null ||
  fail "GlusterFS is not installed (glusterfs-server, glusterfs-client)"
getent hosts "$host" >/dev/null || fail "the host name $host does not resolve; gluster needs it"

work=$(mktemp -d /tmp/brvshared.XXXXXX)
if ! gluster --mode=script pool list >/dev/null 2>&1; then
  glusterd -p "$work/glusterd.pid" || fail "glusterd would not start"
  for _ in $(seq 100); do [ -s "$work/glusterd.pid" ] && break; sleep 0.1; done
  started_glusterd=$(cat "$work/glusterd.pid" 2>/dev/null)
  [ -n "$started_glusterd" ] || fail "glusterd started but wrote no PID"
  for _ in $(seq 100); do gluster --mode=script pool list >/dev/null 2>&1 && break; sleep 0.1; done
  gluster --mode=script pool list >/dev/null 2>&1 || fail "glusterd does not answer"
fi

# make_volume NAME OPTION VALUE ...
make_volume() {
  local name=$1 out
  shift
  mkdir -p "$work/brick-$name"
  out=$(gluster --mode=script volume create "$name" "$host:$work/brick-$name" force 2>&1) ||
    fail "gluster volume create $name: $out"
  made+=("$name")
  while [ $# -gt 0 ]; do
    out=$(gluster --mode=script volume set "$name" "$1" "$2" 2>&1) ||
      fail "gluster volume set $name $1 $2: $out"
    shift 2
  done
  out=$(gluster --mode=script volume start "$name" 2>&1) || fail "gluster volume start $name: $out"
}
make_volume "$tuned" performance.write-behind off performance.stat-prefetch off
make_volume "$plain"

unshare --mount --propagation private --pid --fork --mount-proc \
  bash "$inner" "$build" "$host" "$tuned" "$plain" "$work"
