#!/usr/bin/env bash
# A test cut off leaves nothing: runs the planted test program given (which starts a helper,
# makes a folder in memory, prints "helper <pid>" and "folder <path>", and aborts) and passes
# only where the helper ends with it and the folder is gone from the machine's memory; skips
# (77), the helper checked, where the test may not have a /dev/shm of its own.
# Usage: cut_off_test.sh <planted test program>
out="$("$@" 2>&1)"
echo "$out"
helper="$(sed -n 's/^helper \([0-9]*\)$/\1/p' <<<"$out")"
folder="$(sed -n 's/^folder //p' <<<"$out")"
if [ -z "$helper" ] || [ -z "$folder" ]; then
  echo "FAULT: the planted test said no helper or no folder"
  exit 1
fi
runs() { [ -e "/proc/$1" ] && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
# (the system kills the helper as its test goes; CTest's time-out binds, where it never does)
while runs "$helper"; do sleep 0.1; done
if grep -qx "no memory of its own" <<<"$out"; then # (a chroot, a user without the right)
  rm -rf "$folder"
  echo "the helper $helper went with its test; the folder stays where a test may not mount"
  exit 77
fi
if [ -e "$folder" ]; then
  echo "FAULT: the folder $folder outlived its test"
  rm -rf "$folder"
  exit 1
fi
echo "the helper $helper and the folder $folder went with their test"
