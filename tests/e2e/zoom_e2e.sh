#!/usr/bin/env bash
# zoom_e2e.sh: the window's keys in the real game under an Xvfb of its own. The game opens at the
# step four fifths of the screen's height hold; Ctrl+Minus steps it down to 2 and to 1.75, where
# clicks on a button and on cards land where the player aimed; F11 fills the screen at the
# largest step, centred on the cloth, and clicks land there too; F11 again comes back;
# Ctrl+Minus and Ctrl+0 shrink it; the chosen scale is in the settings file and the next run
# opens at it; F1 opens the help window and Escape closes it; at --scale 1.5 a hand is played
# with the mouse, and at 2.5 clicks on a chip and a card land. A window manager (openbox) runs
# on the display, as on any desktop: full screen is the window manager's to grant.
# Usage: zoom_e2e.sh DRAWPOKER TABLE_PROBE OUT_DIR
set -euo pipefail
game=$1
probe=$2
out_dir=$3
# Four fifths of the height hold the table 2.5 times; the whole screen 3 times (524 x 528 each).
screen_w=1600
screen_h=1800
title="ZINDLE'S DRAW POKER"
mkdir -p "$out_dir"
. "$(dirname "$0")/xvfb.sh"
e2e_workspace TERM wm_pid
fail() {
  echo "FAIL: $*" >&2
  import -window root "$out_dir/zoom-fail.png" 2>/dev/null || true
  echo "--- game output:" >&2
  cat "$work/err" >&2 2>/dev/null || true
  exit 1
}

. "$(dirname "$0")/game_window.sh"
start_xvfb "$work" "$screen_w" "$screen_h" || fail "Xvfb did not start"
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start: $(cat "$work/wm.log")"
mkdir -p "$work/config"
settings="$work/config/drawpoker/settings.ini"

