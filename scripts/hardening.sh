#!/usr/bin/env bash
# Hardening run: the whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (stopping at the first report, leaks included), then every libFuzzer target of fuzz/ (clang) for
# a fixed time. Fails on any failed test, sanitizer report or fuzz finding; the findings' inputs
# stay in build-fuzz/funde/. FUZZ_SEKUNDEN sets the time per target (default 20, which keeps the CI run under 20 minutes on two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
anfang=$(date +%s)
fuzz_sekunden=${FUZZ_SEKUNDEN:-20}
kerne=$(nproc)

# The usual set-up (packages, normal build) with what only this run needs: clang and its runtimes.
bash scripts/setup.sh clang libclang-rt-14-dev

cmake_gemeinsam=(-G Ninja)
if command -v ccache >/dev/null; then cmake_gemeinsam+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
for symbolizer in "$(command -v llvm-symbolizer || true)" /usr/lib/llvm-*/bin/llvm-symbolizer; do
  if [ -x "$symbolizer" ]; then export ASAN_SYMBOLIZER_PATH="$symbolizer"; break; fi
done
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# 1. The test suite under the sanitizers (no benchmarks), with the compiler of the normal build.
echo "== Sanitizer-Testlauf (ASan + UBSan)"
# Each test program runs whole (in shards), not once per test: every test still runs, without a
# sanitized Qt start for each of them.
# Line tables (-g1) are all the reports need.
cmake -S . -B build-san "${cmake_gemeinsam[@]}" -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTARVOLIN_SANITIZE=ON -DTARVOLIN_BENCH=OFF -DTARVOLIN_TESTS_JE_PROGRAMM=ON >/dev/null
cmake --build build-san -j "$kerne"
san_log=build-san/hardening-ctest.log
san_ok=1
# The package test checks the installed files, which the sanitizers do not change; the normal run has it.
QT_QPA_PLATFORM=offscreen ctest --test-dir build-san -V -j "$kerne" -E '^paket$' >"$san_log" 2>&1 || san_ok=0
grep -E '^[0-9]+/[0-9]+ Test|tests passed|tests failed' "$san_log" || true
if [ "$san_ok" != 1 ]; then
  grep -E '\[  FAILED  \]|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error|Failure$' "$san_log" | head -n 60 || true
  echo "(ganzes Protokoll: $san_log)"
fi
san_tests=$(grep -oE '\[  PASSED  \] [0-9]+ test' "$san_log" | awk '{s += $4} END {print s + 0}')
san_zeile="$(grep -E 'tests passed|tests failed' "$san_log" | tail -n1 || true); $san_tests Einzeltests bestanden"
san_ende=$(date +%s)

# 2. Every fuzz target for the same fixed time, as many at once as there are cores.
echo "== Fuzzing, ${fuzz_sekunden} s je Ziel"
cmake -S . -B build-fuzz "${cmake_gemeinsam[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DTARVOLIN_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$kerne"
mkdir -p build-fuzz/korpus build-fuzz/funde build-fuzz/logs
# Fake stacks for use-after-return would cost two thirds of the runs here.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
fuzzen() {
  local name=$1 programm=$2 saat=$3 schalter=$4 rc=0
  mkdir -p "build-fuzz/korpus/$name"
  # shellcheck disable=SC2086  # seed folders and flags are lists
  "$programm" "build-fuzz/korpus/$name" $saat $schalter -max_total_time="$fuzz_sekunden" -timeout=25 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/funde/$name-" \
    >"build-fuzz/logs/$name.log" 2>&1 || rc=$?
  echo "$rc" >"build-fuzz/logs/$name.rc"
}
namen=()
while IFS='|' read -r name programm saat schalter; do
  [ -n "$name" ] || continue
  namen+=("$name")
  rm -f "build-fuzz/logs/$name.rc"
  fuzzen "$name" "$programm" "$saat" "$schalter" &
  while (($(jobs -rp | wc -l) >= kerne)); do wait -n || true; done
done <build-fuzz/fuzz_ziele.txt
wait

# 3. Summary.
fuzz_ok=1
echo
echo "== Ergebnis"
echo "Sanitizer-Testlauf: $([ "$san_ok" = 1 ] && echo bestanden || echo FEHLGESCHLAGEN) (${san_zeile:-keine Testzeile}), $((san_ende - anfang)) s"
for name in "${namen[@]}"; do
  log="build-fuzz/logs/$name.log"
  laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  tempo=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n1)
  rc=$(cat "build-fuzz/logs/$name.rc" 2>/dev/null || echo "?")
  if [ "$rc" = 0 ]; then
    befund="kein Befund"
  else
    fuzz_ok=0
    befund="BEFUND (Exit $rc): $(grep -m1 -E 'Eigenschaft verletzt|ERROR: |runtime error' "$log" || echo 'siehe Log'); Log $log"
  fi
  # every target should explore: below 1000 runs a second it is named (no failure: the machine may be busy)
  langsam=""
  case "$tempo" in '' | *[!0-9]*) ;; *) [ "$tempo" -ge 1000 ] || langsam=" (unter 1000 Läufe/s)" ;; esac
  printf 'Fuzz %-11s %10s Läufe %7s Läufe/s%s  %s\n' "$name" "${laeufe:-?}" "${tempo:-?}" "$langsam" "$befund"
done
echo "Gesamtzeit: $(($(date +%s) - anfang)) s"
[ "$san_ok" = 1 ] && [ "$fuzz_ok" = 1 ]
