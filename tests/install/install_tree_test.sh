#!/usr/bin/env bash
# install_tree_test.sh: installs the built program into a fresh prefix and
# checks the tree: the program, the menu entry, the icons at every size the
# icon theme asks for, the AppStream metainfo, the manual page and the
# documents, each validated by the desktop's own tools and checked against the
# others' names.
# Usage: install_tree_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"

desktop=share/applications/net.zindle.drawpoker.desktop
metainfo=share/metainfo/net.zindle.drawpoker.metainfo.xml
sizes=(16 32 48 64 128 256)
expected=(bin/drawpoker "$desktop" "$metainfo" share/man/man6/drawpoker.6.gz
  share/doc/drawpoker/copyright share/doc/drawpoker/changelog.gz)
for n in "${sizes[@]}"; do expected+=("share/icons/hicolor/${n}x$n/apps/drawpoker.png"); done

# Exactly these files, nothing more.
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" = "$wanted" ]; then ok "the tree holds exactly the ${#expected[@]} files"; else
  fail "the installed files differ from what a player needs:"
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
fi

# The program: executable, every library found, and it starts far enough to
# say clearly that it has no display to open its window on.
if [ -x "$prefix/bin/drawpoker" ]; then ok "bin/drawpoker is executable"; else fail "bin/drawpoker is not executable"; fi
missing=$(ldd "$prefix/bin/drawpoker" 2>&1 | grep 'not found' || true)
[ -z "$missing" ] && ok "every shared library of the program is found" || fail "libraries not found: $missing"
status=0
message=$(timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$prefix/bin/drawpoker" 2>&1) || status=$?
if [ "$status" = 1 ] && grep -qx "drawpoker: no display to open the window on: set DISPLAY or WAYLAND_DISPLAY" <<<"$message"; then
  ok "without a display the program ends with 1 and says why"
else
  fail "without a display the program ended with $status and said: $message"
fi

# The menu entry.
if out=$(desktop-file-validate "$prefix/$desktop" 2>&1) && [ -z "$out" ]; then ok "desktop-file-validate finds nothing"; else
  fail "desktop-file-validate: $out"
fi
# A key of the entry's group, or of the group named by $2 ("Desktop Action speech").
entry() { sed -n "/^\[${2:-Desktop Entry}\]\$/,/^\[/s/^$1=//p" "$prefix/$desktop"; }
[ "$(entry Exec)" = drawpoker ] && ok "the entry starts bin/drawpoker" || fail "Exec=$(entry Exec) is not the installed program"
[ "$(entry Icon)" = drawpoker ] && ok "the entry names the installed icon" || fail "Icon=$(entry Icon) is not the installed icon"
[ "$(entry Categories)" = "Game;CardGame;" ] && ok "categories Game;CardGame;" || fail "Categories=$(entry Categories)"
[ "$(entry Actions)" = "speech;" ] && [ "$(entry Name 'Desktop Action speech')" = "Play with speech" ] &&
  [ "$(entry Exec 'Desktop Action speech')" = "drawpoker --speech" ] && ok "the action Play with speech starts drawpoker --speech" ||
  fail "the action speech: Actions=$(entry Actions), Name=$(entry Name 'Desktop Action speech'), Exec=$(entry Exec 'Desktop Action speech')"

# The AppStream metainfo, alone and together with the entry and icons it names.
if out=$(appstreamcli validate --no-net "$prefix/$metainfo" 2>&1); then ok "appstreamcli validate passes"; else
  fail "appstreamcli validate: $out"
fi
if out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1); then ok "appstreamcli validate-tree passes"; else
  fail "appstreamcli validate-tree: $out"
fi
grep -q '<launchable type="desktop-id">net.zindle.drawpoker.desktop</launchable>' "$prefix/$metainfo" \
  && ok "the metainfo launches the installed entry" || fail "the metainfo's launchable is not net.zindle.drawpoker.desktop"
grep -q '<binary>drawpoker</binary>' "$prefix/$metainfo" \
  && ok "the metainfo provides the installed program" || fail "the metainfo does not provide the binary drawpoker"

# The icons: each of its directory's size, with an alpha channel, and not blank.
for n in "${sizes[@]}"; do
  icon="$prefix/share/icons/hicolor/${n}x$n/apps/drawpoker.png"
  [ -f "$icon" ] || continue
  read -r format size alpha colours < <(identify -format '%m %wx%h %A %k\n' "$icon" 2>/dev/null || echo "? ? ? 0")
  if [ "$format $size" = "PNG ${n}x$n" ] && [ "$alpha" = True ] && [ "$colours" -gt 4 ]; then
    ok "icon ${n}x$n: $format with alpha, $colours colours"
  else
    fail "icon ${n}x$n is '$format $size', alpha '$alpha', $colours colours"
  fi
done

[ "$failures" = 0 ] || { echo "$failures checks failed" >&2; exit 1; }
echo "install tree: all checks passed"
