#!/usr/bin/env bash
# Makes the pictures of README.md and docs/ anew (after a window changed): builds the picture
# program, which runs the program's own windows, and starts it on a virtual X server (Xvfb) with
# the fixed data sets of tests/data/bilder/, German locale, fixed clock. Needs xvfb and xauth
# (scripts/setup.sh installs them) and a build (./run.sh, ./test.sh or scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/build.ninja ] || bash scripts/setup.sh
cmake --build build --target tarvolin_bilder
# The German date and number formats whatever the caller's locale; de_DE.UTF-8 is made by setup.sh.
env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  build/scripts/bilder/tarvolin_bilder docs/bilder tests/data/bilder/beispiel.tvn tests/data/bilder/vergleich_b.tvn \
  tests/data/strecke/fenster_runden.csv
du -ch docs/bilder/*.png | tail -n 1
