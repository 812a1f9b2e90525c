#!/usr/bin/env bash
# check-tidy.sh: runs clang-tidy (the checks are in .clang-tidy) over every C++ source of the tree
# and fails on any finding. It reads the compile database of the tidy preset, which it configures
# (nothing is built), so it sees every target with clang's own flags, the fuzzers included.
# Usage: scripts/check-tidy.sh [FILE...]   (default every source; JOBS sets the parallel runs)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
tidy=${CLANG_TIDY:-clang-tidy}

cmake --preset tidy >/dev/null
database=build/tidy/compile_commands.json
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' | sort -u)
fi
# A source that no target compiles has no flags to be checked with: name it rather than guess.
unbuilt=()
for f in "${files[@]}"; do
  grep -q "\"file\": \"$PWD/$f\"" "$database" || unbuilt+=("$f")
done
if [ ${#unbuilt[@]} -gt 0 ]; then
  echo "These sources are in no target of the build, so clang-tidy cannot check them:" >&2
  printf '  %s\n' "${unbuilt[@]}" >&2
  exit 1
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" "$tidy" --quiet -p build/tidy >"$out" 2>&1 || status=$?
# A header's finding shows up once for every source that includes it: report each once.
findings=$(grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error): ' "$out" | sed -e "s|^$PWD/||" -e 's|[^/]*/\.\./||g' -e 's/,-warnings-as-errors\]$/]/' |
  sort -u || true)
if [ $status -ne 0 ] || [ -n "$findings" ]; then
  if [ -n "$findings" ]; then
    echo "$findings" >&2
    echo "clang-tidy: $(echo "$findings" | wc -l) finding(s); the checks are in .clang-tidy" >&2
  else
    grep -v -E '^[0-9]+ (warning|error)s? (and [0-9]+ (warning|error)s? )?generated\.$' "$out" >&2 || true
    echo "clang-tidy failed (exit status $status)" >&2
  fi
  exit 1
fi
echo "tidy: ${#files[@]} sources clean"
