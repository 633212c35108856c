/*
 * Supplies the linear step of the gradient passes from a shared sparse solver and then moves the
 * tanks on. The solver receives the arc ends once per run and new values at each pass.
 */
#include "logica/calculoHidraulico/CalculoSparseSolver.h"

#include "logica/calculoHidraulico/SparseSolver.h"
#include "logica/control/ControlDinamico.h"
#include "logica/red/Tanque.h"
#include "logica/utilidades/NalvoError.h"

TCalculoSparseSolver::TCalculoSparseSolver()
    : TCalculoGradienteGenerico("SPARSE_SOLVER"), solver_(TSparseSolver::GetInstance()) {}

TCalculoSparseSolver& TCalculoSparseSolver::GetInstance() {
    static TCalculoSparseSolver instancia;
    return instancia;
}

int TCalculoSparseSolver::Iterar() {
    IniciarIteracion();
    // Needs extremos_, which IniciarIteracion has just brought up to date.
    solver_.InitHydraulicSystem(extremos_, GetNumNodos());
    const int t = IterarPasadas();
    EscribirResultados();
    AvanzarTanques();
    return t;
}

void TCalculoSparseSolver::Resolver() {
    ConPrefijo("[TCalculoH.CalcularNextH_SparseSolver]\n", [this] {
        // Completes F_ and fills Ee_ before the solver reads them.
        CalcularEmisores();
        solver_.SolveSystem(Dinv_, F_, Ee_, H_);
    });
}

void TCalculoSparseSolver::AvanzarTanques() {
    for (TFuente* fuente : fuentes_) {
        if (auto* tanque = dynamic_cast<TTanque*>(fuente)) {
            // The tank's flows are computed from the results just written, before its next head.
            tanque->CalcularCaudales();
            tanque->CalcularLGHSiguiente(dinamico_.GetIntervalo());
        }
    }
}
