// Map hit tests of the network: which element lies under a click on the transformed map.
#include "logica/red/Bomba.h"
#include "logica/red/GrafoVertice.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/Union.h"
#include "logica/utilidades/UtilidadesDistancia.h"

int TRed::GetIndiceUnionEnPunto(TListaGenerica& Lista, double Px, double Py, double Tolerancia, double DesplX,
                                double EscalaX, double DesplY, double EscalaY) const {
    const auto uniones = RedAuxiliar::Elementos(Lista);
    for (size_t i = 0; i < uniones.size(); ++i) {
        const auto* u = static_cast<const TUnion*>(uniones[i]);
        const double x = u->GetX() * EscalaX + DesplX;
        const double y = u->GetY() * EscalaY + DesplY;
        if (TUtilidadesDistancia::Distancia2D(x, y, Px, Py) <= Tolerancia) return static_cast<int>(i) + 1;
    }
    return -1;
}

int TRed::GetIndiceNodoEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                               double EscalaY) const {
    return GetIndiceUnionEnPunto(*nodos_, Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
}

int TRed::GetIndiceFuenteEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX,
                                 double DesplY, double EscalaY) const {
    return GetIndiceUnionEnPunto(*fuentes_, Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
}

int TRed::GetIndiceTuboEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                               double EscalaY) const {
    bool sobreUnion = false;
    const int posicion =
        grafoVertice_->BuscarArcoTransformado(sobreUnion, Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
    return sobreUnion ? -1 : posicion;
}

int TRed::GetIndiceValvulaEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX,
                                  double DesplY, double EscalaY) const {
    const int posicion = GetIndiceTuboEnPunto(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
    return posicion < 0 ? -1 : GetIndiceValvula(posicion);
}

template <class V>
int TRed::GetIndiceClaseEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                                double EscalaY) const {
    const int posicion = GetIndiceValvulaEnPunto(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY);
    if (posicion < 0) return -1;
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
    return dynamic_cast<TBomba*>(arco) ? RedAuxiliar::Posicion(*bombas_, arco) : -1;
}

int TRed::GetIndiceMarcaEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                                double EscalaY) const {
    const auto marcas = RedAuxiliar::Elementos(*marcas_);
    for (size_t i = 0; i < marcas.size(); ++i) {
        if (!static_cast<const TMarca*>(marcas[i])->ContienePunto(Px, Py, DesplX, EscalaX, DesplY, EscalaY, Tolerancia))
            continue;
        if (grafo_->BuscarUnion(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY) != -1) return -1;
        if (GetIndiceTuboEnPunto(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY) != -1) return -1;
        return static_cast<int>(i) + 1;
    }
    return -1;
}
