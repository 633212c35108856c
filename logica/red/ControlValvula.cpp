/*
 * Creates valves from a keyword through a table that pairs each keyword with an instance of one
 * template function. CrearValvula refuses equal union IDs, then scans the table for an exact match
 * and calls its maker. GetTipos exposes the same table, so the kinds a caller lists are the kinds
 * that can be created.
 */
#include "logica/red/ControlValvula.h"

#include "logica/red/Valvula.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// A constructor has no address, so this wrapper gives each valve class a function pointer of the
// common type.
template <class V>
TValvula* Crear(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double Posicion,
                double Z, double Diametro, double Longitud, double Rugosidad, double CoefMenores, TGrafo* Owner) {
    return new V(ID, UnionIni, UnionFin, Posicion, Z, Diametro, Longitud, Rugosidad, CoefMenores, Owner);
}

constexpr TControlValvula::TTipoValvula kTipos[] = {
    {"VRP", Crear<TValvulaReductoraPresion>},  {"VCC", Crear<TValvulaControlCaudal>},
    {"VPG", Crear<TValvulaPropositoGeneral>},  {"VRC", Crear<TValvulaRegulacion>},
    {"CHEQUE", Crear<TValvulaCheque>},         {"VBP", Crear<TValvulaReguladoraPresion>},
};

}  // namespace

TControlValvula& TControlValvula::GetInstance() {
    static TControlValvula instancia;
    return instancia;
}

std::span<const TControlValvula::TTipoValvula> TControlValvula::GetTipos() { return kTipos; }

TValvula* TControlValvula::CrearValvula(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                                        const std::string& UnionFin, double Posicion, double Z, double Diametro,
                                        double Longitud, double Rugosidad, double CoefMenores, TGrafo* Owner) const {
    // Tested before the kind, so equal IDs are reported even when the kind is unknown too.
    if (UnionIni == UnionFin) throw NalvoError("[TControLValvula.CrearValvula]\nLos ID deben ser diferentes");
    for (const auto& tipo : kTipos)
        if (Tipo == tipo.Tipo)
            return tipo.Crear(ID, UnionIni, UnionFin, Posicion, Z, Diametro, Longitud, Rugosidad, CoefMenores, Owner);
    throw NalvoError("[TControLValvula.CrearValvula]\nEl tipo de válvula " + Tipo + " no está definido");
}
