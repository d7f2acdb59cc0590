#!/usr/bin/env bash
# The sanitizer check's run of tests under a load (run_tests_under_load, scripts/common.sh) on
# a folder of stand-in tests: its status is the tests' whether the load ends before them or
# after; it fails where a test fails or where CTest finds fewer of the programs named; no load
# outlives it, not even where it is killed; and the caller's trap stays.
source "$(dirname "$0")/../../scripts/common.sh"
set +e
BUILD="$(mktemp -d)"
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

# killed, the check takes its load along
load_pids() { # the processes of the load "sleep 4343.5" that run (the dead are gone)
  local p
  for p in /proc/[0-9]*; do
    { [ "$(tr '\0' ' ' <"$p/cmdline")" = "sleep 4343.5 " ] && ! grep -q '^State:.*Z' "$p/status" &&
      echo "${p#/proc/}"; } 2>/dev/null
  done
}
cat >>"$BUILD/CTestTestfile.cmake" <<'TESTS'
add_test(long sleep 4242)
TESTS
BUILD_DIR="$BUILD" SANITIZER_LOAD="sleep 4343.5" \
  bash -c 'source "$0"; run_tests_under_load long' "$(dirname "$0")/../../scripts/common.sh" \
  >"$BUILD/out" 2>&1 &
check=$!
while [ -z "$(load_pids)" ] && kill -0 "$check" 2>/dev/null; do sleep 0.1; done
if [ -z "$(load_pids)" ]; then
  echo "FAULT: the check under a load that is killed ran no load"
  cat "$BUILD/out"
  failed=1
fi
kill -9 "$check"
wait "$check" 2>/dev/null
while [ -n "$(load_pids)" ]; do sleep 0.1; done # (CTest's time-out binds, where it stays)
for p in /proc/[0-9]*; do # (the stand-in test it ran stays, as one killed with its runner)
  { [ "$(tr '\0' ' ' <"$p/cmdline")" = "sleep 4242 " ] && kill "${p#/proc/}"; } 2>/dev/null
done
exit "$failed"
