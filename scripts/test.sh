#!/bin/bash
# Sets up, builds and runs every test: natively (plain and with sanitizers)
# and for Windows under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

for preset in host host-sanitize windows; do
  echo "== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
