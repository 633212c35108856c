/*
 * Turns the step-by-step results of a simulated network into time series held by series_, taking
 * the number and length of the steps from the TSimulacion singleton. One path registers a series
 * and then adds its values one at a time, reading them through the network by keyword. The other
 * finds the element once, fills a two-column matrix of times and values, and hands it over whole.
 */
#include "logica/red/SeriesRed.h"

#include "logica/control/Simulacion.h"
#include "logica/grupos/ControlSeries.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/HidraObjeto.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"

namespace {

constexpr const char* kDescripcion = "Calculada: ";

// The time of step S counted from the start of the run.
std::string HoraPaso(int S) { return TManejoTiempo::MinutosAHora(S * TSimulacion::GetInstance().GetPaso()); }

// Accepts pipes and nodes only, a narrower set than the keywords that GetValorFromObjetoEnPaso
// takes on the other path.
THidraObjeto& ElementoResultados(TRed& Red, const std::string& Tipo, const std::string& ID) {
    if (Tipo == "TUBO") return *Red.GetTubo(ID);
    if (Tipo == "NODO") return *Red.GetNodo(ID);
    throw NalvoError("El tipo " + Tipo + " no es válido");
}

}  // namespace

std::string TSeriesRed::GenerarSerieCalculada(const std::string& Tipo, const std::string& Variable,
                                              const std::string& IdElemento, TRed& Red) {
    const std::string& unidad = TControlVariable::GetUnidadSI(Variable);
    // The series has to be registered before it is filled, because the values are added under the
    // identifier returned here.
    const std::string serie =
        series_.AddSerieCalculada(Red.GetID(), IdElemento, Tipo, Variable, kDescripcion + Red.GetID(), unidad);
    LlenarSerieCalculada(Red, serie, Tipo, IdElemento, Variable);
    return serie;
}

// Steps run from 0 to pasos - 1, so the first value carries the starting time. Each read repeats
// the keyword check and the search by ID, and a keyword without step reads by ID, such as VALVULA,
// throws.
void TSeriesRed::LlenarSerieCalculada(TRed& Red, const std::string& Serie, const std::string& Tipo,
                                      const std::string& IdElemento, const std::string& Variable) {
    const int pasos = TSimulacion::GetInstance().GetNumPasos();
    for (int s = 0; s < pasos; ++s)
        series_.AddValor(Serie, HoraPaso(s), Red.GetValorFromObjetoEnPaso(IdElemento, Tipo, Variable, s));
}

void TSeriesRed::GenerarSeriesCalculadas(const std::string& Tipo, const std::vector<std::string>& Variables,
                                         const std::vector<std::string>& Elementos, TRed& Red) {
    for (const std::string& variable : Variables)
        for (const std::string& elemento : Elementos) GenerarSerieCalculada(Tipo, variable, elemento, Red);
}

void TSeriesRed::GenerarSeriesResultados(const std::string& Tipo, const std::vector<std::string>& Variables,
                                         const std::vector<std::string>& Elementos, TRed& Red) {
    const int pasos = TSimulacion::GetInstance().GetNumPasos();
    for (const std::string& id : Elementos) {
        // Resolved once per element and reused for its variables and steps. With an empty element
        // list the kind is not checked at all.
        THidraObjeto& elemento = ElementoResultados(Red, Tipo, id);
        for (const std::string& variable : Variables) {
            TMatriz matriz;
            matriz.SetNumColumnas(2);
            matriz.SetNumFilas(pasos);
            for (int s = 0; s < pasos; ++s) {
                // Cells are addressed by column and then row, both from 1, so step 0 goes to row
                // 1.
                matriz.SetCelda(1, s + 1, HoraPaso(s));
                matriz.SetCelda(2, s + 1, FormatearReal(elemento.GetValorEnPaso(variable, s)));
            }
            series_.AddSerieMatriz(Red.GetID(), id, Tipo, variable, kDescripcion + Red.GetID(),
                                   TControlVariable::GetUnidadSI(variable), matriz);
        }
    }
}
