#!/usr/bin/env bash
# Runs window tests on an X display of their own, where what a window manager reads of a window
# is set on a real X window.
# Usage: x11_run.sh <test binary> <gtest filter>
set -u
binary=$1
filter=$2
. "$(dirname "$0")/../support/xvfb.sh"
need_tools Xvfb xprop

work=$(mktemp -d)
xserver=
cleanup() {
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null && wait "$xserver" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 1280 1024
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:strict_string_checks=0" \
  "$binary" --gtest_filter="$filter"
