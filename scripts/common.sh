# Shared by the scripts (run, test, odr-check, sanitizer-check, measure-ci) and the tests of
# the set-up: the packages, installing what is missing, the build, and the runs of tests under
# a load.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"

# Debian packages the program and its tests need. Only real packages: a virtual one (such as
# libqt6serialport6-dev) is never reported installed and would be fetched on every run.
PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qtkeychain-qt6-dev
  libgl-dev fonts-dejavu-core socat clang-format poppler-utils
  xvfb openbox x11-utils ccache e2fsprogs stress-ng procps
)

# Prints the listed packages that are not installed, one a line.
missing_packages() {
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

ensure_packages() {
  local missing
  mapfile -t missing < <(missing_packages)
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# The compiler cache, where it is installed: a build of another checkout of the same sources
# (CI's fresh clone) takes what an earlier one compiled, since paths below the checkout count
# relative to it.
# Sets CACHE_ARGS, the configuration's words for it.
compiler_cache() {
  CACHE_ARGS=()
  command -v ccache >/dev/null || return 0
  # a cache folder it can write, or no cache (a home-less environment builds without one)
  local dir="${CCACHE_DIR:-${XDG_CACHE_HOME:-${HOME:-}/.cache}/ccache}"
  [ -n "${CCACHE_DIR:-}${XDG_CACHE_HOME:-}${HOME:-}" ] && mkdir -p "$dir" 2>/dev/null && [ -w "$dir" ] ||
    return 0
  export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=true
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
  CACHE_ARGS=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}

# A build folder set up for another checkout (this one was moved, renamed or copied after a
# build) is set up again: CMake refuses a cache made for other folders. What was compiled stays
# in the compiler cache, which serves the new folder's build.
forget_other_checkout() {
  local cache="$BUILD/CMakeCache.txt" source made_in
  [ -f "$cache" ] || return 0
  source="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")"
  made_in="$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")"
  [ "$(realpath -m "$source")" = "$(realpath -m "$ROOT")" ] &&
    [ "$(realpath -m "$made_in")" = "$(realpath -m "$BUILD")" ] && return 0
  echo "The build folder $BUILD was set up for $source: setting it up for $ROOT"
  rm -rf "$cache" "$BUILD/CMakeFiles"
}

# Configures the build folder and builds the targets given, or every target (the tests too).
build() {
  forget_other_checkout
  compiler_cache
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    "${CACHE_ARGS[@]}" >/dev/null
  cmake --build "$BUILD" -j "$(nproc)" ${1:+--target "$@"}
}

# The one-definition-rule check: every object of the libraries linked into one program with
# link-time optimisation, where GCC reports a type defined twice with different layouts. It
# takes the objects the build made (compiling them first where needed) and adds a link of about
# a minute, so scripts/odr-check runs it (CI does, after scripts/test), not scripts/test.
odr_check() {
  build qurel_odr_check
}

# Runs the test programs named (CTest's tests in $BUILD) while a load keeps every core busy
# beside them ($SANITIZER_LOAD, a command; default stress-ng on every core), as on a slow and
# busy machine. Fails where a test fails, and where CTest does not find every one of them (a
# renamed program would otherwise pass unseen). The load lasts as long as the tests, and the
# status is the tests' own, however the load ends. The load ends with the caller too, however
# it ends (killed, it takes the load along: the system kills the load as its parent goes), and
# the caller's own traps stay as they were.
run_tests_under_load() {
  local regex listed status=0
  regex="^($(IFS='|'; echo "$*"))\$"
  listed="$(ctest --test-dir "$BUILD" -N -R "$regex" | sed -n 's/^Total Tests: //p')"
  if [ "${listed:-0}" -ne "$#" ]; then
    echo "CTest finds ${listed:-0} of the $# test programs: $*" >&2
    return 1
  fi
  setpriv --pdeathsig KILL -- bash -c "exec ${SANITIZER_LOAD:-stress-ng --cpu $(nproc) --quiet}" &
  LOAD_PID=$!
  ctest --test-dir "$BUILD" --output-on-failure -R "$regex" || status=$?
  kill "$LOAD_PID" 2>/dev/null || true
  wait "$LOAD_PID" 2>/dev/null || true
  return "$status"
}
