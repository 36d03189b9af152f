#!/bin/bash
# Installs the Debian packages that the build and the tests need; does
# nothing when all of them are present.
set -euo pipefail

packages=(
  cmake
  ninja-build
  g++
  googletest
  g++-mingw-w64-x86-64-win32
  binutils-mingw-w64-x86-64
  wine64
  liblnk-utils
  python3
  python3-pefile
  util-linux
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# Only the installing needs root: the build tree stays the user's.
if [ "$(id -u)" -ne 0 ]; then
  echo "setup: the Debian packages ${missing[*]} are missing: install them with 'sudo bash scripts/setup.sh', then run your command again without sudo" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q "${missing[@]}"
