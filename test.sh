#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
RAIZ="$(cd "$(dirname "$0")" && pwd)"
source "$RAIZ/tools/entorno.sh"
instalar_faltantes
compilar "$RAIZ/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$RAIZ/build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
