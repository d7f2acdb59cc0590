#!/usr/bin/env bash
# A checkout moved or copied after a build still builds and runs.
#
#   moved_checkout.sh libraries <build folder>
#     The program and its libraries copied together into another folder load the copied
#     libraries, and no program or library of the build names a folder of the build to find
#     its libraries: each finds them relative to itself.
#   moved_checkout.sh scripts
#     scripts/run builds and starts a small project, and again once its checkout has moved
#     to another folder (the build folder set up for the old one).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

fail() {
  echo "$*"
  exit 1
}

# The temporary folder of the check, removed at its end.
scratch=""
trap '[ -z "$scratch" ] || rm -rf "$scratch"' EXIT

libraries() {
  local build="$1" copy out lines bad
  build="$(cd "$build" && pwd)"
  # in the build folder: on its file system, and never in the way of another check
  copy="$(mktemp -d "$build/moved.XXXXXX")" || fail "no folder for the copy"
  scratch="$copy"
  # (hard links where the file system takes them: the libraries are large)
  mkdir "$copy/bin" && cp "$build/bin/qurel-editor" "$copy/bin/" &&
    { cp -rl "$build/lib" "$copy/" 2>/dev/null || cp -r "$build/lib" "$copy/"; } ||
    fail "the program and its libraries could not be copied"
  # The dynamic loader lists what it loads, and runs nothing of the program.
  out="$(LD_TRACE_LOADED_OBJECTS=1 "$copy/bin/qurel-editor" 2>&1)" || fail "the loader failed: $out"
  lines="$(grep 'libqurel_' <<<"$out")"
  [ -n "$lines" ] || fail "the copied program loads none of the program's libraries: $out"
  bad=""
  while read -r name arrow path rest; do
    [ "$arrow" = "=>" ] && [ "$(realpath -m "$path")" = "$copy/lib/$name" ] || bad+="$name $arrow $path"$'\n'
  done <<<"$lines"
  [ -z "$bad" ] || fail "the copied program loads libraries from elsewhere:
$bad"

  command -v readelf >/dev/null || fail "readelf is missing"
  bad=""
  while IFS= read -r -d '' file; do
    local runpath
    runpath="$(readelf -d "$file" 2>/dev/null | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')"
    [[ "$runpath" == *"$build"* ]] && bad+="$file: $runpath"$'\n'
  done < <(find "$build/bin" "$build/lib" "$build/tests" "$build/src" "$build/doctools" \
    -path "$copy" -prune -o -type f -perm -u+x -print0 2>/dev/null)
  [ -z "$bad" ] || fail "programs that find their libraries by a folder of the build:
$bad"
  echo "the copied program loads the copied libraries; no program names the build's folder"
}

scripts() {
  local top first second out
  # A build set up by the scripts needs their packages; without them they would install.
  source "$root/scripts/common.sh"
  [ -z "$(missing_packages)" ] || {
    echo "packages missing here: the scripts would install them"
    exit 77
  }
  top="$(mktemp -d)" || fail "no temporary folder"
  scratch="$top"
  first="$top/first"
  second="$top/renamed"
  mkdir -p "$first/scripts"
  cp "$root/scripts/common.sh" "$root/scripts/run" "$first/scripts/"
  cat >"$first/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.21)
project(MovedCheckout LANGUAGES CXX)
add_executable(qurel-editor main.cpp)
set_target_properties(qurel-editor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
target_compile_definitions(qurel-editor PRIVATE "FOLDER=\"${PROJECT_SOURCE_DIR}\"")
add_custom_target(qurel_manual)
EOF
  printf '#include <cstdio>\nint main() { std::puts("started in " FOLDER); }\n' >"$first/main.cpp"
  out="$(env -u BUILD_DIR "$first/scripts/run" 2>&1)" || fail "scripts/run failed: $out"
  grep -q "^started in $first\$" <<<"$out" || fail "scripts/run did not start the program: $out"
  mv "$first" "$second" || fail "the checkout could not be moved"
  out="$(env -u BUILD_DIR "$second/scripts/run" 2>&1)" || fail "scripts/run in the moved checkout failed: $out"
  grep -q "^started in $second\$" <<<"$out" ||
    fail "scripts/run in the moved checkout did not start its own build: $out"
  echo "scripts/run builds and starts the program in a moved checkout"
}

case "${1:-}" in
libraries) libraries "${2:?the build folder}" ;;
scripts) scripts ;;
*) fail "usage: moved_checkout.sh libraries <build folder> | scripts" ;;
esac
