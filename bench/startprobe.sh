#!/usr/bin/env bash
# Start-up and quit of Tarvolin against a bare Qt window with a menu, in turn under Xvfb:
# medians of time to the first mapped window, time from "&Beenden" to the end, CPU and peak RSS.
#   bench/startprobe.sh [RUNDEN]     (after a build in build/; needs xvfb, xauth, xdotool)
set -euo pipefail
cd "$(dirname "$0")/.."
runden="${1:-15}"
for werkzeug in xvfb-run xdotool; do
  command -v "$werkzeug" >/dev/null || { echo "Fehlt: $werkzeug (apt-get install xvfb xauth xdotool)" >&2; exit 2; }
done
cmake --build build --target tarvolin leerfenster startprobe >/dev/null
# A folder of its own: the program keeps its settings file beside the executable.
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
cp build/tarvolin build/bench/leerfenster "$ordner/"
unset QT_QPA_PLATFORM
xvfb-run -a -s '-screen 0 1024x768x24' build/bench/startprobe "$runden" "$ordner/tarvolin" "$ordner/leerfenster"
