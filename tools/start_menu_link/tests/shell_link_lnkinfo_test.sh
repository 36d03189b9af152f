#!/bin/sh
# Has the round-trip test leave the link it wrote through Wine's shell-link
# object in a folder of the build tree, then reads target and arguments back
# with lnkinfo, a reader that owes nothing to Wine. The expected texts are the
# ones shell_link_round_trip_test.cpp writes.
set -eu
wine_run=$1
lnkinfo=$2
round_trip_tests=$3
scratch=$4

rm -rf "$scratch"
mkdir -p "$scratch"
windows_scratch="Z:$(printf '%s' "$scratch" | tr / '\\')"
ORVEX_KEEP_LINK_IN=$windows_scratch "$wine_run" "$round_trip_tests" \
  --gtest_filter=ShellLinkRoundTrip.WritesALinkThePlatformReadsBack
"$lnkinfo" "$scratch/Tool.lnk" >"$scratch/lnkinfo.txt"

failures=0
expect() {
  actual=$(sed -n "s/^[[:space:]]*$1[[:space:]]*: //p" "$scratch/lnkinfo.txt")
  if [ "$actual" = "$2" ]; then
    printf '%s: %s\n' "$1" "$actual"
  else
    printf '%s: expected [%s], lnkinfo read [%s]\n' "$1" "$2" "$actual" >&2
    failures=$((failures + 1))
  fi
}
expect 'Local path' 'C:\windows\system32\notepad.exe'
expect 'Command line arguments' '/p "C:\Orvex Notes\read me.txt" --tab=2'
[ "$failures" -eq 0 ]
