#!/usr/bin/env bash
# The windows meet through src/fenster/ only.
# 1. Outside src/app/ no file includes anything from src/app/, except the main window's own handler
#    files (those defining TForm1:: methods), which live in their subsystem's folder.
# 2. No window folder includes another window folder's header, nor the form generated from another
#    folder's .ui file. The main window's folders (app, gear, storage, print) count as one window;
#    the registry's definition src/app/fenster.cpp, which makes every window, is the one exception.
# 3. What lies below the windows (src/fenster/, src/platform/) includes no window folder's header.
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

fensterordner=(app gear storage print chain race tools compare finder fahrleistung strecke)
registry="app/fenster.cpp"
# The window a folder belongs to: the main window's parts share one name.
declare -A fenster_von=([app]=hauptfenster [gear]=hauptfenster [storage]=hauptfenster [print]=hauptfenster
                        [fenster]=darunter [platform]=darunter)
for ordner in "${fensterordner[@]}"; do fenster_von[$ordner]="${fenster_von[$ordner]:-$ordner}"; done
# The folder of each generated form: ui_<name>.h comes from <folder>/<name>.ui.
declare -A formordner
for ordner in "${fensterordner[@]}"; do
  for form in "$quellen/$ordner"/*.ui; do
    [[ -e "$form" ]] || continue
    name="${form##*/}"
    name="${name%.ui}"
    formordner["ui_$name.h"]="$ordner"
  done
done

for ordner in "${fensterordner[@]}" fenster platform; do
  [[ -d "$quellen/$ordner" ]] || continue
  while IFS= read -r datei; do
    relativ="${datei#"$quellen"/}"
    [[ "$relativ" == "$registry" ]] && continue
    while IFS=: read -r zeile text; do
      [[ "$text" =~ include[[:space:]]*\"([^\"]*)\" ]] || continue
      ziel="${BASH_REMATCH[1]}"
      if [[ "$ziel" == */* ]]; then
        zielordner="${ziel%%/*}"
        [[ -n "${fenster_von[$zielordner]:-}" && "${fenster_von[$zielordner]}" != darunter ]] || continue
      else
        zielordner="${formordner[$ziel]:-}"
        [[ -n "$zielordner" ]] || continue
      fi
      if [[ "${fenster_von[$zielordner]}" != "${fenster_von[$ordner]}" ]]; then
        echo "src/$relativ:$zeile: $ordner/ includes $ziel from window folder $zielordner/"
        fehler=1
      fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$datei" || true)
  done < <(find "$quellen/$ordner" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
done
exit "$fehler"
