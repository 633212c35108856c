#pragma once
// Link status logic of the gradient method, with the reference engine's rules and
// tolerances: PRVs and PSVs after every trial, and check valves, pumps, FCVs and the links
// of full or empty tanks at the periodic checks and once the flows have converged.
#include "toolkit/CurvaBomba.h"
#include "toolkit/EstadoHidraulico.h"
#include "toolkit/Proyecto.h"

#include <vector>

namespace nalvoend {

class TLogicaEstados {
public:
    static constexpr double kHTol = 0.0005;  // ft
    static constexpr double kQTol = 0.0001;  // cfs

    // curvaDe[k]: index in curvas of pump k's curve, -1 for other links.
    TLogicaEstados(const TProyecto& proyecto, const std::vector<TCurvaBomba>& curvas,
                   const std::vector<int>& curvaDe);

    // A valve given an open or closed status in the file keeps it.
    bool EsFija(int k) const;
    // A tank whose level moves (reservoirs and tanks of diameter 0 keep theirs).
    bool NivelVariable(int nodo) const;

    // true when a status changed.
    bool VerificarValvulas(TEstadoHidraulico& e) const;
    bool VerificarLineas(TEstadoHidraulico& e) const;

    // Status of a check valve carrying q with a head difference dh along it.
    static TEstado EstadoRetencion(TEstado actual, double dh, double q);

private:
    TEstado EstadoBomba(int k, const TEstadoHidraulico& e) const;
    static TEstado EstadoFCV(TEstado actual, double dh, double q, double consigna);
    // Heads a PRV or PSV is judged by: its setting as a head, its end heads, its flow and
    // its loss fully open.
    struct TMedidaValvula {
        double hset, h1, h2, q, perdida;
    };
    TMedidaValvula Medir(int k, const TEstadoHidraulico& e) const;
    TEstado EstadoValvulaPresion(int k, const TEstadoHidraulico& e) const;
    static TEstado EstadoPRV(TEstado actual, const TMedidaValvula& v);
    static TEstado EstadoPSV(TEstado actual, const TMedidaValvula& v);
    TEstado EstadoTanque(int k, TEstado actual, const TEstadoHidraulico& e) const;

    const TProyecto& proyecto_;
    const std::vector<TCurvaBomba>& curvas_;
    const std::vector<int>& curvaDe_;
};

}  // namespace nalvoend
