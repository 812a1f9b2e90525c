#!/usr/bin/env bash
# package_test.sh: builds the Debian package from a Release build and checks it
# as a player's system would get it: lintian finds no error and no warning,
# the package holds exactly the expected files, its control fields (the
# dependencies dpkg-shlibdeps computes, the libraries loaded by name) and
# documents are right, and the program extracted from it starts under Xvfb
# and deals.
# Usage: package_test.sh BUILD_DIR TABLE_PROBE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
probe=$2
# shellcheck source=../e2e/xvfb.sh
source "$source_dir/tests/e2e/xvfb.sh"
e2e_workspace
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
root="$work/root"
dpkg -x "$deb" "$root"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = games ] && ok "section games" || fail "Section is '$(field Section)'"
[ "$(field Version)" = "$version" ] && ok "version $version" || fail "Version is '$(field Version)'"
depends=$(field Depends)
recommends=$(field Recommends)
suggests=$(field Suggests)
# names_with_version FIELD PACKAGE: whether the field names the package at a least version; names: at all.
names_with_version() { [[ ", $1," == *", $2 (>= "[0-9]*")"[,\ ]* ]]; }
names() { [[ ", $1," == *", $2"[\ ,]* ]]; }
for d in fonts-liberation2 fonts-dejavu-core; do
  names "$depends" "$d" && ok "depends on $d" || fail "Depends lacks $d: $depends"
done
# The package of the library file a soname is found as, from the system's loader cache. dpkg
# knows a file by the path its package ships it at, which /usr's merge may hide (/lib is /usr/lib).
package_of() {
  local file real candidate package
  file=$(ldconfig -p | awk -v s="$1" '$1 == s && /x86-64/ {print $NF; exit}')
  [ -n "$file" ] || return 1
  real=$(realpath "$file")
  for candidate in "$file" "$real" "/usr${file#/usr}" "${file#/usr}" "/usr${real#/usr}" "${real#/usr}"; do
    package=$(dpkg -S "$candidate" 2>/dev/null | sed -n '1s/:.*//p') || true
    [ -n "$package" ] && { echo "$package"; return 0; }
  done
  return 1
}
packaged=$root/usr/games/drawpoker
# What dpkg-shlibdeps makes of the packaged binary is in Depends exactly, versions included.
mkdir -p "$work/shlibdeps/debian"
printf 'Source: drawpoker\n\nPackage: drawpoker\nArchitecture: any\n' >"$work/shlibdeps/debian/control"
computed=$(cd "$work/shlibdeps" && dpkg-shlibdeps -O "$packaged" 2>"$work/shlibdeps.err" | sed -n 's/^shlibs:Depends=//p')
if [ -z "$computed" ]; then fail "dpkg-shlibdeps computed nothing: $(cat "$work/shlibdeps.err")"; else
  IFS=',' read -ra computed_entries <<<"$computed"
  for entry in "${computed_entries[@]}"; do
    entry=${entry# }
    [[ ", $depends," == *", $entry,"* ]] && ok "depends on $entry, as dpkg-shlibdeps computes" ||
      fail "Depends lacks '$entry', which dpkg-shlibdeps computes: $depends"
  done
fi
# Every library the binary is linked with is depended on, by its package.
while read -r soname; do
  package=$(package_of "$soname") || { fail "no package holds $soname"; continue; }
  names "$depends" "$package" && ok "$soname: depends on $package" ||
    fail "the binary links $soname, but Depends does not name $package: $depends"
done < <(readelf -d "$packaged" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
# A library loaded by name (its soname is in the program, it is not linked) is in the field for
# its use, at a least version: SQLite is needed, libspeechd only for speech.
for late in "libsqlite3.so.0 Depends" "libspeechd.so.2 Recommends"; do
  soname=${late% *}
  wanted=${late#* }
  readelf -d "$packaged" | grep -q "(NEEDED).*\[$soname\]" && continue
  grep -qaF "$soname" "$packaged" || continue
  package=$(package_of "$soname") || { fail "no package holds $soname"; continue; }
  value=$(field "$wanted")
  names_with_version "$value" "$package" && ok "$soname, loaded by name: $wanted $package at a least version" ||
    fail "the program loads $soname by name, but $wanted names no version of $package: '$value'"
done
# Unless the build links it, libspeechd is no dependency: speech is for some players.
if readelf -d "$packaged" | grep -q '(NEEDED).*\[libspeechd'; then :
elif names "$depends" libspeechd2; then fail "Depends names libspeechd2, which only speech loads"
else ok "libspeechd2 is not a dependency"; fi
for s in speech-dispatcher speech-dispatcher-espeak-ng; do
  names "$suggests" "$s" && ok "suggests $s" || fail "Suggests lacks $s: '$suggests'"
  if names "$depends, $recommends" "$s"; then fail "$s is more than suggested: Depends '$depends', Recommends '$recommends'"; fi
done
lines=$(field Description | wc -l)
[ "$lines" -ge 4 ] && ok "a description of $lines lines" || fail "the description has only $lines lines"

# --- the extracted files ----------------------------------------------------------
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
# Each entry newer than the one below it, also for releases made on the same day.
stamps=$(dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 2>/dev/null | sed -n 's/^Timestamp: //p')
if [ -n "$stamps" ] && [ "$stamps" = "$(sort -n -r -u <<<"$stamps")" ]; then
  ok "changelog.gz: each entry is newer than the one below it"
else
  fail "changelog.gz: entries not each newer than the next: $(tr '\n' ' ' <<<"$stamps")"
fi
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
start_xvfb "$work" 1280 1024 || { fail "Xvfb did not start"; exit 1; }
HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
  "$root/usr/games/drawpoker" --scale 1 >"$work/game.out" 2>&1 &  # the probe reads the table at its own size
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
