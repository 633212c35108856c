/*
 * Places bare file names under one folder whose owner is a function-local static, so every call
 * shares the same path.
 */
#include "pelmar2b/CarpetaTrabajo.h"

#include "logica/utilidades/UtilidadesArchivos.h"

namespace pelmar2b {

const std::filesystem::path& CarpetaTrabajo() {
    static const TCarpetaProceso carpeta("pelmar2b");
    return carpeta.Ruta();
}

std::filesystem::path RutaTrabajo(const std::filesystem::path& nombre) {
    return nombre.has_parent_path() ? nombre : CarpetaTrabajo() / nombre;
}

}  // namespace pelmar2b
