// Runs of the application controller that step through the simulation time: the extended
// period of a network, the scenarios with their series, the result series, and the resilience
// and rehabilitation calculations on the current network.
#include <cmath>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/Resiliencia.h"
#include "logica/calculoHidraulico/ResilienciaVO.h"
#include "logica/control/ControlDinamico.h"
#include "logica/control/Controladora.h"
#include "logica/grupos/Calibra.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Embalse.h"
#include "logica/red/RedActual.h"
#include "logica/red/Red.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "logica/utilidades/NalvoError.h"

// ---- Extended period ------------------------------------------------------------------------

void TControladora::PasosPeriodoExtendido(int Pasos) {
    // The reference is taken once for the whole loop, which holds because the current network is
    // not switched while the steps run.
    TRed& red = controlRed_.GetRed();
    for (int i = 0; i < Pasos; ++i) {
        // The clock moves before validation and calculation, so that both work with step i already
        // set.
        dinamico_.SetPaso(i);
        ValidarRed();
        calculadoras_.Calcular(1, red);
        try {
            // The handler covers tank levels alone. An error from ValidarRed or Calcular leaves
            // the loop at once and the remaining steps are not run.
            controlRed_.VerificarNivelesTanquesPaso(i);
        } catch (const TNivelesTanquesException&) {
            // A tank that ran empty or full is judged once the run is over.
        }
    }
    // Goes through the steps once more without calculating. With Pasos = 3 it sets 0, 1 and 2, so
    // the clock is left on the last step; with 0 it does nothing.
    for (int i = 0; i < Pasos; ++i) dinamico_.SetPaso(i);
}

void TControladora::VerificarNivelesTanques() {
    try {
        controlRed_.VerificarNivelesTanques();
    } catch (const TNivelTanqueException& e) {
        // The step number carried by the exception is turned into a time of day for the user, and
        // the first text is kept on the line below it.
        throw e.ConMensaje("ADVERTENCIA: A las " + dinamico_.GetHoraPaso(e.GetPasoTiempo()) + " horas:\n" +
                           e.what());
    }
}

int TControladora::CalcularPeriodoExtendido(const std::shared_ptr<TRed>& Red) {
    // Makes Red the current network, so that the calls through controlRed_ below work on it,
    // whether it is the user's network or the copy of a scenario.
    TRedActual actual(controlRed_, Red);
    TRetirados retirados;
    // Stays 0 until the settings have been read. If the run fails before that, the links come back
    // without a number of steps, because the restoring methods skip SetNumPasos for 0.
    int pasos = 0;
    // Runs after success and after failure. The links are given back before Volver, since they are
    // added to whichever network is current and would otherwise land in the wrong one. Should
    // giving back fail, the network is still switched back and that error goes on.
    const auto terminar = [&] {
        variables_.SetCalculoPeriodoExtendido();
        dinamico_.SetPaso(0);
        try {
            unionesConRetirados_.clear();
            RestaurarTubosPaso(retirados.tubos, pasos);
            RestaurarBombasConPasos(retirados.bombas, pasos);
        } catch (...) {
            actual.Volver();
            throw;
        }
        actual.Volver();
    };
    try {
        // A closed pump goes out as a pipe and comes back as a pump.
        RetirarBombas(retirados.bombas);
        // Closed valves stay in the network here, unlike in CalcularEstatico, which takes them out
        // as well.
        RetirarTubos(retirados.tubos);
        dinamico_.SetPatrones(&controlRed_.GetPatrones());
        // The accessor brings the clock's number of steps up to the settings.
        pasos = TControlDinamico::GetInstance().GetNumPasos();
        PasosPeriodoExtendido(pasos);
        VerificarNivelesTanques();
    } catch (...) {
        terminar();
        throw;
    }
    terminar();
    return pasos;
}

int TControladora::CalcularDinamico() { return CalcularPeriodoExtendido(controlRed_.GetRedCompartida()); }

// ---- Scenarios and series -------------------------------------------------------------------

void TControladora::CalcularEscenarios(const std::vector<std::string>& Nombres, const std::vector<std::string>& Tubos,
                                       const std::vector<std::string>& Nodos, TModeloProgresoProceso& Progreso) {
    Progreso.Avanzar();
    calibra_.GenerarEscenariosProgreso(Nombres, Progreso);
    Progreso.Avanzar();
    for (const std::string& nombre : Nombres) {
        const std::shared_ptr<TRed> copia = calibra_.GetCopiaEscenario(nombre);
        CalcularPeriodoExtendido(copia);
        // The copy is passed explicitly because CalcularPeriodoExtendido has already made the
        // earlier network current again. The local shared pointer keeps the copy alive until its
        // series are built.
        GenerarSeriesEscenario(*copia, Tubos, Nodos);
    }
    Progreso.Avanzar();
}

