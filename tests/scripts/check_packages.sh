#!/usr/bin/env bash
# The set-up scripts' package list: every name is a real Debian package, one that is installed
# or that apt can install under exactly that name (a virtual name is never reported installed,
# so apt-get would run at every start; a misspelled one cannot be installed at all), and where
# everything is present the package check calls no apt at all.
# Names given as arguments are checked in place of the list (the no-apt check is left out).
source "$(dirname "$0")/../../scripts/common.sh"
command -v dpkg-query >/dev/null && command -v apt-cache >/dev/null || exit 77

# The version apt would install for exactly this name; empty when there is none. apt-cache
# reads a name it does not know as a pattern and may print other packages: only the block
# headed by the name itself counts.
candidate() {
  apt-cache policy "$1" 2>/dev/null | awk -v head="$1:" '
    /^[^ ]/ { here = ($0 == head) }
    here && $1 == "Candidate:" && $2 != "(none)" { print $2 }'
}

installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

names=("$@")
((${#names[@]})) || names=("${PACKAGES[@]}")

failed=0
for p in "${names[@]}"; do
  # A Debian package name: lower-case letters, digits, "+", "-" and "." (no pattern).
  if ! [[ "$p" =~ ^[a-z0-9][a-z0-9+.-]+$ ]] || { ! installed "$p" && [ -z "$(candidate "$p")" ]; }; then
    echo "not an installable package: $p"
    failed=1
  fi
done
(($#)) && exit "$failed"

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
