/*
 * Turns the warnings of one step into report lines. LineasInforme tests each kind in a fixed order
 * and appends a line per finding; a small helper adds the common prefix, and the time text is
 * formatted once and shared by the lines that carry it.
 */
#include "toolkit/InformeAvisos.h"

#include <cstdio>

namespace nalvoend {

namespace {

constexpr std::size_t kMaxNodosListados = 10;

const char* TipoValvula(TTipoLinea tipo)
{
    switch (tipo) {
    case TTipoLinea::PRV: return "PRV";
    case TTipoLinea::PSV: return "PSV";
    case TTipoLinea::FCV: return "FCV";
    default: return "Valve";
    }
}

}  // namespace

std::string HoraInforme(long segundos)
{
    char texto[32];
    // For example, 90061 seconds print as 25:01:01.
    std::snprintf(texto, sizeof texto, "%ld:%02ld:%02ld", segundos / 3600, segundos % 3600 / 60, segundos % 60);
    return texto;
}

std::vector<std::string> LineasInforme(const TAvisosPaso& avisos, const TProyecto& proyecto, long tiempo)
{
    const std::string hora = HoraInforme(tiempo);
    const std::string a = " at " + hora + " hrs";
    std::vector<std::string> lineas;
    auto aviso = [&lineas](const std::string& texto) { lineas.push_back("  WARNING: " + texto); };
    if (avisos.inestable) aviso("Maximum trials exceeded" + a + ". System may be unstable.");
    if (avisos.presionNegativa) aviso("Negative pressures" + a + ".");
    // With 13 disconnected nodes the first ten get a line each and the next warning counts the
    // other 3; with exactly ten there is no count line.
    for (std::size_t n = 0; n < avisos.desconectados.size() && n < kMaxNodosListados; ++n) {
        aviso("Node " + proyecto.nodos[avisos.desconectados[n]].id + " disconnected" + a);
    }
    if (avisos.desconectados.size() > kMaxNodosListados) {
        aviso(std::to_string(avisos.desconectados.size() - kMaxNodosListados) + " additional nodes disconnected" + a);
    }
    // 0 is a valid link index, so only a negative value means that no link was found.
    if (avisos.lineaCorte >= 0) aviso("System disconnected because of Link " + proyecto.lineas[avisos.lineaCorte].id);
    for (int k : avisos.valvulas) {
        const TLinea& l = proyecto.lineas[k];
        const char* falta = l.tipo == TTipoLinea::FCV ? "flow" : "pressure";
        aviso(std::string(TipoValvula(l.tipo)) + " " + l.id + " open but cannot deliver " + falta + a + ".");
    }
    for (const auto& [k, excedida] : avisos.bombas) {
        const char* estado = excedida ? " open but exceeds maximum flow" : " closed because cannot deliver head";
        aviso("Pump " + proyecto.lineas[k].id + estado + a + ".");
    }
    if (avisos.desequilibrio) aviso("System unbalanced" + a + ".");
    // The closing blank line is added only after some warning, so a quiet step returns an empty
    // list.
    if (!lineas.empty()) lineas.emplace_back("   ");
    return lineas;
}

}  // namespace nalvoend
