#!/bin/bash
# Runs the tool once under Wine and reads the link it wrote with lnkinfo, a
# reader independent of the platform's shell-link object.
# Usage: lnkinfo_check.sh WINE_RUN LNKINFO LINK_LOCATION_EXE RUN_WITH_EXIT_STATUS_EXE TOOL_EXE
set -euo pipefail
wine_run=$1 lnkinfo=$2 link_location_exe=$3 runner_exe=$4 tool_exe=$5
fail() { echo "lnkinfo_check: $*" >&2; exit 1; }

unix_path() { "$wine_run" winepath -u "$1" | tr -d '\r'; }
{ read -r windows_orvex; read -r windows_link; } < <("$wine_run" "$link_location_exe" driver_lnkinfo | tr -d '\r')
orvex=$(unix_path "$windows_orvex")

made_orvex=false
if [ ! -d "$orvex" ]; then
  mkdir "$orvex"
  made_orvex=true
fi
link=$(unix_path "$windows_link")
cleanup() {
  rm -f "$link"
  if $made_orvex; then rmdir "$orvex"; fi
}
trap cleanup EXIT
# A link that an earlier, interrupted run left must not pass for this run's.
rm -f "$link"
[ ! -e "$link" ] || fail "could not remove the old link at $link"

tool=$("$wine_run" winepath -w "$tool_exe" | tr -d '\r')
status=$("$wine_run" "$runner_exe" "$tool" --shrt=driver_lnkinfo '--exe=C:\windows\notepad.exe' \
         '--args=/A readme.txt' --aumid=Orvex.Driver | tr -d '\r')

[ "$status" = 0x00000000 ] || fail "exit status $status"
[ -f "$link" ] || fail "no link at $link"

field() { "$lnkinfo" "$link" | sed -n "s/^[[:space:]]*$1[[:space:]]*: //p"; }
target=$(field 'Local path')
arguments=$(field 'Command line arguments')
[ "$target" = 'C:\windows\notepad.exe' ] || fail "target '$target'"
[ "$arguments" = '/A readme.txt' ] || fail "arguments '$arguments'"
echo "lnkinfo: target $target, arguments $arguments"
