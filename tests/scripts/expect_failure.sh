#!/usr/bin/env bash
# Runs a check on planted faults: passes only when the check fails and its output names every
# planted fault (each pattern, an extended regular expression, matches some line) and nothing
# that is fine (no "!pattern" matches). A check that skips (exit 77) skips this test too.
# Usage: expect_failure.sh <pattern>... [!<pattern>...] -- <command> [arguments...]
patterns=()
while (($#)) && [ "$1" != "--" ]; do
  patterns+=("$1")
  shift
done
shift || true
if ((!$#)); then
  echo "usage: expect_failure.sh <pattern>... -- <command> [arguments...]"
  exit 2
fi

out="$("$@" 2>&1)"
rc=$?
echo "$out"
[ "$rc" -eq 77 ] && exit 77
failed=0
if [ "$rc" -eq 0 ]; then
  echo "FAULT: the check passed its planted faults"
  failed=1
fi
for p in "${patterns[@]}"; do
  if [ "${p:0:1}" = "!" ]; then
    if grep -qE -- "${p:1}" <<<"$out"; then
      echo "FAULT: the check listed what is fine: ${p:1}"
      failed=1
    fi
  elif ! grep -qE -- "$p" <<<"$out"; then
    echo "FAULT: the check did not name the planted fault: $p"
    failed=1
  fi
done
exit "$failed"
