#!/usr/bin/env bash
# Inside tests/shared/run.sh's namespace: the tuned volume mounted twice, the
# eight appenders across both mounts, the rate on the last line.
set -u
build=$1 host=$2 tuned=$3 work=$5
for side in a b; do
  mkdir -p "$work/$side"
  mount -t glusterfs -o attribute-timeout=0,direct-io-mode=enable "$host:/$tuned" "$work/$side" ||
    { echo "cannot mount $host:/$tuned" >&2; exit 1; }
done
trap 'umount "$work/a" "$work/b"' EXIT
"$build/bin/brvshare" check "$work/a" 2 10 --jobs 4 > "$work/a.out" 2>&1 &
first=$!
"$build/bin/brvshare" check "$work/b" 2 10 --jobs 4 > "$work/b.out" 2>&1
wait "$first"
awk '/this machine appended/ { sum += $5 } END { printf "%.0f\n", sum / 10 }' "$work/a.out" "$work/b.out"
