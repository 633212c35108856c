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
# Nalvo needs "Tanque.bmp" in the folder it runs in: without one here it runs in build/bin/,
# where the build puts it, with the arguments that name files made absolute.
if [ "$programa" = nalvo ] && [ ! -f Tanque.bmp ]; then
  argumentos=()
  for a in "$@"; do
    if [ -e "$a" ]; then argumentos+=("$(realpath "$a")"); else argumentos+=("$a"); fi
  done
  cd "$RAIZ/build/bin"
  set -- "${argumentos[@]+"${argumentos[@]}"}"
fi
exec "$RAIZ/build/bin/$programa" "$@"