start() {
  XDG_CONFIG_HOME="$work/config" "$game" --seed 3 >"$work/out" 2>"$work/err" &
  game_pid=$!
  main=$(timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
  [ -n "$main" ] || fail "the game opened no window"
}
wait_size() {
  for _ in $(seq 50); do [ "$(window_size)" = "$1" ] && return 0; sleep 0.1; done
  fail "the window is $(window_size), not $1"
}
# Ctrl is let go again on its own: on SDL's own event wait SDL can take the focus change that
# windowfocus makes for a moment at which Ctrl is down, and a click it then counts as Ctrl+click
# is not a plain click.
key() {
  xdotool windowfocus --sync "$main" key "$1"
  xdotool keyup ctrl
}
wait_setting() {
  for _ in $(seq 30); do grep -qx "$1" "$settings" 2>/dev/null && return 0; sleep 0.1; done
  fail "no '$1' in the settings: $(cat "$settings" 2>/dev/null)"
}

# The table as the player sees it: shown at `quarters` / 4 times with its top left at (left, top)
# of the window, brought back to 524 x 528 for the probe. A table pixel x covers the window's
# pixels from device(x) to device(x + 1), so a sample at the middle of each span sees it (at
# every step but 1.25, whose spans the sampling filter's midpoints can miss). In a window the
# menu bar, 20 rows at scale 1, stands above the table; full screen hides it.
quarters=4 left=0 top=20
device() { echo $(($1 * quarters / 4)); }
look() {
  import -window "$main" -depth 8 ppm:- 2>/dev/null |
    convert ppm:- -crop "$(device 524)x$(device 528)+$left+$top" +repage -sample "524x528!" ppm:- | "$probe"
}
wait_for() {
  local state
  for _ in $(seq 60); do
    state=$(look) || true
    grep -Eq -- "$1" <<<"$state" && return 0
    sleep 0.1
  done
  fail "the table never showed /$1/ at scale $((quarters / 4)).$((quarters % 4 * 25)) (it shows: $state)"
}
# Clicks the point (x, y) of the table as it is shown: the middle of the pixel's span.
click() {
  local x y
  x=$((left + ($(device "$1") + $(device $(($1 + 1)))) / 2))
  y=$((top + ($(device "$2") + $(device $(($2 + 1)))) / 2))
  xdotool mousemove --window "$main" "$x" "$y" click 1
}

start
wait_size "1310 x 1370"
quarters=10 top=50
wait_for 'buttons=(Pass,Bet|Call,Fold,Raise) '

# Twice the size: the first exchange ends with a click on Pass or Call, and a card is held.
key ctrl+minus
wait_size "1048 x 1096"
quarters=8 top=40
wait_setting 'scale = 2'
if look | grep -q 'buttons=Pass,Bet '; then click 69 466; else click 157 466; fi
wait_for 'buttons=Draw '
wait_for 'computer=BBBBB'
click 75 295
wait_for 'held=H----'
echo "ok: at scale 2 the clicks on a button and a card landed"

# A fractional step: a click on the second card's first and last columns holds and frees it.
key ctrl+minus
wait_size "917 x 959"
quarters=7 top=35
wait_setting 'scale = 1.75'
click 134 295
wait_for 'held=HH---'
click 204 295
wait_for 'held=H----'
click 169 247
wait_for 'held=HH---'
echo "ok: at scale 1.75 the clicks on a card's edges landed"

# Full screen: the largest step that fits 1600 x 1800 is 3, centred on the cloth.
key F11
wait_size "$screen_w x $screen_h"
quarters=12 left=$(((screen_w - 524 * 3) / 2)) top=$(((screen_h - 528 * 3) / 2))
wait_for 'held=HH---'
corner=$(import -window "$main" -depth 8 -crop 1x1+2+2 txt:- | tail -n 1)
[[ "$corner" == *"#004000"* ]] || fail "the screen around the table is not the cloth's dark green: $corner"
click 457 198
wait_for 'held=----- '
echo "ok: in full screen the click on Draw landed"
import -window "$main" "$out_dir/zoom-fullscreen.png"

# The help over the full-screen table, and the margins it covered drawn again once it closed:
# above and below the table there is nothing but the cloth.
help_title="^Zindle's DrawPoker help\$"
key F1
help=$(timeout 5 xdotool search --sync --onlyvisible --name "$help_title" | head -n 1)
[ -n "$help" ] || fail "F1 opened no help window over the full-screen table"
# Moved to the screen's corner, as a player may drag it, it covers the margins.
xdotool windowmove --sync "$help" 0 0
sleep 0.3
xdotool windowfocus --sync "$help" key Escape
for _ in $(seq 50); do [ -z "$(xdotool search --onlyvisible --name "$help_title" 2>/dev/null)" ] && break; sleep 0.1; done
margins_clean() {
  local band shot
  shot=$(import -window "$main" -depth 8 ppm:- 2>/dev/null | base64 -w 0)
  for band in "${screen_w}x${top}+0+0" "${screen_w}x${top}+0+$((screen_h - top))" "${left}x${screen_h}+0+0"; do
    [ "$(base64 -d <<<"$shot" | convert ppm:- -crop "$band" +repage -unique-colors txt:- | tail -n +2 | wc -l)" = 1 ] ||
      return 1
  done
}
for _ in $(seq 30); do margins_clean && break; sleep 0.1; done
margins_clean || { import -window "$main" "$out_dir/zoom-margins.png"; fail "the help left its picture in the margins"; }
echo "ok: a window that closes over the full-screen table leaves the margins the cloth's"

key F11
wait_size "917 x 959"
quarters=7 left=0 top=35
wait_for 'computer=BBBBB'

# The help window over the zoomed table, closed with Escape.
key F1
help=$(timeout 5 xdotool search --sync --onlyvisible --name "^Zindle's DrawPoker help\$" | head -n 1)
[ -n "$help" ] || fail "F1 opened no help window"
import -window "$help" "$out_dir/zoom-help.png"
xdotool windowfocus --sync "$help" key Escape
for _ in $(seq 50); do [ -z "$(xdotool search --onlyvisible --name "^Zindle's DrawPoker help\$" 2>/dev/null)" ] && break; sleep 0.1; done
[ -z "$(xdotool search --onlyvisible --name "^Zindle's DrawPoker help\$" 2>/dev/null)" ] || fail "Escape left the help open"
echo "ok: F1 opens the help over the zoomed table and Escape closes it"

# A player on the keyboard alone: F1, A (the about over the help), Return (the about closes),
# Escape (the help closes), and the table's keys work again; no window is ever clicked or
# focused from outside.
help_open() { [ -n "$(xdotool search --onlyvisible --name "$help_title" 2>/dev/null)" ]; }
about_open() { [ -n "$(xdotool search --onlyvisible --name "^About Zindle's DrawPoker\$" 2>/dev/null)" ]; }
xdotool windowfocus --sync "$main"
xdotool key F1
for _ in $(seq 50); do help_open && break; sleep 0.1; done
help_open || fail "F1 opened no help window"
help=$(xdotool search --onlyvisible --name "$help_title" | head -n 1)
# A fixed dialog of the table: transient for it, and neither resized nor maximised.
props=$(xprop -id "$help" WM_TRANSIENT_FOR _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS)
grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$main")" <<<"$props" || fail "the help is not transient for the table: $props"
grep -q "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a" <<<"$props" || fail "the help offers resizing or maximising: $props"
! grep -Eq "_NET_WM_ACTION_(MAXIMIZE|RESIZE)" <<<"$props" || fail "the window manager offers to resize the help: $props"
sleep 0.3
xdotool key a
for _ in $(seq 50); do about_open && break; sleep 0.1; done
about_open || fail "A in the help opened no about window"
sleep 0.3
xdotool key Return
for _ in $(seq 50); do about_open || break; sleep 0.1; done
about_open && fail "Return left the about open"
sleep 0.3
xdotool key Escape
for _ in $(seq 50); do help_open || break; sleep 0.1; done
help_open && fail "after the about closed, Escape did not reach the help: the keyboard is stuck"
sleep 0.3
xdotool key ctrl+minus
wait_size "786 x 822"
xdotool key ctrl+plus
echo "ok: F1, A, Return, Escape from the keyboard alone: each key reached the window on top"

# Smaller again, and the choice survives a restart.
key ctrl+minus
wait_size "786 x 822"
key ctrl+plus
wait_size "917 x 959"
stop_game
start
wait_size "917 x 959"
key ctrl+0
wait_size "524 x 548"
wait_setting 'scale = 1'
stop_game
echo "ok: Ctrl+Minus and Ctrl+0 shrink the window, and the next run opens at the chosen scale"

# A hand played with the mouse alone at --scale 1.5 (the command line wins over the saved 1):
# each answer is a click on its button; then Ctrl+Plus to 2.5, where a click on a chip chooses
# it and one on a card holds it.
start_scaled() {
  XDG_CONFIG_HOME="$work/config" "$game" --seed 3 --scale 1.5 >"$work/out" 2>"$work/err" &
  game_pid=$!
  main=$(timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
  [ -n "$main" ] || fail "the game opened no window at --scale 1.5"
}
start_scaled
wait_size "786 x 822"
quarters=6 left=0 top=30
wait_for 'buttons=(Pass,Bet|Call,Fold,Raise) '
answered=0
for _ in $(seq 200); do
  seen=$(e2e_shown_buttons)
  case "$seen" in
    *,Deal,*) [ "$answered" -gt 0 ] && break ;;
    *,Draw,*) click 457 198; answered=$((answered + 1)); sleep 0.5 ;;
    *,Call,*) click 157 466; answered=$((answered + 1)); sleep 0.5 ;;
    *,Pass,*) click 69 466; answered=$((answered + 1)); sleep 0.5 ;;
  esac
  sleep 0.1
done
wait_for 'buttons=Deal '
echo "ok: at scale 1.5 a hand was played to its end with $answered clicks"
import -window "$main" "$out_dir/zoom-1.5.png"
key ctrl+plus
wait_size "917 x 959"
key ctrl+plus
wait_size "1048 x 1096"
key ctrl+plus
wait_size "1310 x 1370"
quarters=10 top=50
click 67 198
wait_for 'buttons=(Pass,Bet|Call,Fold,Raise) '
click 137 407
wait_for 'chips=[YR]R'
for _ in $(seq 100); do
  seen=$(e2e_shown_buttons)
  case "$seen" in
    *,Draw,*) break ;;
    *,Call,*) click 157 466; sleep 0.5 ;;
    *,Pass,*) click 69 466; sleep 0.5 ;;
  esac
  sleep 0.1
done
wait_for 'buttons=Draw '
wait_for 'computer=BBBBB'
click 40 295
wait_for 'held=H----'
echo "ok: at scale 2.5 the clicks on a chip and on a card's left edge landed"
import -window "$main" "$out_dir/zoom-2.5.png"
stop_game

