# Shared by run.sh and test.sh: installs what is missing and builds.
set -euo pipefail

PAQUETES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libsqlite3-dev firebird3.0-server-core libfbclient2
  firebird-dev firebird3.0-utils libeigen3-dev xvfb xauth fonts-dejavu-core qt6-translations-l10n)

instalar_faltantes() {
  local faltan=()
  for p in "${PAQUETES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
  done
  if [ ${#faltan[@]} -gt 0 ]; then
    echo "Installing: ${faltan[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
  fi
}

compilar() {
  local dir="$1"; shift
  # Unity batches of 8 files cut the compile time of the CI on small machines.
  cmake -S "$RAIZ" -B "$dir" -G Ninja -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 "$@"
  cmake --build "$dir" -j "$(nproc)"
}
