#!/usr/bin/env bash
# same_options.sh: checks that the manual page documents exactly the options
# that the program's --help lists, so that neither falls behind the other.
# Usage: same_options.sh MANUAL_PAGE(.6 or .6.gz) PROGRAM
set -euo pipefail
page=$1
program=$2
options_of() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=100 man -l "$page" 2>/dev/null)
man_options=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$rendered" | options_of)
# --help answers before any window is opened, so no display is needed.
help_options=$(timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help 2>/dev/null | options_of) || true
if [ -z "$help_options" ]; then
  echo "FAIL: $program --help lists no options" >&2
  exit 1
fi
if [ "$man_options" != "$help_options" ]; then
  echo "FAIL: the manual page's options (>) differ from --help's (<):" >&2
  diff <(echo "$help_options") <(echo "$man_options") >&2 || true
  exit 1
fi
echo "ok: the manual page and --help list the same options:" $help_options
