#!/usr/bin/env bash
# package_test.sh: builds the Debian package from a Release build and checks it
# as a player's system would get it: lintian finds no error and no warning,
# the package holds exactly the expected files, its control fields and
# documents are right, and the program extracted from it starts under Xvfb
# and deals.
# Usage: package_test.sh BUILD_DIR TABLE_PROBE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
probe=$2
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "FAIL: no project version in $build/CMakeCache.txt" >&2; exit 1; }

# --- the package builds ------------------------------------------------------
rm -f "$build"/drawpoker_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }
deb="$build/drawpoker_${version}_amd64.deb"
[ -f "$deb" ] || { echo "FAIL: cpack made no $deb" >&2; ls "$build" >&2; exit 1; }
ok "cpack built $(basename "$deb")"

# --- lintian: no error, no warning ------------------------------------------
if lintian --fail-on error,warning "$deb" >"$work/lintian.out" 2>"$work/lintian.err" &&
  ! grep -Eq '^[EW]: ' "$work/lintian.out"; then
  ok "lintian reports no error and no warning"
else
  fail "lintian reports errors or warnings (or did not run):"
  cat "$work/lintian.out" "$work/lintian.err" >&2
fi

# --- exactly the expected files -----------------------------------------------
expected=(
  usr/games/drawpoker
  usr/share/applications/net.zindle.drawpoker.desktop
  usr/share/metainfo/net.zindle.drawpoker.metainfo.xml
  usr/share/man/man6/drawpoker.6.gz
  usr/share/doc/drawpoker/copyright
  usr/share/doc/drawpoker/changelog.gz
)
for n in 16 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${n}x$n/apps/drawpoker.png"); done
actual=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" = "$wanted" ]; then ok "the package holds exactly the ${#expected[@]} files"; else
  fail "the package's files differ from the expected ones:"
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
fi

# --- control fields -------------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = games ] && ok "section games" || fail "Section is '$(field Section)'"
[ "$(field Version)" = "$version" ] && ok "version $version" || fail "Version is '$(field Version)'"
depends=$(field Depends)
for d in fonts-liberation2 fonts-dejavu-core libsdl2-2.0-0 libfreetype6 libfontconfig1 libsqlite3-0 libspeechd2 libc6; do
  [[ ", $depends," == *", $d"[\ ,]* ]] && ok "depends on $d" || fail "Depends lacks $d: $depends"
done
[ "$(field Recommends)" = "speech-dispatcher, speech-dispatcher-espeak-ng" ] &&
  ok "recommends the speech service and its voice" || fail "Recommends is '$(field Recommends)'"
lines=$(field Description | wc -l)
[ "$lines" -ge 4 ] && ok "a description of $lines lines" || fail "the description has only $lines lines"

# --- the extracted files ----------------------------------------------------------
root="$work/root"
dpkg -x "$deb" "$root"
if out=$(desktop-file-validate "$root/usr/share/applications/net.zindle.drawpoker.desktop" 2>&1) && [ -z "$out" ]; then
  ok "desktop-file-validate finds nothing"
else
  fail "desktop-file-validate: $out"
fi
if out=$(appstreamcli validate --no-net "$root/usr/share/metainfo/net.zindle.drawpoker.metainfo.xml" 2>&1); then
  ok "appstreamcli validate passes"
else
  fail "appstreamcli validate: $out"
fi
if out=$(appstreamcli validate-tree --no-net "$root/usr" 2>&1); then ok "appstreamcli validate-tree passes"; else
  fail "appstreamcli validate-tree: $out"
fi
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/net.zindle.drawpoker.metainfo.xml" &&
  ok "the metainfo names the MIT licence" || fail "the metainfo's project_license is not MIT"
newest_release=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/net.zindle.drawpoker.metainfo.xml" |
  head -n 1 | sed 's/.*"\(.*\)"/\1/')
[ "$newest_release" = "$version" ] && ok "the metainfo's newest release is $version" ||
  fail "the metainfo's newest release is '$newest_release', the project is $version"

# The changelog: Debian's parser reads it, and its newest entry is this version, as CHANGELOG.md's is.
zcat "$root/usr/share/doc/drawpoker/changelog.gz" >"$work/changelog"
parsed=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1) || parsed="unreadable: $parsed"
[ "$parsed" = "$version" ] && ok "changelog.gz parses, newest entry $version" || fail "changelog.gz: $parsed"
md_version=$(sed -n 's/^## \[\([0-9.]*\)\].*/\1/p' "$source_dir/CHANGELOG.md" | head -n 1)
[ "$md_version" = "$version" ] && ok "CHANGELOG.md's newest release is $version" ||
  fail "CHANGELOG.md's newest release is '$md_version', the project is $version"
grep -q '^License: MIT$' "$root/usr/share/doc/drawpoker/copyright" && ok "the copyright file names MIT" ||
  fail "the copyright file has no 'License: MIT'"

# The manual page renders without a warning and names this version.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/drawpoker.6.gz" 2>&1 >"$work/man.txt") || true
[ -z "$man_warnings" ] && ok "the manual page renders cleanly" || fail "man --warnings: $man_warnings"
grep -q "drawpoker $version" "$work/man.txt" && ok "the manual page names version $version" ||
  fail "the manual page does not name version $version"

# The options the manual page documents are the ones --help lists.
if out=$("$here/same_options.sh" "$root/usr/share/man/man6/drawpoker.6.gz" "$root/usr/games/drawpoker" 2>&1); then
  echo "$out"
else
  fail "$out"
fi

# --- the extracted program starts under Xvfb and deals ----------------------------
# shellcheck source=../e2e/xvfb.sh
source "$source_dir/tests/e2e/xvfb.sh"
start_xvfb "$work" 1280 1024 || { fail "Xvfb did not start"; exit 1; }
HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
  "$root/usr/games/drawpoker" >"$work/game.out" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "^ZINDLE'S DRAW POKER$" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.05
done
dealt=""
if [ -n "$window" ]; then
  for _ in $(seq 60); do
    seen=$(import -window "$window" -depth 8 ppm:- 2>/dev/null | "$probe" 2>/dev/null) || seen=""
    [[ "$seen" == *"user=FFFFF"* ]] && { dealt=$seen; break; }
    sleep 0.1
  done
fi
if [ -n "$dealt" ]; then ok "the packaged program opened the table and dealt ($dealt)"; else
  fail "the packaged program did not deal (window '${window}'): $(cat "$work/game.out")"
fi

[ "$failures" = 0 ] || { echo "$failures checks failed" >&2; exit 1; }
echo "package: all checks passed"
