#!/bin/sh
# Runs a GoogleTest program (through an emulator, when one is given first) and
# passes only when it exited with 0, its summary counts at least one passed
# test, and no test failed or skipped. Under Wine a crashed program can still
# exit with 0, and ctest ignores the status once it judges by output, so all of
# it is judged here.
# Usage: gtest-verdict.sh [EMULATOR] PROGRAM [ARGUMENT...]
set -u
output=$(mktemp) || exit 1
trap 'rm -f "$output"' EXIT

"$@" >"$output" 2>&1
status=$?
cat "$output"

fail() {
  echo "gtest-verdict: $*"
  exit 1
}
[ "$status" -eq 0 ] || fail "the program exited with status $status"
if grep -q '\[  FAILED  \]' "$output"; then fail "a test failed"; fi
if grep -q '\[  SKIPPED \]' "$output"; then fail "a test skipped itself"; fi
passed=$(sed -n 's/^\[  PASSED  \] \([0-9][0-9]*\) tests\{0,1\}\..*/\1/p' "$output" | tail -n 1)
[ -n "$passed" ] || fail "no GoogleTest summary: the program ended before its tests did"
[ "$passed" -gt 0 ] || fail "the program ran no test"
