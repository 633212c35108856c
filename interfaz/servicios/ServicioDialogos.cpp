/*
 * Turns a filter string into structures and those into Qt name filters, and supplies the default
 * way of choosing several files. PartirFiltro cuts at '|' first and then cuts each pattern part at
 * ';'. FiltroQt takes one of the resulting filters at a time.
 */
#include "interfaz/servicios/ServicioDialogos.h"

namespace {

// Trims spaces only; tabs and line breaks stay.
std::string SinBlancos(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return "";
    const auto fin = texto.find_last_not_of(' ');
    return texto.substr(inicio, fin - inicio + 1);
}

// Empty parts are kept, so "a||b" gives three; dropping them would shift descriptions onto
// patterns.
std::vector<std::string> Partir(const std::string& texto, char separador) {
    std::vector<std::string> partes;
    std::string::size_type inicio = 0;
    for (;;) {
        const auto fin = texto.find(separador, inicio);
        partes.push_back(texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
        if (fin == std::string::npos) return partes;
        inicio = fin + 1;
    }
}

}  // namespace

std::vector<TFiltroArchivo> PartirFiltro(const std::string& filtro) {
    std::vector<TFiltroArchivo> filtros;
    if (filtro.empty()) return filtros;
    const std::vector<std::string> partes = Partir(filtro, '|');
    for (std::size_t i = 0; i < partes.size(); i += 2) {
        // A closing "|" leaves an empty description with no patterns: no filter.
        if (i + 1 == partes.size() && SinBlancos(partes[i]).empty()) break;
        TFiltroArchivo f{SinBlancos(partes[i]), {}};
        const std::string patrones = i + 1 < partes.size() ? partes[i + 1] : "*";
        for (const std::string& p : Partir(patrones, ';'))
            if (!SinBlancos(p).empty()) f.patrones.push_back(SinBlancos(p));
        // A pattern part holding only blanks and ';' ends up here, so no filter leaves without a
        // pattern.
        if (f.patrones.empty()) f.patrones.push_back("*");
        filtros.push_back(f);
    }
    return filtros;
}

std::string FiltroQt(const TFiltroArchivo& filtro) {
    std::string patrones;
    for (const std::string& p : filtro.patrones) patrones += (patrones.empty() ? "" : " ") + p;
    const std::string entreParentesis = "(" + patrones + ")";
    if (filtro.descripcion.ends_with(entreParentesis)) return filtro.descripcion;
    return filtro.descripcion + " " + entreParentesis;
}

std::optional<TArchivosElegidos> IServicioDialogos::AbrirArchivos(const TPeticionArchivo& peticion) {
    // This call is virtual, so a service that overrides only AbrirArchivo still answers here.
    const std::optional<TArchivoElegido> elegido = AbrirArchivo(peticion);
    if (!elegido) return std::nullopt;
    return TArchivosElegidos{{elegido->ruta}, elegido->indiceFiltro};
}
