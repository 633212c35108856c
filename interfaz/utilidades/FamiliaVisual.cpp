/*
 * Finds an element family by its keyword in a fixed table of member-function pointers, so that
 * callers can treat the three families with the same code. The pointers are bound to no
 * controller; the caller applies them to one.
 */
#include "interfaz/utilidades/FamiliaVisual.h"

#include "interfaz/ControlGUI.h"
#include "logica/utilidades/NalvoError.h"

const TFamiliaVisual& FamiliaVisual(const std::string& Tipo) {
    using G = TControlGUI;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TFamiliaVisual familias[] = {
        {"NODO", "Nodos", &G::GetNodoProp, &G::SetNodoProp, &G::GetEtiquetaNodos, &G::SetEtiquetaNodos,
         &G::GetColoresNodos, &G::SetColoresNodos, &G::GetMostrarEscalaNodos, &G::SetMostrarEscalaNodos,
         &G::GetMostrarIdNodos, &G::SetMostrarIdNodos},
        {"EMBALSE", "Embalses", &G::GetEmbalseProp, &G::SetEmbalseProp, &G::GetEtiquetaEmbalses,
         &G::SetEtiquetaEmbalses, &G::GetColoresEmbalses, &G::SetColoresEmbalses, &G::GetMostrarEscalaEmbalses,
         &G::SetMostrarEscalaEmbalses, &G::GetMostrarIdEmbalses, &G::SetMostrarIdEmbalses},
        {"TUBO", "Tubos", &G::GetTuboProp, &G::SetTuboProp, &G::GetEtiquetaTubos, &G::SetEtiquetaTubos,
         &G::GetColoresTubos, &G::SetColoresTubos, &G::GetMostrarEscalaTubos, &G::SetMostrarEscalaTubos,
         &G::GetMostrarIdTubos, &G::SetMostrarIdTubos},
    };
    // The match is exact, case included: "nodo" finds nothing and throws.
    for (const TFamiliaVisual& f : familias)
        if (Tipo == f.tipo) return f;
    throw NalvoError("No existe la familia " + Tipo);
}
