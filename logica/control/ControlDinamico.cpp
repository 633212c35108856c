/*
 * Computes step times and pattern multipliers from the simulation settings and passes step changes
 * to the shared clock. Settings and clock are singletons held by reference, so changes made
 * elsewhere are seen here at once. SetPatrones must be called before GetValoresPatron.
 */
#include "logica/control/ControlDinamico.h"

#include "logica/control/ControlTiempo.h"
#include "logica/control/Simulacion.h"
#include "logica/red/Patrones.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/NalvoError.h"

TControlDinamico::TControlDinamico()
    : simulacion_(TSimulacion::GetInstance()), reloj_(TControlTiempo::GetInstance()) {}

TControlDinamico& TControlDinamico::GetInstance() {
    static TControlDinamico instancia;
    instancia.reloj_.SetNumPasos(instancia.simulacion_.GetNumPasos());
    return instancia;
}

double TControlDinamico::GetIntervalo() const { return simulacion_.GetPaso(); }

std::string TControlDinamico::GetHoraPaso(int k) const {
    // With a start of 360 minutes and a step of 60, step 2 is minute 480.
    return TManejoTiempo::MinutosAHora(simulacion_.GetInicio() + k * simulacion_.GetPaso());
}

int TControlDinamico::GetNumPasos() const { return simulacion_.GetNumPasos(); }

int TControlDinamico::GetPasoActual() const { return reloj_.GetTimeIndex(); }

void TControlDinamico::SetPaso(int k) { reloj_.SetTimeIndex(k); }

// The clock is moved before the collection is checked, so even a refused call leaves it at step 0.
// The multipliers come from computed times, not from the clock.
std::vector<double> TControlDinamico::GetValoresPatron(const std::string& IDPatron) {
    const int n = simulacion_.GetNumPasos();
    reloj_.SetNumPasos(n);
    reloj_.SetTimeIndex(0);
    if (!patrones_)
        throw NalvoError("[TControlDinamico.GetValoresPatron]: No hay patrones asignados");
    const TPatron& patron = patrones_->GetPatron(IDPatron);
    std::vector<double> valores(n);
    for (int k = 0; k < n; ++k)
        valores[k] = patron.GetValorEnTiempo(simulacion_.GetInicio() + k * simulacion_.GetPaso());
    return valores;
}
