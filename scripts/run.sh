#!/bin/bash
# Builds start_menu_link.exe for Windows where needed and runs it once under
# Wine, then shows where the link went, what it holds and the tool's exit code.
#
#   bash scripts/run.sh [TOOL OPTION...]
#
# The tool's own options given here (--shrt, --exe, --args, --aumid in any of
# their spellings) take the place of the defaults of the same name; any others
# are passed on as well. When the tool ends with -1, the script says what it
# can see of the cause and exits with 1.
set -euo pipefail
cd "$(dirname "$0")/.."

# The build tree and the tool's prefix are one run's at a time: a second
# run.sh or test.sh waits.
if [ "${ORVEX_HELD_BUILD_TREE:-}" != windows ]; then
  exec bash scripts/hold_build_tree.sh windows bash scripts/run.sh "$@"
fi

bash scripts/setup.sh

build=build/windows
if [ ! -f "$build/wine-run-tool" ]; then
  cmake --preset windows
fi
cmake --build --preset windows --target start_menu_link link_location run_with_exit_status

# A prefix apart from the tests' own.
wine_run=$build/wine-run-tool
tool=$build/tools/start_menu_link/start_menu_link.exe
helpers=$build/tools/start_menu_link/tests
"$wine_run"  # makes the Wine prefix on first use

declare -A defaults=(
  [shrt]='--shrt=Orvex Demo'
  [exe]='--exe=C:\windows\notepad.exe'
  [args]='--args=/A readme.txt'
  [aumid]='--aumid=Orvex.Demo'
)
shrt_value=${defaults[shrt]#--shrt=}
for argument in "$@"; do
  if [[ $argument =~ ^[[:space:]]*[-/]{1,2}(shrt|exe|args|aumid)[[:space:]]*(=[[:space:]]*(.*))?$ ]]; then
    unset "defaults[${BASH_REMATCH[1]}]"
    if [ "${BASH_REMATCH[1]}" = shrt ]; then
      shrt_value=${BASH_REMATCH[3]}
    fi
  fi
done
tool_arguments=()
for name in shrt exe args aumid; do
  if [ -n "${defaults[$name]+given}" ]; then
    tool_arguments+=("${defaults[$name]}")
  fi
done
tool_arguments+=("$@")

windows_to_unix() { realpath -m "$("$wine_run" winepath -u "$1" | tr -d '\r')"; }

{ read -r windows_orvex; read -r windows_link; } < <("$wine_run" "$helpers/link_location.exe" "$shrt_value" | tr -d '\r')
orvex=$(windows_to_unix "$windows_orvex")
if [ ! -d "$orvex" ]; then
  mkdir -p "$orvex"
  echo "Made the folder $windows_orvex: the tool creates no folder."
fi

marker=$(mktemp)
trap 'rm -f "$marker"' EXIT

printf 'Running start_menu_link.exe'
printf ' %q' "${tool_arguments[@]}"
printf '\n'
status=$("$wine_run" "$helpers/run_with_exit_status.exe" "$("$wine_run" winepath -w "$tool" | tr -d '\r')" \
         "${tool_arguments[@]}" | tr -d '\r')

link=$(windows_to_unix "$windows_link")
echo "Link (Windows): $windows_link"
echo "Link (Unix):    $link"
if [ -n "$(find "$link" -newer "$marker" 2>/dev/null)" ]; then
  lnkinfo "$link" | sed -n -e 's/^[[:space:]]*Local path[[:space:]]*: /Target:         /p' \
                           -e 's/^[[:space:]]*Command line arguments[[:space:]]*: /Arguments:      /p'
elif [ -f "$link" ]; then
  echo "                (not written by this run: the link there is older)"
else
  echo "                (no link there)"
fi
echo "Exit code:      $status ($((status > 0x7FFFFFFF ? status - 0x100000000 : status)))"

if [ "$status" = 0xFFFFFFFF ]; then
  failure='the tool failed with -1: a malformed argument or one longer than 768 characters, COM could not be initialised, or the link could not be saved'
  link_folder=$(dirname "$link")
  windows_link_folder=${windows_link%[\\/]*}
  if [ ! -d "$link_folder" ]; then
    echo "run.sh: $failure; here the link's folder $windows_link_folder does not exist, and the tool creates none: make it or give a name in an existing folder" >&2
  else
    echo "run.sh: $failure; the link's folder exists, so run.sh sees none of these itself: check the arguments against README" >&2
  fi
  exit 1
fi
