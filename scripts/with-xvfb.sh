#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb), so that the program meets the
# pointer's Enter and Leave and real modal boxes as on a desktop; the long
# random-input passes run through it. Without Xvfb the command runs as it
# stands (offscreen). The screen is desktop-sized; the user's own display is
# never used, so no window pops up and the pointer stays where it is.
#   scripts/with-xvfb.sh build/bin/robustness_long_tests --gtest_filter='*RandomInput.*/FeaturesProjectiles'
set -u
if ! command -v Xvfb >/dev/null 2>&1 || [ "${VELMORA_NO_XVFB:-0}" = 1 ]; then
  exec "$@"
fi
dir=$(mktemp -d)
mkfifo "$dir/display"
# -displayfd: Xvfb picks a free display itself and writes its number once it
# accepts clients, so runs side by side never race for one.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
number=""
read -r -t 20 number <"$dir/display" || true
rm -rf "$dir"
if [ -z "$number" ]; then
  kill "$xvfb" 2>/dev/null
  echo "with-xvfb: Xvfb did not start; running offscreen" >&2
  exec "$@"
fi
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $status
