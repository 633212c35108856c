/*
 * Answers the element search from fixed tables and from the network data held by the GUI
 * controller. Kinds, shapes and colours are matched by exact name, and the name lists for the
 * marker are built from the same tables that resolve them. Positions come either from an element's
 * own X and Y or, for links, from a middle vertex or the end junctions.
 */
#include "interfaz/dialogos/LocalizadorElementos.h"

#include <algorithm>
#include <utility>

#include "interfaz/ControlGUI.h"
#include "logica/utilidades/NalvoError.h"

namespace {

struct TColorNombrado {
    const char* nombre;
    TColor color;
};

constexpr TColorNombrado kColores[] = {
    {"Azul", ColorRGB(0, 0, 255)},     {"Amarillo", ColorRGB(255, 255, 0)}, {"Rojo", ColorRGB(255, 0, 0)},
    {"Verde", ColorRGB(0, 255, 0)},    {"Naranja", ColorRGB(255, 127, 0)},  {"Violeta", ColorRGB(127, 0, 127)},
    {"Cyan", ColorRGB(0, 255, 255)},   {"Negro", ColorRGB(0, 0, 0)},
};

struct TFormaNombrada {
    const char* nombre;
    int codigo;
};

// The order here is the order in which the shapes are offered; each code travels with its name, so
// rows can be moved without changing what a name means.
constexpr TFormaNombrada kFormas[] = {{"Circulo", 1}, {"Rectangulo", 0}, {"Triangulo", 2}, {"Estrella", 6}};

using TListaDeTipo = TListaIDs (TControlGUI::*)();

// Each kind is paired with the controller method that lists its IDs, so a new kind needs an entry
// here as well as in TiposBuscador; without it ListaIDsTipo throws.
const std::pair<const char*, TListaDeTipo> kListas[] = {
    {"NODO", &TControlGUI::GetListaNodos},           {"TUBO", &TControlGUI::GetListaTubos},
    {"EMBALSE", &TControlGUI::GetListaIDEmbalses},   {"VALVULA", &TControlGUI::GetListaIDValvulas},
    {"BOMBA", &TControlGUI::GetListaIDBombas},       {"VERTICE", &TControlGUI::GetListaIDVertices},
    {"TANQUE", &TControlGUI::GetListaIDTanques},
};

TPosicionMapa PosicionUnion(TControlGUI& Gui, const std::string& ID) {
    return {Gui.GetValorVariable("UNION", "X", ID), Gui.GetValorVariable("UNION", "Y", ID)};
}

TPosicionMapa PuntoMedio(TControlGUI& Gui, const std::string& ID) {
    // Ends at (10, 20) and (30, 60) give (20, 40). The values are already in display units, so no
    // conversion follows.
    const TPosicionMapa a = PosicionUnion(Gui, Gui.GetNodoInicial(ID)), b = PosicionUnion(Gui, Gui.GetNodoFinal(ID));
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The middle vertex comes as stored (SI): it goes to the display unit of the junctions' X and Y.
TPosicionMapa PosicionEnlace(TControlGUI& Gui, const std::string& ID) {
    // With no vertices there is no central one to ask for, hence the test before the two calls
    // below.
    if (!Gui.TieneVertices(ID)) return PuntoMedio(Gui, ID);
    return {Gui.ConvertirAUnidadActual("UNION", "X", Gui.GetXVerticeCentral(ID)),
            Gui.ConvertirAUnidadActual("UNION", "Y", Gui.GetYVerticeCentral(ID))};
}

}  // namespace

const std::vector<std::string>& TiposBuscador() {
    // "TANQUE" appears twice but has one entry in kListas, so both choices give the same IDs.
    static const std::vector<std::string> tipos = {"TUBO", "NODO", "EMBALSE", "TANQUE",
                                                   "BOMBA", "VALVULA", "VERTICE", "TANQUE"};
    return tipos;
}

const std::vector<std::string>& FormasMarcador() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> formas = [] {
        std::vector<std::string> v;
        for (const auto& f : kFormas) v.push_back(f.nombre);
        return v;
    }();
    return formas;
}

const std::vector<std::string>& ColoresMarcador() {
    static const std::vector<std::string> colores = [] {
        std::vector<std::string> v;
        for (const auto& c : kColores) v.push_back(c.nombre);
        return v;
    }();
    return colores;
}

int CodigoFormaMarcador(const std::string& Nombre) {
    const auto* f = std::find_if(std::begin(kFormas), std::end(kFormas), [&](const auto& f) { return Nombre == f.nombre; });
    return f == std::end(kFormas) ? 1 : f->codigo;
}

TColor ColorMarcador(const std::string& Nombre) {
    const auto* c = std::find_if(std::begin(kColores), std::end(kColores), [&](const auto& c) { return Nombre == c.nombre; });
    return c == std::end(kColores) ? ColorRGB(0, 0, 255) : c->color;
}

TListaIDs ListaIDsTipo(TControlGUI& Gui, const std::string& Tipo) {
    for (const auto& [tipo, lista] : kListas)
        if (Tipo == tipo) return (Gui.*lista)();
    throw NalvoError("El tipo " + Tipo + " no es válido");
}

TPosicionMapa PosicionElemento(TControlGUI& Gui, const std::string& Tipo, const std::string& ID) {
    if (Tipo == "TUBO" || Tipo == "VALVULA") return PosicionEnlace(Gui, ID);
    // Pumps skip the vertex test that pipes and valves go through.
    if (Tipo == "BOMBA") return PuntoMedio(Gui, ID);
    // The kind itself names the variable's owner here; an unknown kind is not refused by this
    // function but passed on to GetValorVariable.
    return {Gui.GetValorVariable(Tipo, "X", ID), Gui.GetValorVariable(Tipo, "Y", ID)};
}
