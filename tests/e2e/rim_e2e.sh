#!/usr/bin/env bash
# rim_e2e.sh: clicks on a round button's rim in the real game at --scale 1.25 and 1.75, under an
# Xvfb of its own. The 200 chip's drawn face is found in the window's pixels: a click on its
# leftmost face pixel chooses it (the chip turns red), and a click on the bevel ring just below
# its face, in the middle column, does nothing. Both are pixels where the client pixel they show
# says the opposite of the picture.
# Usage: rim_e2e.sh DRAWPOKER OUT_DIR
set -euo pipefail
game=$1
out_dir=$2
title="ZINDLE'S DRAW POKER"
mkdir -p "$out_dir"
. "$(dirname "$0")/xvfb.sh"
e2e_workspace
. "$(dirname "$0")/game_window.sh"
fail() {
  import -window root "$out_dir/rim-fail.png" 2>/dev/null || true
  e2e_fail "$@"
}
start_xvfb "$work" 1400 1200 || fail "Xvfb did not start"

# The 200 chip's box in the layout; the menu bar is 20 rows above the table at scale 1.
chip_left=311 chip_top=392 chip_size=30 bar=20
device() { echo $(($1 * quarters / 4)); }

# The chip's device box in the window as "LEFT TOP WIDTH HEIGHT".
chip_box() {
  local left top
  left=$(device $chip_left)
  top=$(($(device $bar) + $(device $chip_top)))
  echo "$left $top $(($(device $((chip_left + chip_size))) - left)) $(($(device $((bar + chip_top + chip_size))) - top))"
}
# The chip's pixels, one "x y r g b" line each, x and y inside its box.
chip_pixels() {
  local box_left box_top box_width box_height
  read -r box_left box_top box_width box_height <<<"$(chip_box)"
  import -window "$main" -depth 8 -crop "${box_width}x${box_height}+${box_left}+${box_top}" +repage txt:- |
    sed -n 's/^\([0-9]*\),\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4 \5/p'
}
# A face pixel is neither a grey of the bevel ring (or the white where no ring stamp reached)
# nor the table's green.
is_face='!($3 == $4 && $4 == $5) && !($3 == 0 && $4 == 128 && $5 == 0)'
# The chip's colour, from a face pixel near its top clear of the caption: yellow, red, or none.
chip_colour() {
  local _l _t width _h
  read -r _l _t width _h <<<"$(chip_box)"
  chip_pixels | awk -v w="$width" -v row="$(device 3)" \
    '$1 == int(w / 2) && $2 == row { print ($3 == 0 && $4 == 128 && $5 == 0) ? "none" : ($4 > 100 ? "yellow" : "red") }'
}
wait_colour() {
  for _ in $(seq 50); do [ "$(chip_colour)" = "$1" ] && return 0; sleep 0.1; done
  fail "at --scale $step the 200 chip is $(chip_colour), not $1"
}
# The deal ends with the user's fifth card, at (416, 247) and 71 x 96 in the layout; the
# computer's opening, which the chips follow, comes with it.
wait_dealt() {
  local x y
  x=$(device $((416 + 35)))
  y=$(device $((bar + 247 + 48)))
  for _ in $(seq 100); do
    if [[ "$(import -window "$main" -depth 8 -crop "1x1+$x+$y" txt:- | tail -n 1)" != *"#008000"* ]]; then
      sleep 0.5
      return 0
    fi
    sleep 0.1
  done
  fail "at --scale $step the deal never showed the fifth card"
}
click_in_box() {
  local box_left box_top _w _h
  read -r box_left box_top _w _h <<<"$(chip_box)"
  xdotool mousemove --window "$main" $((box_left + $1)) $((box_top + $2)) click 1
}

for step in 1.25 1.75; do
  quarters=$(awk -v s="$step" 'BEGIN { print s * 4 }')
  XDG_CONFIG_HOME="$work/config" "$game" --seed 3 --scale "$step" >"$work/out" 2>"$work/err" &
  game_pid=$!
  main=$(timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
  [ -n "$main" ] || fail "the game opened no window at --scale $step"
  read -r _ _ box_width box_height <<<"$(chip_box)"
  # After the deal the chips show, the 200 yellow.
  wait_dealt
  wait_colour yellow
  pixels=$(chip_pixels)
  # The leftmost face pixel of the row above the middle, and the first pixel below the face in
  # the middle column.
  rim=$(awk -v row=$((box_height / 2 - 1)) "\$2 == row && $is_face { print \$1; exit }" <<<"$pixels")
  bottom=$(awk -v column=$((box_width / 2)) "\$1 == column && $is_face { last = \$2 } END { print last }" <<<"$pixels")
  if [ -z "$rim" ] || [ -z "$bottom" ]; then fail "at --scale $step no face of the 200 chip was found in the window"; fi
  below=$((bottom + 1))
  awk -v x=$((box_width / 2)) -v y=$below '$1 == x && $2 == y && $3 == $4 && $4 == $5 { found = 1 } END { exit !found }' \
    <<<"$pixels" || fail "at --scale $step the pixel below the 200 chip's face is not its bevel ring"

  click_in_box $((box_width / 2)) "$below"
  sleep 0.5
  [ "$(chip_colour)" = yellow ] || fail "at --scale $step a click on the bevel below the face chose the 200 chip"
  click_in_box "$rim" $((box_height / 2 - 1))
  wait_colour red
  echo "ok: at --scale $step a click on the 200 chip's rim pixel ($rim, $((box_height / 2 - 1))) of its" \
    "${box_width} x ${box_height} box chose it, one on the bevel at ($((box_width / 2)), $below) did not"
  import -window "$main" "$out_dir/rim-$step.png"
  stop_game
done
