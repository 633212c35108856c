#pragma once
// Hydraulic state of an open run, shared by the time-stepping engine (which sets demands,
// fixed heads and pump speeds), the steady solver (heads of junctions, flows) and the link
// status logic. Internal units: ft, cfs.

#include <vector>

namespace nalvoend {

// Status of a link during a run; the closed kinds come first. CerradoCarga: a pump that
// cannot deliver the head asked of it; CerradoTemporal: closed by a full or empty tank;
// AbiertoSinControl: an FCV that cannot hold its flow and acts as an open valve;
// AbiertoSinPresion: a PRV or PSV that cannot hold its pressure and acts as an open valve.
enum class TEstado { CerradoCarga, CerradoTemporal, Cerrado, Abierto, Activo, AbiertoSinControl, AbiertoSinPresion };

inline bool EstaCerrado(TEstado e) { return e <= TEstado::Cerrado; }

struct TEstadoHidraulico {
    std::vector<double> carga;      // node heads (tanks and reservoirs set by the engine)
    std::vector<double> demanda;    // junction demands of the current time
    std::vector<double> emisor;     // junction emitter flows
    std::vector<double> caudal;     // link flows
    std::vector<double> velocidad;  // relative speed of each pump (1 for other links)
    std::vector<TEstado> estado;    // link status
};

}  // namespace nalvoend
