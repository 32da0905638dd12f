#!/usr/bin/env bash
# The scenarios of make test-shared, inside a private mount and PID
# namespace (run.sh starts it): each volume mounted twice, one mount for
# each of two machines, every mount taken down again at the end. When this
# namespace ends, the kernel ends its GlusterFS clients, so no mount
# outlives the run even when it is killed.
set -u
build=$1 host=$2 tuned=$3 plain=$4 work=$5
tests=$build/tests
brvshare=$build/bin/brvshare
mounted=()
passed=0
failed=0

unmount_all() {
  local point
  for point in "${mounted[@]}"; do umount "$point" 2>/dev/null || umount -l "$point"; done
  mounted=()
}
trap unmount_all EXIT

# mount_twice VOLUME OPTIONS: mounts VOLUME at $work/<VOLUME>-a and -b.
mount_twice() {
  local side point
  for side in a b; do
    point=$work/$1-$side
    mkdir -p "$point"
    mount -t glusterfs ${2:+-o "$2"} "$host:/$1" "$point" ||
      { echo "test-shared: cannot mount $host:/$1 (FUSE or GlusterFS client failed)" >&2; exit 1; }
    mounted+=("$point")
  done
}

# scenario NAME EXPECTED-EXIT COMMAND...: runs it, output in $work/NAME.log.
scenario() {
  local name=$1 expected=$2 start=$SECONDS code
  shift 2
  "$@" > "$work/$name.log" 2>&1
  code=$?
  if [ "$code" -eq "$expected" ]; then
    passed=$((passed + 1))
    echo "PASS $name ($((SECONDS - start)) s)"
    # brvshare's verdict, lost records and all, even when it was expected
    grep -m 3 -E 'records promised|records lost|slots of zeros' "$work/$name.log" | sed 's/^/    /'
  else
    failed=$((failed + 1))
    echo "FAIL $name: exit code $code, expected $expected ($((SECONDS - start)) s)"
    tail -n 40 "$work/$name.log" | sed 's/^/    /'
  fi
}

# On both mounts of VOLUME at once: brvshare check, MACHINES 2, 4 processes
# each. Its exit code is theirs when both agree (9 when not); both outputs are
# kept in the log.
brvshare_both() {
  local volume=$1 seconds=$2 a b
  "$brvshare" check "$work/$volume-a" 2 "$seconds" --jobs 4 > "$work/$volume-a.out" 2>&1 &
  local first=$!
  "$brvshare" check "$work/$volume-b" 2 "$seconds" --jobs 4 > "$work/$volume-b.out" 2>&1
  b=$?
  wait "$first"
  a=$?
  cat "$work/$volume-a.out" "$work/$volume-b.out"
  [ -e "$work/$volume-a/brvshare.probe" ] && { echo "the probe folder was left behind"; return 9; }
  [ "$a" -eq "$b" ] || { echo "the two runs disagree: $a and $b"; return 9; }
  return "$a"
}

# A GoogleTest scenario whose host tree lies on the first mount and whose
# programs run on both.
on_two_mounts() {
  local volume=$1 binary=$2 filter=$3
  shift 3
  env BRV_TEST_MOUNT_A="$work/$volume-a" BRV_TEST_MOUNT_B="$work/$volume-b" "$@" \
    "$tests/$binary" --gtest_filter="$filter" --gtest_brief=1
}

echo "test-shared: volume $tuned (write-behind off, stat-prefetch off; mounted with" \
  "attribute-timeout=0,direct-io-mode=enable) and $plain (defaults) on $host"
mount_twice "$tuned" attribute-timeout=0,direct-io-mode=enable
mount_twice "$plain" ""

scenario eight-listload-runs-on-two-mounts 0 on_two_mounts "$tuned" stress_e2e_tests \
  'ConcurrentAppends.EightListloadRunsOnOneFileDataRefuseNothing'
scenario reppost-nodes-beside-listload 0 on_two_mounts "$tuned" stress_e2e_tests \
  'ConcurrentAppends.EveryRecordOnceWholeAndInItsSlot' BRV_STRESS_SCALE=0.25
scenario fbasefix-a-beside-a-locked-editor 0 on_two_mounts "$tuned" fbasefix_e2e_tests \
  'FbasefixRewrite.ARecordEditorRunningAlongsideLosesNoEdit'
scenario fbasefix-c-beside-listload 0 on_two_mounts "$tuned" fbasefix_e2e_tests \
  'FbasefixSizes.CorrectedBesideListloadAppendsKeepsEveryRecord'
scenario brvshare-check-tuned-volume 0 brvshare_both "$tuned" 10
# Defaults lose about a quarter of the records; ten seconds of eight
# appenders make thousands of them, so a loss is certain.
scenario brvshare-check-default-volume 1 brvshare_both "$plain" 10

unmount_all
echo "test-shared: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
