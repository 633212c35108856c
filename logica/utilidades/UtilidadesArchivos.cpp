/*
 * Splits the folder off a path by text alone, without touching the disk, and manages a temporary
 * folder tied to an object's lifetime.
 */
#include "logica/utilidades/UtilidadesArchivos.h"

#include <stdlib.h>
#include <unistd.h>

#include <system_error>

#include "logica/utilidades/NalvoError.h"

namespace UtilidadesArchivos {

std::string GetDirectorio(std::string_view Ruta) {
    // A final separator ends the last piece rather than opening an empty one.
    std::string_view resto = Ruta;
    // "C:\a\" therefore gives "C:\", and "/" alone gives an empty result.
    if (!resto.empty() && (resto.back() == '\\' || resto.back() == '/')) resto.remove_suffix(1);
    const auto ultimo = resto.find_last_of("\\/");
    if (ultimo == std::string_view::npos) return "";
    return std::string(Ruta.substr(0, ultimo + 1));
}

}  // namespace UtilidadesArchivos

TCarpetaProceso::TCarpetaProceso(std::string_view Prefijo) {
    const std::string nombre = std::string(Prefijo) + "-" + std::to_string(::getpid()) + "-XXXXXX";
    std::string plantilla = (std::filesystem::temp_directory_path() / nombre).string();
    // mkdtemp writes the unique part over the X's in place, so the path is stored only afterwards.
    if (::mkdtemp(plantilla.data()) == nullptr) throw NalvoError("No se pudo crear la carpeta de trabajo " + plantilla);
    ruta_ = plantilla;
}

TCarpetaProceso::~TCarpetaProceso() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
}
