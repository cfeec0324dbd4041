#!/usr/bin/env bash
# Prepares a Debian machine, builds the program, then starts it ("run") or runs the tests ("test").
set -euo pipefail

mode=${1:-}
case "$mode" in
  run|test) ;;
  *) echo "usage: bash tools/setup.sh run|test" >&2; exit 2 ;;
esac

top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# The report templates are laid out for Arial's widths: Liberation Sans has them.
packages=(qt6-base-dev cmake make g++ fonts-dejavu-core fonts-liberation2)
# The tests also start the program on an X server of their own, type into it and read the
# properties of its windows there.
if [ "$mode" = test ]; then
  packages+=(libgtest-dev libbenchmark-dev xvfb xdotool x11-utils)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them first, as an administrator:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

jobs=$(nproc 2>/dev/null || echo 4)
if [ "$mode" = run ]; then
  # Only the program and the files it reads beside itself; the test suites are left unbuilt.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAPY_BUILD_TESTS=OFF >/dev/null
  cmake --build build -j "$jobs" --target CorvaneWin
  exec build/bin/CorvaneWin
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAPY_BUILD_TESTS=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
