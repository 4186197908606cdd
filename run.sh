#!/usr/bin/env bash
# Sets up what is missing, builds and starts Tarvolin.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "Tarvolin braucht eine grafische Anzeige: DISPLAY ist nicht gesetzt (gebaut ist es: build/tarvolin)." >&2
  exit 1
fi
exec ./build/tarvolin
