/*
 * Steps a quality method through the hydraulic periods: the clock and graph go back to step 0, the
 * method prepares its initial state, and each pass orients the graph, advances one interval and
 * records. CalcularCalidad chooses the calculator by keyword and sets network, method and
 * calculator before calling Calcular, which requires the network and the calculator. Clock, graph
 * and control are process-wide instances, so two runs share state and must not overlap.
 */
#include "logica/calculoHidraulico/ControlCalidadAgua.h"

#include "logica/calculoHidraulico/ConcentracionCalculador.h"
#include "logica/calculoHidraulico/GrafoCalidad.h"
#include "logica/calculoHidraulico/LagrangeCalidad.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Embalse.h"
#include "logica/red/Red.h"
#include "logica/utilidades/NalvoError.h"

namespace {
constexpr double kToleranciaSinEmbalses = 0.01;
}

TControlCalidadAgua& TControlCalidadAgua::GetInstance() {
    static TControlCalidadAgua instancia;
    return instancia;
}

TControlCalidadAgua::TControlCalidadAgua()
    : reloj_(TControlTiempoCalAgua::GetInstance()),
      grafo_(TGrafoCalidad::GetInstance()),
      metodo_(&TLagrangeCalidad::GetInstance()) {}

void TControlCalidadAgua::SetRed(TRed& Red) {
    red_ = &Red;
    grafo_.SetRed(Red);
}

void TControlCalidadAgua::SetCalculador(TConcentracionCalculadorGenerico& Calculador) {
    calculador_ = &Calculador;
    metodo_->SetCalculador(Calculador);
}

void TControlCalidadAgua::CalcularTolerancia() {
    const auto embalses = red_->GetListaEmbalses();
    const int n = embalses->Count();
    if (n == 0) {
        metodo_->SetTolerancia(kToleranciaSinEmbalses);
        return;
    }
    // Two reservoirs with 1.0 and 3.0 give 4 / 2 / 10000 = 0.0002. The early return above also
    // keeps n = 0 out of this division.
    double suma = 0;
    for (int i = 1; i <= n; ++i) suma += static_cast<TEmbalse*>(embalses->MoveTo(i))->GetValor("CLORO0");
    metodo_->SetTolerancia(suma / n / 10000);
}

void TControlCalidadAgua::Calcular() {
    Verificar(red_ != nullptr && calculador_ != nullptr,
              "[TControlCalidadAgua.Calcular] Falta la red o el calculador de concentracion");
    const int n = reloj_.GetNumPasos();
    const double T = reloj_.GetIntervalo();
    metodo_->SetGrafo(grafo_);
    reloj_.Reiniciar();
    grafo_.SetPaso(0);  // pipes start oriented with the first step, whatever the last run ended on
    try {
        metodo_->Inicializar();
        CalcularTolerancia();
        // Step 0 holds the initial state; the state at the end of step i belongs to step i + 1.
        metodo_->RegistrarResultados();
        // With n = 24 the loop makes 23 passes, which with the initial record gives 24 records; n
        // = 1 records only the initial state. The graph must take step i before the method
        // advances, since that step's flows drive the movement.
        for (int i = 0; i + 1 < n; ++i) {
            grafo_.SetPaso(i);
            metodo_->Avanzar(T);
            reloj_.Avanzar();
            metodo_->RegistrarResultados();
        }
    } catch (...) {
        // A failed run empties the pipes and rewinds the shared clock before rethrowing, and skips
        // Finalizar and the flags that mark a variable as calculated.
        metodo_->LimpiarTubos();
        reloj_.Reiniciar();
        throw;
    }
    metodo_->LimpiarTubos();
    metodo_->Finalizar();
    reloj_.Reiniciar();
    const std::string& variable = calculador_->GetVariable();
    if (variable == "CLORO") TControlVariable::GetInstance().SetCloroCalculado();
    if (variable == "EDAD_DINAMICA") TControlVariable::GetInstance().SetEdadDinamicaCalculada();
}

void TControlCalidadAgua::CalcularCalidad(TRed& Red, const std::string& Variable, const std::string& Fuente) {
    TControlCalidadAgua& control = GetInstance();
    control.SetRed(Red);
    TLagrangeCalidad& metodo = TLagrangeCalidad::GetInstance();
    TConcentracionCalculadorGenerico* calculador;
    if (Variable == "CLORO") {
        calculador = &TCloroCalculador::GetInstance();
    } else if (Variable == "TRAZADOR") {
        calculador = &TTrazadorCalculador::GetInstance();
        metodo.SetNodoFuente(Fuente);
    } else if (Variable == "EDAD") {
        calculador = &TEdadCalculador::GetInstance();
    } else {
        throw NalvoError("Calculador de concentracion no definido");
    }
    // The method goes first because SetCalculador hands the calculator to whichever method is
    // current; reversed, a previously set method would receive it.
    control.SetMetodo(metodo);
    control.SetCalculador(*calculador);
    control.Calcular();
    if (Variable == "TRAZADOR") TControlVariable::GetInstance().SetCalidadCalculada();
}
