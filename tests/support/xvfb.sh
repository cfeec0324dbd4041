# For the test scripts that need an X display of their own; source it.
#   need_tools TOOL...      exits 77 (the test is skipped) when a tool is not installed
#   within TENTHS CMD...    waits up to TENTHS tenths of a second for CMD to succeed
#   start_xvfb DIR W H      starts Xvfb on a free display of W x H pixels, logging into DIR;
#                           sets xserver to its process and exports DISPLAY

need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed"
      exit 77
    fi
  done
}

within() {
  local tenths=$1; shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The server picks a free display and writes its number once it takes connections.
start_xvfb() {
  local dir=$1
  Xvfb -displayfd 3 -screen 0 "$2x$3x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xserver=$!
  within 50 test -s "$dir/display" || { echo "Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
  export DISPLAY=:$(head -n1 "$dir/display")
}
