#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks (and the packages named as arguments), then
# configures and builds Tarvolin in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# fonts-liberation2: the print face; libqt6svg6: the test that holds the icon pictures to the SVG; dpkg-dev, desktop-file-utils
# and lintian: building and checking the Debian package. qt6-svg-dev: the chart exported as SVG. xdg-utils,
# shared-mime-info, libglib2.0-bin (gio), libxml2-utils (xmllint): the package test resolves the data set type.
# xvfb, xauth: scripts/bilder.sh. libgeographiclib-dev: a test holds the lap's plane coordinates to its LocalCartesian;
# python3: the lap's independent check. appstream: the package test validates the AppStream metadata.
# locales: the regional tests run under de_DE, en_US and zh_CN, made below. python3-markdown (markdown_py): the user
# guide, written in Markdown, is built into the HTML page the program opens and the package installs.
pakete=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libqt6svg6 fonts-liberation2 libgtest-dev libgmock-dev
        libbenchmark-dev poppler-utils dpkg-dev desktop-file-utils lintian qt6-svg-dev xdg-utils shared-mime-info
        libglib2.0-bin libxml2-utils locales xvfb xauth libgeographiclib-dev python3 appstream python3-markdown "$@")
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

# The locales the regional tests run under, made once (the C library reads them at run time).
for lokal in de_DE en_US zh_CN; do
  if ! locale -a 2>/dev/null | grep -qix "$lokal.utf-\?8"; then
    als_root=()
    if [ "$(id -u)" -ne 0 ]; then als_root=(sudo); fi
    "${als_root[@]}" localedef -i "$lokal" -c -f UTF-8 "$lokal.UTF-8"
  fi
done

# Line tables are all a backtrace needs; full debug information costs a third of the compile time.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  >/dev/null
cmake --build build -j "$(nproc)"
