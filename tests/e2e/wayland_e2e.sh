#!/usr/bin/env bash
# wayland_e2e.sh: runs the game on SDL's native Wayland driver, in a weston
# compositor nested in an Xvfb of its own (weston's X11 backend; its headless
# backend crashes inside SDL 2.26), and plays the start of a hand through
# weston's window: the first deal shows, a click on a button does what it says.
# Usage: wayland_e2e.sh DRAWPOKER TABLE_PROBE OUT_DIR
set -euo pipefail
game=$1
probe=$2
out_dir=$3
mkdir -p "$out_dir"
. "$(dirname "$0")/xvfb.sh"
e2e_workspace TERM weston_pid
fail() {
  echo "FAIL: $*" >&2
  [ -n "${compositor:-}" ] && import -window "$compositor" "$out_dir/wayland-fail.png" 2>/dev/null || true
  echo "--- game output:" >&2
  cat "$work/err" >&2 2>/dev/null || true
  echo "--- weston's log (end):" >&2
  tail -n 20 "$work/weston.log" >&2 2>/dev/null || true
  exit 1
}

. "$(dirname "$0")/weston.sh"
start_xvfb "$work" 1280 1024 || fail "Xvfb did not start"
start_weston "$work" 800 700 || fail "weston did not start"

export XDG_CONFIG_HOME="$work/config"
SDL_VIDEODRIVER=wayland "$game" --seed 5 >"$work/out" 2>"$work/err" &
game_pid=$!

# Where the table lies in weston's output, and what it shows there.
shot() { import -window "$compositor" -depth 8 ppm:- 2>/dev/null; }
table_at=""
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$work/err")"
  table_at=$(shot | "$probe" --find 2>/dev/null) && break
  table_at=""
  sleep 0.1
done
[ -n "$table_at" ] || fail "no table showed in weston's output within 10 s"
read -r tx ty <<<"$table_at"
echo "ok: the table shows at $tx,$ty in weston's output"
look() { import -window "$compositor" -depth 8 -crop "524x528+$tx+$ty" ppm:- 2>/dev/null | "$probe"; }
buttons() { sed -n 's/.*buttons=\([^ ]*\).*/\1/p' <<<"$1"; }
wait_for() {
  for _ in $(seq "$(( ${2:-5} * 10 ))"); do
    look | grep -Eq -- "$1" && return 0
    sleep 0.1
  done
  fail "the table never showed /$1/ (it shows: $(look))"
}

wait_for 'computer=BBBBB user=FFFFF' 5
# The player's buttons come a tick after the last card.
wait_for 'buttons=[^ ]*(Bet|Call)' 3
state=$(look)
echo "ok: ten cards dealt, the computer's face down: $state"

declare -A centre=([Pass]="69 466" [Call]="157 466" [Bet]="245 466")
case ",$(buttons "$state")," in
  *,Call,*) pressed=Call ;;
  *,Bet,*) pressed=Bet ;;
  *) fail "neither Bet nor Call to press: $state" ;;
esac
read -r bx by <<<"${centre[$pressed]}"
# weston's X11 backend follows only real pointer motion: a warp into its
# window (mousemove --window) leaves its pointer where it was, and the click
# then lands there (on the panel's terminal launcher at 0,0). So the pointer
# moves in screen coordinates, through XTEST, to weston's window plus the spot.
# It first enters the game's surface; a press that comes with the move can
# reach the compositor before the game knows the pointer is there.
eval "$(xdotool getwindowgeometry --shell "$compositor")"
xdotool mousemove $((X + WIDTH + 10)) $((Y + HEIGHT + 10))
sleep 0.2
xdotool mousemove $((X + tx + bx)) $((Y + ty + by))
sleep 0.5
xdotool click 1
# weston may place the window anew once it takes the pointer: find the table
# again before each look.
relocate() {
  local at
  at=$(shot | "$probe" --find 2>/dev/null) && read -r tx ty <<<"$at"
}
# A look that fails (the table moving, or covered) is tried again.
state=""
for _ in $(seq 50); do
  relocate
  state=$(look) && [[ ",$(buttons "$state")," != *",$pressed,"* ]] && break
  sleep 0.1
done
[ -n "$state" ] || fail "the table could not be seen after the click"
[[ ",$(buttons "$state")," != *",$pressed,"* ]] || fail "a click on $pressed did nothing: $state"
echo "ok: a click on $pressed through weston was taken: $state"
import -window "$compositor" "$out_dir/wayland-end.png"

kill -TERM "$game_pid"
status=0
for _ in $(seq 20); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid" || status=$?
game_pid=""
[ "$status" = 0 ] || fail "the game ended with status $status"
grep -q "Cannot draw" "$work/err" && fail "the game could not draw: $(cat "$work/err")"
echo "ok: the game ends with status 0"
