#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
RAIZ="$(cd "$(dirname "$0")" && pwd)"
source "$RAIZ/tools/entorno.sh"
instalar_faltantes
# Reference engine for the toolkit's differential tests (a test tool only; skipped when unavailable).
if [ -x "$RAIZ/tests/toolkit/oraculo/instalar.sh" ]; then
  "$RAIZ/tests/toolkit/oraculo/instalar.sh" || echo "Reference engine not installed: its tests are skipped."
fi
compilar "$RAIZ/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$RAIZ/build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
