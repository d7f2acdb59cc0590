#!/usr/bin/env bash
# The sanitizer check's run of tests under a load (run_tests_under_load, scripts/common.sh) on
# a folder of stand-in tests: its status is the tests' whether the load ends before them or
# after; it fails where a test fails or where CTest finds fewer of the programs named; no load
# outlives it, not even where it is killed; and the caller's trap stays.
# Its folder lies in the build folder given (under_load.sh <build folder>), where a run cut off
# leaves it for the next to clear.
source "$(dirname "$0")/../../scripts/common.sh"
set +e
BUILD="$1/Testing/tests_under_load"
rm -rf "$BUILD" && mkdir -p "$BUILD" || exit 1
trap 'rm -rf "$BUILD"' EXIT
cat >"$BUILD/CTestTestfile.cmake" <<'TESTS'
add_test(quick true)
add_test(slow sleep 1)
add_test(other true)
add_test(failing false)
TESTS

failed=0
# expect <status: 0 or "fails"> <what> <load> <programs...>
expect() {
  local want="$1" what="$2" load="$3"
  shift 3
  SANITIZER_LOAD="$load" run_tests_under_load "$@" >"$BUILD/out" 2>&1
  local got=$?
  if { [ "$want" = 0 ] && [ "$got" -ne 0 ]; } || { [ "$want" != 0 ] && [ "$got" -eq 0 ]; }; then
    echo "FAULT: $what: status $got"
    cat "$BUILD/out"
    failed=1
  fi
  if [ -n "${LOAD_PID:-}" ] && kill -0 "$LOAD_PID" 2>/dev/null; then
    echo "FAULT: $what: the load outlived the tests"
    failed=1
  fi
}

expect 0 "a load that ends before the tests" "true" quick slow other
expect 0 "a load that lasts longer than the tests" "sleep 4242" quick slow other
expect fails "a test that fails" "sleep 4242" quick failing other
expect fails "a program CTest does not find" "sleep 4242" quick slow renamed
grep -q "CTest finds 2 of the 3 test programs" "$BUILD/out" ||
  { echo "FAULT: no word of the program CTest does not find"; failed=1; }

# the caller's trap of its end stays (this script's own, which removes its folder)
trap -p EXIT | grep -q 'rm -rf' || { echo "FAULT: the caller's trap of its end is gone"; failed=1; }

# killed, the check takes its load along. It runs in a process group of its own, which the
# end of this script ends whole (the CTest it started and that CTest's stand-in test, which
# outlive a runner killed so), and it is handed no descriptor of this script's caller's.
group_pids() { pgrep -g "$check" "$@" 2>/dev/null; }
load_pids() { group_pids -x -f 'sleep 4343.5'; } # (the load's, in the check's group alone)
cat >>"$BUILD/CTestTestfile.cmake" <<'TESTS'
add_test(long sleep 4242)
TESTS
BUILD_DIR="$BUILD" SANITIZER_LOAD="sleep 4343.5" setsid bash -c '
  for fd in /proc/$$/fd/*; do fd=${fd##*/}; [ "$fd" -gt 2 ] && eval "exec $fd>&-"; done
  source "$0"; run_tests_under_load long' "$(dirname "$0")/../../scripts/common.sh" \
  >"$BUILD/out" 2>&1 &
check=$!
end_group() { kill -9 -- "-$check" 2>/dev/null; }
trap 'end_group; rm -rf "$BUILD"' EXIT
while [ -z "$(load_pids)" ] && kill -0 "$check" 2>/dev/null; do sleep 0.1; done
if [ -z "$(load_pids)" ]; then
  echo "FAULT: the check under a load that is killed ran no load"
  cat "$BUILD/out"
  failed=1
fi
kill -9 "$check"
wait "$check" 2>/dev/null
while [ -n "$(load_pids)" ]; do sleep 0.1; done # (CTest's time-out binds, where it stays)
end_group # (the CTest it ran and its stand-in test stay, as ones killed with their runner)
exit "$failed"
