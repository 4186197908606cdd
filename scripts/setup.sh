#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks (and the packages named as arguments), then
# configures and builds Tarvolin in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# fonts-liberation2: the print face; libqt6svg6: the test that holds the icon pictures to the SVG; dpkg-dev, desktop-file-utils
# and lintian: building and checking the Debian package.
pakete=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libqt6svg6 fonts-liberation2 libgtest-dev libgmock-dev
        libbenchmark-dev poppler-utils dpkg-dev desktop-file-utils lintian "$@")
fehlend=()
for paket in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$paket")
done
if ((${#fehlend[@]})); then
  echo "Installing: ${fehlend[*]}"
  als_root=()
  if [ "$(id -u)" -ne 0 ]; then als_root=(sudo); fi
  "${als_root[@]}" apt-get update -qq
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
