#!/usr/bin/env bash
# A test cut off leaves nothing in memory: runs the planted test program given (which starts a
# helper, makes a folder in memory, prints "helper <pid>" and "folder <path>", waits for a line
# and aborts). While it runs, the folder must be seen where it is (in the test's own /dev/shm,
# through /proc/<pid>/root, or where its path says); once the test is cut off, the helper must
# end with it, and no folder may stay in the machine's /dev/shm (one in the temporary folder on
# disk, where the test may not have a /dev/shm of its own, is removed here).
# Usage: cut_off_test.sh <planted test program>
coproc planted { exec "$@" 2>&1; }
out=""
helper="" folder=""
while IFS= read -r line <&"${planted[0]}"; do
  out+="$line"$'\n'
  case "$line" in
  "helper "*) helper="${line#helper }" ;;
  "folder "*) folder="${line#folder }" ;;
  *"memory"*) break ;;
  esac
done
echo -n "$out"
if [ -z "$helper" ] || [ -z "$folder" ]; then
  echo "FAULT: the planted test said no helper or no folder"
  exit 1
fi
test_pid="$planted_PID"
if [ ! -d "$folder" ] && [ ! -d "/proc/$test_pid/root$folder" ]; then
  echo "FAULT: the folder $folder cannot be seen while its test runs"
  exit 1
fi
echo go >&"${planted[1]}"
cat <&"${planted[0]}"
wait "$test_pid" 2>/dev/null
runs() { [ -e "/proc/$1" ] && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
# (the system kills the helper as its test goes; CTest's time-out binds, where it never does)
while runs "$helper"; do sleep 0.1; done
if [ -e "$folder" ]; then
  if [[ "$(realpath -m "$folder")" == /dev/shm/* ]]; then
    echo "FAULT: the folder $folder outlived its test in memory"
    rm -rf "$folder"
    exit 1
  fi
  rm -rf "$folder"
  echo "the helper $helper went with its test; the folder stayed on disk, and is removed"
  exit 0
fi
echo "the helper $helper and the folder $folder went with their test"
