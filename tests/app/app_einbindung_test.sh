#!/usr/bin/env bash
# The windows meet the main window through src/fenster/ only: outside src/app/ no file includes
# anything from src/app/, except the main window's own handler files (those defining TForm1::
# methods), which live in their subsystem's folder.
set -euo pipefail
quellen="$1/src"
fehler=0
while IFS= read -r datei; do
  if ! grep -q 'TForm1::' "$datei"; then
    echo "includes from src/app/ without being one of the main window's handler files: ${datei#"$quellen"/}"
    grep -nE '#include "(app/[^"]*|ui_tform1\.h)"' "$datei" | sed 's/^/  /'
    fehler=1
  fi
done < <(grep -rlE '#include "(app/[^"]*|ui_tform1\.h)"' "$quellen" --include='*.cpp' --include='*.h' |
         grep -v "^$quellen/app/")
exit "$fehler"
