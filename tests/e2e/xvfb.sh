# xvfb.sh: sourced by the end-to-end tests and the measuring scripts to get a display of their own.
#
# start_xvfb DIR WIDTH HEIGHT: starts Xvfb on a free display number (Xvfb picks
# it and tells it on fd 3), sets xvfb_pid for the caller's cleanup and exports
# DISPLAY. Returns 1 when Xvfb did not come up within 5 s; its log is DIR/xvfb.log.
start_xvfb() {
  local dir=$1 width=$2 height=$3
  exec 3<>"$dir/display"
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
  [ -s "$dir/display" ] || return 1
  export DISPLAY=":$(head -n 1 "$dir/display")"
}
