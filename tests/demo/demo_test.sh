#!/usr/bin/env bash
# Runs tools/host/demo.sh on the built programs into a scratch folder and checks
# what a sysop reads: exit code 0; on standard error, kept apart from the
# output, only the line the demo explains where it comes; no error
# paragraphs of an archiver that met a file that is no archive, raw escape
# sequences and progress counters nowhere, and every step after the first
# ending with what changed.
set -eu
source_dir=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

status=0
DEMO=$scratch/demo "$source_dir/tools/host/demo.sh" "$build" >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 0 ] || fail "demo exit code $status: $(tail -5 "$scratch/err")"
# The one line the reppost step announces: the system's own packet is gone.
expected_err='^pkunzip2: archive not found: .*/c/BRV/PKT/DEMOBBS\.rep$'
errors=$(tr -d '\r' <"$scratch/err")
unexplained=$(grep -vE "$expected_err" <<<"$errors" || true)
[ -z "$unexplained" ] || fail "demo wrote on standard error:"$'\n'"$unexplained"
[ "$(grep -cE "$expected_err" <<<"$errors")" -eq 1 ] ||
  fail "standard error lacks the announced line:"$'\n'"$(cat "$scratch/err")"
grep -q 'pkunzip2 says on standard error that it is not there' "$scratch/out" ||
  fail "the demo does not explain its line on standard error"
if grep -n $'\r.' "$scratch/out" | head -3 | grep .; then fail "progress counters"; fi
if grep -nE 'zipinfo:|cannot find zipfile|End-of-central-directory|period\.$' "$scratch/out"; then
  fail "error paragraphs in the demo's output"
fi
if grep -nP '\x1b' "$scratch/out" | head -3 | grep .; then fail "raw escape sequences"; fi
steps=$(grep -c '^=== ' "$scratch/out")
changes=$(grep -c "^--- what changed in the host's records" "$scratch/out")
[ "$steps" -ge 2 ] && [ "$changes" -eq $(( steps - 1 )) ] ||
  fail "$steps steps, $changes of them end with what changed"
echo "demo: $steps steps, $(wc -l <"$scratch/out") lines, clean"
