#!/usr/bin/env bash
# The Debian package: built by cpack from the finished build, its files and dependencies checked,
# lintian without errors or warnings, the program built with Debian's hardening flags, its desktop
# entry validated, and the installed program started headless from a read-only install prefix, by
# root (its settings go to the user's folder, not beside the executable) and under a file size
# limit of 0. Arguments: build folder, source folder.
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

# Exactly the program, its desktop entry, its icon as SVG and PNG, the mark of an installed
# program, the manual page, changelog and copyright, and the data set type.
inhalt=$(dpkg-deb -c "$paket")
dateien=$(awk '$1 !~ /^d/ {print $6}' <<<"$inhalt" | sort)
erwartet=$(printf '%s\n' ./usr/bin/tarvolin ./usr/share/applications/tarvolin.desktop \
  ./usr/share/icons/hicolor/scalable/apps/tarvolin.svg ./usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64}/apps/tarvolin.png \
  ./usr/share/tarvolin/installiert ./usr/share/man/man1/tarvolin.1.gz \
  ./usr/share/doc/tarvolin/changelog.gz ./usr/share/doc/tarvolin/copyright \
  ./usr/share/mime/packages/tarvolin.xml ./usr/share/metainfo/de.tarvolin.tarvolin.metainfo.xml \
  ./usr/share/doc/tarvolin/anleitung.html $(cd "$quelle/docs" && printf './usr/share/doc/tarvolin/%s\n' bilder/*.png) | sort)
[ "$dateien" = "$erwartet" ] || fehler "Dateien im Paket:"$'\n'"$dateien"
grep -q '^-rwxr-xr-x .* ./usr/bin/tarvolin$' <<<"$inhalt" || fehler "Programm nicht ausführbar"

[ "$(dpkg-deb -f "$paket" Package)" = tarvolin ] || fehler "Paketname"
[ "$(dpkg-deb -f "$paket" Version)" = 2.2 ] || fehler "Version"
abhaengig=$(dpkg-deb -f "$paket" Depends)
for noetig in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6printsupport6 libc6 libstdc++6; do
  grep -qF -e ", $noetig " -e ", $noetig," <<<", $abhaengig," || fehler "Depends ohne $noetig: $abhaengig"
done

# Debian's checks of a package: no error, no warning.
lintian --fail-on error,warning --tag-display-limit 0 "$paket" >"$tmp/lintian.txt" 2>&1 || {
  cat "$tmp/lintian.txt"
  fehler "lintian"
}
if grep -E '^[EW]: ' "$tmp/lintian.txt"; then fehler "lintian meldet Fehler oder Warnungen"; fi

wurzel="$tmp/wurzel"
dpkg-deb -x "$paket" "$wurzel"

# Hardening, read from the program as packaged: position-independent, relocations read-only and
# bound at start, stack protector; and from the commands that built it: _FORTIFY_SOURCE=2.
programm="$wurzel/usr/bin/tarvolin"
readelf -hW "$programm" | grep -q 'Type: *DYN' || fehler "Programm nicht positionsunabhängig"
dynamisch=$(readelf -dW "$programm")
grep -Eq 'FLAGS_1.*PIE' <<<"$dynamisch" || fehler "Programm ohne PIE"
grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamisch" || fehler "Programm ohne BIND_NOW (-z now)"
readelf -lW "$programm" | grep -q GNU_RELRO || fehler "Programm ohne RELRO (-z relro)"
symbole=$(readelf --dyn-syms -W "$programm")
grep -q ' __stack_chk_fail' <<<"$symbole" || fehler "Programm ohne Stack-Schutz"
# Checked libc calls appear in the program only where the compiler can bound a buffer, so the
# compile commands that built it count: every one optimised, with _FORTIFY_SOURCE=2 and the stack
# protector, and the link with relro and now.
befehle=$(ninja -C "$build" -t commands tarvolin)
uebersetzt=$(grep -E -- ' -c [^ ]+\.cpp' <<<"$befehle" || true)
[ -n "$uebersetzt" ] || fehler "keine Übersetzungsbefehle für das Programm"
flaggen=(-fstack-protector-strong)
# A Debug build (as the sanitizer run makes) is not optimised, and the checks need optimisation.
bauart=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$bauart" = Debug ] || flaggen+=(-D_FORTIFY_SOURCE=2 '-O[1-3s]')
# Control-flow and stack-clash protection wherever the compiler that built it has them.
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
for flagge in -fcf-protection -fstack-clash-protection; do
  if echo 'int main() { return 0; }' | "$compiler" "$flagge" -Werror -x c++ -c - -o /dev/null 2>/dev/null; then
    flaggen+=("$flagge")
  fi
done
for flagge in "${flaggen[@]}"; do
  ohne=$(grep -Ev -- " $flagge( |$)" <<<"$uebersetzt" || true)
  [ -z "$ohne" ] || fehler "ohne $flagge übersetzt: $(head -c 300 <<<"$ohne")"
done
grep -E -- ' -o [^ ]*tarvolin( |$)' <<<"$befehle" | grep -q -- '-Wl,-z,relro,-z,now' || fehler "ohne -z relro,-z now gebunden"
eintrag="$wurzel/usr/share/applications/tarvolin.desktop"
desktop-file-validate "$eintrag" || fehler "desktop-file-validate"
# The AppStream data as software centres read it, without fetching the screenshots.
appstreamcli validate --no-net --pedantic "$wurzel/usr/share/metainfo/de.tarvolin.tarvolin.metainfo.xml" ||
  fehler "appstreamcli validate"
grep -q '<launchable type="desktop-id">tarvolin.desktop</launchable>' \
  "$wurzel/usr/share/metainfo/de.tarvolin.tarvolin.metainfo.xml" || fehler "AppStream ohne Desktop-Eintrag"
# The guide as the HTML page the build made from the Markdown, its pictures beside it.
anleitung="$wurzel/usr/share/doc/tarvolin/anleitung.html"
cmp -s "$anleitung" "$build/anleitung/anleitung.html" || fehler "Anleitung"
grep -q '<meta charset="utf-8">' "$anleitung" || fehler "Anleitung ohne Zeichensatz"
grep -q '<title>Tarvolin – kurze Anleitung</title>' "$anleitung" || fehler "Anleitung ohne Titel"
grep -q '<img [^>]*src="bilder/hauptfenster.png"' "$anleitung" || fehler "Anleitung ohne Bilder"
! grep -q '^# \|!\[' "$anleitung" || fehler "Anleitung enthält Markdown"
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
bibliotheken=$(ldd "$programm")
! grep -q 'not found' <<<"$bibliotheken" || fehler "fehlende Bibliotheken: $(grep 'not found' <<<"$bibliotheken")"
mkdir -p "$tmp/heim" "$tmp/laufzeit" && chmod 700 "$tmp/laufzeit"
# starten <name> [ulimit -f]: runs the installed program for 3 seconds; 124 is the time running out
# while the main window waits for the user.
starten() {
  local name=$1 grenze=${2:-unlimited} ende
  set +e
  (ulimit -f "$grenze"
   exec env -i PATH=/usr/bin:/bin HOME="$tmp/heim" XDG_RUNTIME_DIR="$tmp/laufzeit" LANG=en_US.UTF-8 \
     QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$programm") >"$tmp/aus.txt" 2>"$tmp/fehler.txt"
  ende=$?
  set -e
  [ $ende -eq 124 ] || { cat "$tmp/fehler.txt"; fehler "das installierte Programm ($name) endete mit $ende"; }
  if grep -v 'propagateSizeHints' "$tmp/fehler.txt" | grep -q .; then
    cat "$tmp/fehler.txt"
    fehler "Meldungen auf der Fehlerausgabe ($name)"
  fi
}
starten "ohne Grenze"
# A file size limit of 0 bytes (ulimit -f 0) makes writes fail; it must not end the program.
starten "ulimit -f 0" 0

# Run by root, who may write the executable's folder: the program still counts as installed and
# keeps its files in the user's folder, never beside the executable.
if [ "$(id -u)" -eq 0 ]; then
  chmod u+w "$wurzel/usr/bin"
  starten "als root"
  [ -d "$tmp/heim/.config/Tarvolin" ] || fehler "kein Ordner ~/.config/Tarvolin für root"
  neben=$(ls -A "$wurzel/usr/bin")
  [ "$neben" = tarvolin ] || fehler "Dateien neben dem installierten Programm: $neben"
fi
echo "Paket in Ordnung"
