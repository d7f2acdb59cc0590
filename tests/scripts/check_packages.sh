#!/usr/bin/env bash
# The set-up scripts' package list: every name is a real Debian package (a virtual name is
# never reported installed, so apt-get would run at every start), and where everything is
# present the package check calls no apt at all.
source "$(dirname "$0")/../../scripts/common.sh"
command -v dpkg-query >/dev/null && command -v apt-cache >/dev/null || exit 77

failed=0
for p in "${PACKAGES[@]}"; do
  if apt-cache policy "$p" 2>/dev/null | grep -q "Candidate: (none)" &&
    ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    echo "not an installable package: $p"
    failed=1
  fi
done

missing="$(missing_packages)"
if [ -z "$missing" ]; then
  fakes="$(mktemp -d)"
  trap 'rm -rf "$fakes"' EXIT
  for tool in apt-get sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$fakes" >"$fakes/$tool"
    chmod +x "$fakes/$tool"
  done
  PATH="$fakes:$PATH" ensure_packages
  if [ -s "$fakes/calls" ]; then
    echo "apt was called with every package present:"
    cat "$fakes/calls"
    failed=1
  fi
else
  echo "not installed here (the no-apt check is left out): $missing"
fi
exit "$failed"
