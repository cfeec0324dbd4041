#!/usr/bin/env bash
# The program on an X display that goes away while it runs (the user logs out) ends by exit,
# as the windowing library decides, and not by a crash while its windows are torn down.
# Usage: display_gone.sh <CorvaneWin executable>
set -u
program=$1
. "$(dirname "$0")/../support/xvfb.sh"
need_tools Xvfb xdotool

work=$(mktemp -d)
xserver=
app=
cleanup() {
  [ -n "$app" ] && kill -9 "$app" 2>/dev/null
  [ -n "$xserver" ] && kill -9 "$xserver" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 1024 768

# A home of its own: the main menu creates its data folder in the documents folder.
# Built with the address checker, an abnormal end leaves its windows unfreed, and the X keyboard
# library copies counted strings that the strict string check takes for unterminated ones.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
env -u WAYLAND_DISPLAY HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:strict_string_checks=0" \
  "$program" >"$work/program.log" 2>&1 &
app=$!

find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
has_window() { [ -n "$(find_window "$1")" ]; }
# The windows go after the event loop has run: the main menu is up, the title screen gone.
within 100 has_window 'Annual Percentage Yield' || { echo "no title screen"; cat "$work/program.log"; exit 1; }
xdotool windowfocus --sync "$(find_window 'Annual Percentage Yield')" key Return
within 100 has_window 'Main Menu' || { echo "no main menu"; cat "$work/program.log"; exit 1; }

kill "$xserver"
wait "$xserver" 2>/dev/null
xserver=
ended() { ! kill -0 "$app" 2>/dev/null; }
if ! within 100 ended; then
  echo "the program did not end after its display went away"
  exit 1
fi
wait "$app"
status=$?
app=
cat "$work/program.log"
if [ "$status" -gt 128 ]; then
  echo "the program ended by signal $((status - 128))"
  exit 1
fi
echo "the program ended by exit with status $status"
