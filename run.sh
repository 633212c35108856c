#!/usr/bin/env bash
# Installs what is missing, builds and starts Nalvo (arguments are passed on).
RAIZ="$(cd "$(dirname "$0")" && pwd)"
source "$RAIZ/tools/entorno.sh"
instalar_faltantes
compilar "$RAIZ/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
programa="${NALVO_PROGRAMA:-nalvo}"
if [ ! -x "$RAIZ/build/bin/$programa" ]; then
  echo "$programa is not built yet."
  exit 1
fi
exec "$RAIZ/build/bin/$programa" "$@"
