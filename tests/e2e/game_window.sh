# game_window.sh: sourced by the end-to-end tests that start and stop the game more than once.
#
# They set game_pid when they start the game and main to its window; stop_game ends that run,
# window_size prints the window's client size as "W x H".
stop_game() {
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
window_size() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  echo "$WIDTH x $HEIGHT"
}
