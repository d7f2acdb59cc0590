#!/usr/bin/env bash
# Every test program of the build folder given starts from another folder than its own (here
# the file system's root): it finds its build from its own path, whatever its constants ask of
# it as the program starts. Each only lists its test functions.
build="${1:?usage: started_elsewhere.sh <build folder>}"
cd / || exit 1
failed=0
count=0
while IFS= read -r -d '' program; do
  count=$((count + 1))
  if ! out="$(QT_QPA_PLATFORM=offscreen "$program" -functions 2>&1)"; then
    echo "FAULT: ${program#"$build"/} does not start from /:"
    echo "$out" | tail -3
    failed=1
  fi
done < <(find "$build/tests" -type f -name 'tst_*' -perm -u+x -print0)
[ "$count" -gt 0 ] || { echo "FAULT: no test program in $build/tests"; failed=1; }
exit "$failed"
