# xvfb.sh: sourced by the end-to-end tests and the measuring scripts to get a display of their own.
#
# start_xvfb DIR WIDTH HEIGHT: starts Xvfb on a free display number (Xvfb picks
# it and tells it on fd 3), sets xvfb_pid for the caller's cleanup and exports
# DISPLAY. Returns 1 when Xvfb did not come up within 5 s; its log is DIR/xvfb.log.
start_xvfb() {
  local dir=$1 width=$2 height=$3
  exec 3<>"$dir/display"
  # -noreset: the server does not start over each time its last client leaves (a probe such as
  # xdotool that connects before the program under test), which a connection may then meet.
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
  [ -s "$dir/display" ] || return 1
  export DISPLAY=":$(head -n 1 "$dir/display")"
}

# e2e_shown_buttons: the buttons the caller's look() shows, between commas (",Call,Fold,Raise,").
e2e_shown_buttons() { echo ",$(sed -n 's/.*buttons=\([^ ]*\).*/\1/p' <<<"$(look)"),"; }

# e2e_play_to_deal PRESS [PAUSE]: plays the hand the caller's look() shows on until Deal shows:
# calls bets, passes when it may, draws holding nothing, each key sent by the caller's function
# PRESS; looks again every PAUSE seconds (0.1 unless given), 400 times at most. Returns 1 when
# the hand did not end.
e2e_play_to_deal() {
  local press=$1 pause=${2:-0.1} seen
  for _ in $(seq 400); do
    seen=$(e2e_shown_buttons)
    case "$seen" in
      *,Deal,*) return 0 ;;
      *,Draw,*) "$press" Return ;;
      *,Call,*) "$press" c ;;
      *,Pass,*) "$press" p ;;
    esac
    sleep "$pause"
  done
  return 1
}

# e2e_workspace [SIGNAL [PID_VARIABLE...]]: makes the test's own folder $work and clears
# game_pid and xvfb_pid. At exit the game ($game_pid) is stopped with SIGNAL (TERM unless
# given), then the processes whose ids the named variables hold (a window manager, a
# compositor), then the Xvfb, and the folder is removed.
e2e_workspace() {
  work=$(mktemp -d)
  game_pid=""
  xvfb_pid=""
  e2e_stop_signal=${1:-TERM}
  shift $(($# > 0 ? 1 : 0))
  e2e_helper_pids=("$@")
  local name
  for name in "${e2e_helper_pids[@]}"; do printf -v "$name" ''; done
  trap e2e_cleanup EXIT
}
e2e_cleanup() {
  [ -n "$game_pid" ] && kill "-$e2e_stop_signal" "$game_pid" 2>/dev/null || true
  local name
  for name in "${e2e_helper_pids[@]}"; do
    [ -n "${!name}" ] && kill "${!name}" 2>/dev/null || true
  done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
# e2e_fail MESSAGE...: ends a failed test with the message and what the game wrote to stderr.
e2e_fail() {
  echo "FAIL: $*" >&2
  echo "--- game output:" >&2
  cat "$work/err" >&2 2>/dev/null || true
  exit 1
}
