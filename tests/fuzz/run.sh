#!/usr/bin/env bash
# Builds the fuzz targets with clang++ in a build folder of their own and runs each one for
# SECONDS on a working copy of its seed corpus (tests/fuzz/corpus/NAME for fuzz_NAME.cpp; a target
# without one starts from an empty corpus). Any finding (crash, failed check, sanitizer
# report, a call over 1 s) fails the script; its input is kept under <build>/findings/.
#   tests/fuzz/run.sh SECONDS
# Environment: APY_FUZZ_BUILD (build folder, default build-fuzz in the repository),
#              APY_FUZZ_PARALLEL (targets run at once, default 1), APY_FUZZ_JOBS (build jobs).
set -euo pipefail
seconds=${1:-}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: tests/fuzz/run.sh SECONDS" >&2
  exit 2
fi
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${APY_FUZZ_BUILD:-$top/build-fuzz}
parallel=${APY_FUZZ_PARALLEL:-1}
jobs=${APY_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 4)}

# libFuzzer and the sanitizer runtimes come with libclang-rt-14-dev, which clang only recommends;
# llvm brings llvm-symbolizer for readable stacks.
packages=(clang libclang-rt-14-dev llvm cmake make)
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
    echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DAPY_BUILD_FUZZ=ON -DAPY_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
symbolizer=$(command -v llvm-symbolizer || command -v llvm-symbolizer-14 || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"

mkdir -p "$build/findings" "$build/logs"
run_target() {
  local name=$1
  local work="$build/corpus/$name"
  mkdir -p "$work"
  cp -n "$top/tests/fuzz/corpus/$name/"* "$work/" 2>/dev/null || true
  # A call of the engines must end well within a second; -timeout counts whole seconds.
  if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len=4096 \
       -print_final_stats=1 -artifact_prefix="$build/findings/$name-" "$work" \
       >"$build/logs/$name.log" 2>&1; then
    echo "$name: $(grep -o 'number_of_executed_units: [0-9]*' "$build/logs/$name.log" | grep -o '[0-9]*') runs in ${seconds} s, no finding"
    return 0
  fi
  echo "$name: FINDING (log $build/logs/$name.log)" >&2
  grep -E "fuzz check failed|ERROR:|SUMMARY:|runtime error" "$build/logs/$name.log" | head -5 >&2
  return 1
}

status=0
targets=()
# Every target the build makes, seeded or not.
for src in "$top"/tests/fuzz/fuzz_*.cpp; do
  name=$(basename "$src" .cpp)
  targets+=("${name#fuzz_}")
done
pids=()
for name in "${targets[@]}"; do
  run_target "$name" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
