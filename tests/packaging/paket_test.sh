#!/usr/bin/env bash
# The Debian package: built by cpack from the finished build, its files and dependencies checked,
# its desktop entry validated, and the installed program started headless from a read-only
# install prefix. Arguments: build folder, source folder.
set -euo pipefail
build=$(realpath "$1")
quelle=$(realpath "$2")
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fehler "cpack"; }
pakete=("$tmp"/cpack/tarvolin_2.2_*.deb)
[ ${#pakete[@]} -eq 1 ] && [ -f "${pakete[0]}" ] || fehler "kein Paket tarvolin_2.2_*.deb: $(ls "$tmp/cpack")"
paket=${pakete[0]}
echo "Paket: $(basename "$paket")"

# Exactly the program, its desktop entry, its icon and its data set type.
inhalt=$(dpkg-deb -c "$paket")
dateien=$(awk '$1 !~ /^d/ {print $6}' <<<"$inhalt" | sort)
erwartet=$(printf '%s\n' ./usr/bin/tarvolin ./usr/share/applications/tarvolin.desktop \
  ./usr/share/icons/hicolor/scalable/apps/tarvolin.svg ./usr/share/mime/packages/tarvolin.xml | sort)
[ "$dateien" = "$erwartet" ] || fehler "Dateien im Paket:"$'\n'"$dateien"
grep -q '^-rwxr-xr-x .* ./usr/bin/tarvolin$' <<<"$inhalt" || fehler "Programm nicht ausführbar"

[ "$(dpkg-deb -f "$paket" Package)" = tarvolin ] || fehler "Paketname"
[ "$(dpkg-deb -f "$paket" Version)" = 2.2 ] || fehler "Version"
abhaengig=$(dpkg-deb -f "$paket" Depends)
for noetig in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6printsupport6 libc6 libstdc++6; do
  grep -qF -e ", $noetig " -e ", $noetig," <<<", $abhaengig," || fehler "Depends ohne $noetig: $abhaengig"
done

wurzel="$tmp/wurzel"
dpkg-deb -x "$paket" "$wurzel"
eintrag="$wurzel/usr/share/applications/tarvolin.desktop"
desktop-file-validate "$eintrag" || fehler "desktop-file-validate"
for zeile in 'Name=Tarvolin' 'Exec=tarvolin %f' 'Icon=tarvolin' 'Categories=Utility;Calculator;' 'Type=Application' \
  'MimeType=application/x-tarvolin-tvn;'; do
  grep -qxF "$zeile" "$eintrag" || fehler "Eintrag ohne $zeile"
done
grep -q '^Comment=.*Motorr' "$eintrag" || fehler "Eintrag ohne deutschen Kommentar"
cmp -s "$wurzel/usr/share/icons/hicolor/scalable/apps/tarvolin.svg" "$quelle/packaging/tarvolin.svg" || fehler "Symbol"

# The data set type, installed into a scratch XDG_DATA_HOME as the package's triggers would: a .tvn
# file is a Tarvolin data set (comment in English and German, the program's icon), and Tarvolin
# opens it.
typ="$wurzel/usr/share/mime/packages/tarvolin.xml"
xmllint --noout "$typ" || fehler "MIME-Typ: kein gültiges XML"
grep -q '<comment>Tarvolin data set</comment>' "$typ" || fehler "MIME-Typ ohne englischen Kommentar"
grep -q '<comment xml:lang="de">Tarvolin-Datensatz</comment>' "$typ" || fehler "MIME-Typ ohne deutschen Kommentar"
daten="$tmp/daten"
mkdir -p "$daten/mime/packages" "$daten/applications"
cp "$typ" "$daten/mime/packages/"
cp "$eintrag" "$daten/applications/"
update-mime-database "$daten/mime" || fehler "update-mime-database"
update-desktop-database "$daten/applications" || fehler "update-desktop-database"
grep -qxF 'application/x-tarvolin-tvn:tarvolin' "$daten/mime/icons" || fehler "MIME-Typ ohne das Programmsymbol"
cp "$quelle/tests/data/datensatz/beispiel.tvn" "$tmp/werte.tvn"
# The desktop's own lookup (GIO, as GNOME and most file managers use it) by the file's name.
gefunden=$(env -u XDG_DATA_DIRS XDG_DATA_HOME="$daten" XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$tmp/werte.tvn")
[ "$gefunden" = application/x-tarvolin-tvn ] || fehler "xdg-mime query filetype: $gefunden"
standard=$(env -u XDG_DATA_DIRS XDG_DATA_HOME="$daten" xdg-mime query default application/x-tarvolin-tvn)
[ "$standard" = tarvolin.desktop ] || fehler "xdg-mime query default: $standard"
echo "MIME-Typ: $gefunden -> $standard"

# Started from a prefix nobody may write to, without a display, under a decimal-point locale.
chmod -R a-w "$wurzel"
programm="$wurzel/usr/bin/tarvolin"
bibliotheken=$(ldd "$programm")
! grep -q 'not found' <<<"$bibliotheken" || fehler "fehlende Bibliotheken: $(grep 'not found' <<<"$bibliotheken")"
mkdir -p "$tmp/heim" "$tmp/laufzeit" && chmod 700 "$tmp/laufzeit"
set +e
env -i PATH=/usr/bin:/bin HOME="$tmp/heim" XDG_RUNTIME_DIR="$tmp/laufzeit" LANG=en_US.UTF-8 QT_QPA_PLATFORM=offscreen \
  timeout -s TERM 3 "$programm" >"$tmp/aus.txt" 2>"$tmp/fehler.txt"
ende=$?
set -e
# 124: still running when the time was up, the main window waiting for the user.
[ $ende -eq 124 ] || { cat "$tmp/fehler.txt"; fehler "das installierte Programm endete mit $ende"; }
if grep -v 'propagateSizeHints' "$tmp/fehler.txt" | grep -q .; then
  cat "$tmp/fehler.txt"
  fehler "Meldungen auf der Fehlerausgabe"
fi
echo "Paket in Ordnung"
