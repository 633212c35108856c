#include "logica/utilidades/UtilidadesArchivos.h"

namespace UtilidadesArchivos {

std::string GetDirectorio(std::string_view Ruta) {
    // A final separator ends the last piece rather than opening an empty one.
    std::string_view resto = Ruta;
    if (!resto.empty() && (resto.back() == '\\' || resto.back() == '/')) resto.remove_suffix(1);
    const auto ultimo = resto.find_last_of("\\/");
    if (ultimo == std::string_view::npos) return "";
    return std::string(Ruta.substr(0, ultimo + 1));
}

}  // namespace UtilidadesArchivos
