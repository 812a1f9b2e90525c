# weston.sh: sourced after xvfb.sh by the tests and measuring scripts that need a Wayland compositor.
#
# start_weston DIR WIDTH HEIGHT: starts weston nested in the X display (its
# X11 backend, one output of that size) with its runtime directory in DIR,
# sets weston_pid and compositor (weston's X window), and exports
# XDG_RUNTIME_DIR and WAYLAND_DISPLAY for the clients. weston's headless
# backend is not used: SDL 2.26's Wayland driver crashes on it. Returns 1 when
# weston did not come up within 10 s; its log is DIR/weston.log.
start_weston() {
  local dir=$1 width=$2 height=$3 _
  mkdir -m 700 -p "$dir/runtime"
  export XDG_RUNTIME_DIR="$dir/runtime"
  export WAYLAND_DISPLAY=wayland-test
  weston --backend=x11-backend.so --width="$width" --height="$height" --socket="$WAYLAND_DISPLAY" \
    --idle-time=0 --no-config >"$dir/weston.log" 2>&1 &
  weston_pid=$!
  compositor=""
  for _ in $(seq 100); do
    if [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; then
      # xdotool does not find weston's window by its name; xwininfo lists it.
      compositor=$(xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor/ {print $1; exit}')
      [ -n "$compositor" ] && return 0
    fi
    kill -0 "$weston_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
