#!/bin/bash
# Sets up, builds and runs every test: natively (plain and with sanitizers)
# and for Windows under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# Each tree is one run's at a time: a second test.sh or run.sh waits.
for preset in host host-sanitize windows; do
  echo "== $preset"
  bash scripts/hold_build_tree.sh "$preset" \
    sh -ec 'cmake --preset "$1"; cmake --build --preset "$1"; ctest --preset "$1"' sh "$preset"
done
