#!/usr/bin/env bash
# Tool windows see the main window only through app/hauptfenster.h: outside src/app/ only the
# main window's own handler files (those defining TForm1:: methods) include its class or layout.
set -euo pipefail
quellen="$1/src"
fehler=0
while IFS= read -r datei; do
  if ! grep -q 'TForm1::' "$datei"; then
    echo "includes the main window without being one of its handler files: ${datei#"$quellen"/}"
    fehler=1
  fi
done < <(grep -rlE '#include "(app/tform1\.h|ui_tform1\.h)"' "$quellen" --include='*.cpp' --include='*.h' |
         grep -v "^$quellen/app/")
exit "$fehler"