void TControladora::GenerarSeriesEscenario(TRed& Red, const std::vector<std::string>& Tubos,
                                           const std::vector<std::string>& Nodos) {
    for (const std::string& tipo : calibra_.GetTiposCalibracion()) {
        if (tipo != "TUBO" && tipo != "NODO") throw NalvoError("El tipo " + tipo + " no está soportado para series");
        // The ID list must match the type: "TUBO" goes with Tubos and "NODO", the one other value
        // that passes the test above, with Nodos.
        controlRed_.GenerarSeriesCalculadas(tipo, calibra_.GetVariablesMedicion(tipo), tipo == "TUBO" ? Tubos : Nodos,
                                            Red);
    }
}

void TControladora::GenerarSeriesResultados(const std::vector<std::string>& VariablesTubo,
                                            const std::vector<std::string>& VariablesNodo,
                                            const std::vector<std::string>& Tubos,
                                            const std::vector<std::string>& Nodos) {
    CalcularDinamico();
    controlRed_.GenerarSeriesResultados("TUBO", VariablesTubo, Tubos);
    controlRed_.GenerarSeriesResultados("NODO", VariablesNodo, Nodos);
}

// ---- Resilience -----------------------------------------------------------------------------

void TControladora::CalcularResiliencia(TResilienciaVO& Parametros, TModeloProgresoProceso& Progreso) {
    TRed& red = controlRed_.GetRed();
    // The list is taken before the copy is made, so its elements are the reservoirs of the
    // original network; volver relies on that to write their heads back there.
    const std::unique_ptr<TListaGenerica> embalses = red.GetListaEmbalses();
    std::vector<double> cargas;
    for (int i = 1; i <= embalses->Count(); ++i)
        cargas.push_back(static_cast<TEmbalse*>(embalses->MoveTo(i))->GetValor("LGH"));
    // Held in a member and not in a local, because Parametros receives a raw pointer to it that
    // must stay valid after this method returns. The next call replaces the copy.
    copiaResiliencia_ = controlRed_.GetCopiaRed("Resiliencia");
    TRedActual actual(controlRed_, copiaResiliencia_);
    const auto volver = [&] {
        // MoveTo counts from 1 and the vector from 0, so reservoir 1 gets cargas[0] back.
        for (int i = 1; i <= embalses->Count(); ++i)
            static_cast<TEmbalse*>(embalses->MoveTo(i))->SetValor("LGH", cargas[i - 1]);
        actual.Volver();
    };
    try {
        Parametros.Red = copiaResiliencia_.get();
        resiliencia_.SetParametros(Parametros);
        resiliencia_.Calcular(Progreso);
    } catch (...) {
        volver();
        throw;
    }
    volver();
}

double TControladora::CalcularIndiceResiliencia(double PresionObjetivo) {
    // The index is read from calculated pressures, so a steady run comes first;
    // GetIndiceResiliencia alone works with the results already present.
    CalcularEstatico();
    return GetIndiceResiliencia(PresionObjetivo);
}

double TControladora::GetIndiceResiliencia(double PresionObjetivo) {
    // Below the smallest positive number: a pressure of exactly 0 counts too.
    if (controlRed_.HayPresionMenor(std::nextafter(0.0, 1.0)))
        throw NalvoError("Hay presiones negativas o nulas en los nodos.\nNo se puede calcular el índice de resiliencia.");
    resiliencia_.SetPresionObjetivo(PresionObjetivo);
    resiliencia_.SetRed(&controlRed_.GetRed());
    return resiliencia_.GetIndiceResiliencia();
}

double TControladora::GetPotenciaDisipada() {
    // The current network may have changed since the last request, so it is handed over again
    // before each of these readings.
    resiliencia_.SetRed(&controlRed_.GetRed());
    return resiliencia_.CalcularPotenciaDisipada();
}

double TControladora::GetPotenciaEntrada() {
    resiliencia_.SetRed(&controlRed_.GetRed());
    return resiliencia_.CalcularPotenciaEntrada();
}

double TControladora::GetIANC() {
    resiliencia_.SetRed(&controlRed_.GetRed());
    return resiliencia_.CalcularIANC();
}

void TControladora::AplicarRehabilitacion(int n) {
    resiliencia_.SetRed(&controlRed_.GetRed());
    resiliencia_.AplicarRehabilitacion(n);
}

void TControladora::GetTablaRehabilitacion(TMatrizGenerica& Matriz) const { resiliencia_.GetTablaResultados(Matriz); }

void TControladora::GetTablaTuberiasRehabilitadas(TMatrizGenerica& Matriz) const {
    resiliencia_.GetTablaTuberias(Matriz);
}

double TControladora::GetPresionObjetivo() const { return resiliencia_.GetPresionObjetivo(); }

double TControladora::GetRugosidadRehabilitacion() const { return resiliencia_.GetRugosidadRehabilitacion(); }
