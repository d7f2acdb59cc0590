#!/usr/bin/env bash
# Runs a test on a display of its own with a window manager (Xvfb and openbox, 1024x768), where
# windows are framed and placed after they are shown, as on a user's desktop. The set-up scripts
# install both.
#   with_window_manager.sh <test> [arguments...]
set -uo pipefail
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/test, which installs it" >&2; exit 1; }
done
dir=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it takes clients. It keeps running as
# its clients come and go (-noreset): by default the server resets when its last client leaves,
# and a look below that leaves before openbox has connected would take openbox's display away.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
pids+=($!)
for _ in $(seq 300); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || { echo "Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"

# openbox is up once it names itself on the root window.
openbox --sm-disable >"$dir/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
  { echo "openbox did not start:" >&2; cat "$dir/openbox.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir" "$@"
