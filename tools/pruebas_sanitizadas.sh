#!/usr/bin/env bash
# Builds the programs and every test with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, warnings as errors, and runs the tests (windows offscreen): any report fails
# the run. Each test program runs as one process.
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
source "$RAIZ/tools/entorno.sh"
instalar_faltantes
compilar "$RAIZ/build-san" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DNALVO_SANITIZE=ON -DNALVO_WERROR=ON -DNALVO_BENCH=OFF -DNALVO_TESTS_PER_PROGRAM=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# use_tls=0: LeakSanitizer crashes on the thread-local blocks of the Firebird engine plugin it
# loads at run time; the program keeps nothing in thread-local storage.
export LSAN_OPTIONS="suppressions=$RAIZ/tools/lsan.supp:print_suppressions=0:use_tls=0"
cd "$RAIZ/build-san"
ctest --output-on-failure -j "$(nproc)" --timeout 1200
