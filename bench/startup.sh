#!/usr/bin/env bash
# Times the program from launch to its title screen shown, beside a bare Qt window, under Xvfb.
# usage: bash bench/startup.sh [runs]
set -euo pipefail
runs=${1:-15}
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

need=()
for p in xvfb xauth libx11-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  [ "$(id -u)" -eq 0 ] || { echo "install first: sudo apt-get install ${need[*]}" >&2; exit 1; }
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}"
fi

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DAPY_BUILD_TESTS=OFF -DAPY_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target CorvaneWin bare_window >/dev/null
cc -O2 -o build-bench/launch_timer bench/launch_timer.c -lX11

cat > build-bench/measure.sh <<'IN'
#!/usr/bin/env bash
set -eu
runs=$1
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
# One launch of each first, so that both start from a warm file cache.
build-bench/launch_timer "Bare Window" build-bench/bin/bare_window >/dev/null
build-bench/launch_timer " Annual Percentage Yield" build-bench/bin/CorvaneWin >/dev/null
bare=$(for i in $(seq "$runs"); do build-bench/launch_timer "Bare Window" build-bench/bin/bare_window; done | median)
prog=$(for i in $(seq "$runs"); do build-bench/launch_timer " Annual Percentage Yield" build-bench/bin/CorvaneWin; done | median)
echo "bare Qt window: ${bare} ms (median of $runs)"
echo "title screen:   ${prog} ms (median of $runs)"
awk -v p="$prog" -v b="$bare" 'BEGIN { printf "ratio: %.2f\n", p / b }'
IN
chmod +x build-bench/measure.sh
xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/measure.sh "$runs"
