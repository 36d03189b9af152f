#!/bin/bash
# Runs a command holding the lock on the build tree build/PRESET, so that a
# second script that configures, builds, tests or runs there waits for it.
#
#   bash scripts/hold_build_tree.sh PRESET COMMAND [ARGUMENT...]
#
# The lock file lies beside the tree, so that it exists before the tree does.
# The command runs without the lock's descriptor, so that Wine's server, which
# outlives it, cannot keep the lock. The command finds the preset in
# ORVEX_HELD_BUILD_TREE.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
mkdir -p build
exec 9>"build/$preset.lock"
if ! flock -n 9; then
  echo "build/$preset is in use by another run; waiting for it to end"
  flock 9
fi
ORVEX_HELD_BUILD_TREE=$preset "$@" 9>&-
