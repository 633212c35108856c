// Map hit tests of the network: which element lies under a click on the transformed map.
#include "logica/red/Bomba.h"
#include "logica/red/GrafoVertice.h"
#include "logica/red/IndicesMapa.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/Union.h"
#include "logica/utilidades/UtilidadesDistancia.h"

// Resolves a click by narrowing: a tube search runs first, its position is turned into a valve or
// pump position, and a cast to the wanted class accepts or rejects it. Node, source and tube
// searches share one set of spatial indexes, built on first use and rebuilt once it stops being
// current. Marks are tested one by one and give way to unions and tubes. A miss is -1 throughout,
// so each stage checks for a negative position before using it.
const TIndicesMapa& TRed::IndicesMapa() const {
    // The null test has to come first, since Vigente() is called on the object itself. A rebuild
    // destroys the previous indexes, so a reference obtained earlier must not be kept across
    // changes to the network.
    if (!indicesMapa_ || !indicesMapa_->Vigente())
        indicesMapa_ = std::make_unique<TIndicesMapa>(*nodos_, *fuentes_, *grafo_, *grafoVertice_);
    return *indicesMapa_;
}

int TRed::GetIndiceNodoEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                               double EscalaY) const {
    // All seven values are doubles, so a swapped pair would still compile; the order must match
    // TTransformacionMapa.
    return IndicesMapa().BuscarNodo({Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY});
}

int TRed::GetIndiceFuenteEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX,
                                 double DesplY, double EscalaY) const {
    return IndicesMapa().BuscarFuente({Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY});
}

// The vertex graph's transformed arc search, answered by the indexes.
int TRed::GetIndiceTuboEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                               double EscalaY) const {
    const TTransformacionMapa t{Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY};
    const TIndicesMapa& indices = IndicesMapa();
    const int posicion = indices.BuscarArco(t);
    // A union takes precedence over the arcs that meet there: arc 4 with no union (-1) gives 4,
    // but arc 4 with union 0 gives -1. The union search is skipped when no arc was hit.
    return posicion < 0 || indices.BuscarUnion(t) != -1 ? -1 : posicion;
}

int TRed::GetIndiceValvulaEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX,
                                  double DesplY, double EscalaY) const {
    const int posicion = GetIndiceTuboEnPunto(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
    // Switches from a tube position to a valve position; callers must not use the result on the
    // tube list.
    return posicion < 0 ? -1 : GetIndiceValvula(posicion);
}

template <class V>
int TRed::GetIndiceClaseEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                                double EscalaY) const {
    const int posicion = GetIndiceValvulaEnPunto(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
    if (posicion < 0) return -1;
    // The cast also accepts classes derived from V. The value returned is the position among all
    // valves, not among those of class V.
    return dynamic_cast<V*>(valvulas_->MoveTo(posicion)) ? posicion : -1;
}

int TRed::GetIndiceVRPEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                              double EscalaY) const {
    return GetIndiceClaseEnPunto<TValvulaReductoraPresion>(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
}
int TRed::GetIndiceVBPEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                              double EscalaY) const {
    return GetIndiceClaseEnPunto<TValvulaReguladoraPresion>(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
}
int TRed::GetIndiceVCCEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                              double EscalaY) const {
    return GetIndiceClaseEnPunto<TValvulaControlCaudal>(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
}
int TRed::GetIndiceVPGEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                              double EscalaY) const {
    return GetIndiceClaseEnPunto<TValvulaPropositoGeneral>(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
}
int TRed::GetIndiceVRCEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                              double EscalaY) const {
    return GetIndiceClaseEnPunto<TValvulaRegulacion>(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
}
int TRed::GetIndiceChequeEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX,
                                 double DesplY, double EscalaY) const {
    return GetIndiceClaseEnPunto<TValvulaCheque>(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
}

int TRed::GetIndiceBombaEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                                double EscalaY) const {
    const int posicion = GetIndiceTuboEnPunto(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
    if (posicion < 0) return -1;
    TItem* arco = tubos_->MoveTo(posicion);
    // The same arc object is looked up in the pump list, so the result is a pump position, unlike
    // the tube position used to fetch it.
    return dynamic_cast<TBomba*>(arco) ? RedAuxiliar::Posicion(*bombas_, arco) : -1;
}

int TRed::GetIndiceMarcaEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                                double EscalaY) const {
    const auto marcas = RedAuxiliar::Elementos(*marcas_);
    for (size_t i = 0; i < marcas.size(); ++i) {
        if (!static_cast<const TMarca*>(marcas[i])->ContienePunto(Px, Py, DesplX, EscalaX, DesplY, EscalaY, Tolerancia))
            continue;
        // This check cannot be left to the tube search below, which also answers -1 when a union
        // covers the arc and would let the mark win. Either hit ends the whole search, without
        // trying later marks.
        if (grafo_->BuscarUnion(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY) != -1) return -1;
        if (GetIndiceTuboEnPunto(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY) != -1) return -1;
        // Mark positions count from 1: the first mark in the list, i = 0, returns 1. When marks
        // overlap, the earliest in the list decides.
        return static_cast<int>(i) + 1;
    }
    return -1;
}
