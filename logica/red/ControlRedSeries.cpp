// The time series of the network controller: forwards to the series controller it owns, and
// the computed series built from a network's results.
#include "logica/grupos/ControlSeries.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/SeriesRed.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"

// Scenario, element and type come in this order, and the returned string is the caller's handle on
// the result. ExisteSerieDe below takes the type before the element.
std::string TControlRed::AddSerieCalculada(const std::string& Escenario, const std::string& IdElemento,
                                           const std::string& Tipo, const std::string& Variable,
                                           const std::string& Descripcion, const std::string& Unidad) {
    return series_->AddSerieCalculada(Escenario, IdElemento, Tipo, Variable, Descripcion, Unidad);
}
// A file path stands where AddSerieCalculada takes the scenario, and no string comes back. Since
// the two share six string parameters, passing a scenario here would compile and be taken for a
// path.
void TControlRed::ImportarSerieMedida(const std::string& Archivo, const std::string& IdElemento,
                                      const std::string& Tipo, const std::string& Variable,
                                      const std::string& Descripcion, const std::string& Unidad) {
    series_->ImportarSerieMedida(Archivo, IdElemento, Tipo, Variable, Descripcion, Unidad);
}
// The hour travels as text and the value without a unit, so no conversion takes place at this
// level.
void TControlRed::AddValorSerie(const std::string& Serie, const std::string& Hora, double Valor) {
    series_->AddValor(Serie, Hora, Valor);
}
bool TControlRed::ExisteSerie(const std::string& Serie) const { return series_->ExisteSerie(Serie); }
// The order is scenario, type, element, variable. To check before adding a series for scenario
// "E1" and pipe "T5", pass ("E1", "TUBO", "T5", variable) here, but ("E1", "T5", "TUBO", variable,
// ...) to AddSerieCalculada.
bool TControlRed::ExisteSerieDe(const std::string& Escenario, const std::string& Tipo, const std::string& IdElemento,
                                const std::string& Variable) const {
    return series_->ExisteSerieDe(Escenario, Tipo, IdElemento, Variable);
}
void TControlRed::DeleteSerie(const std::string& Serie) { series_->DeleteSerie(Serie); }
void TControlRed::DeleteSeries(const std::vector<std::string>& Series) { series_->DeleteSeries(Series); }
std::string TControlRed::GetIdElementoSerie(const std::string& Serie) const { return series_->GetIdElemento(Serie); }
std::string TControlRed::GetTipoElementoSerie(const std::string& Serie) const {
    return series_->GetTipoElemento(Serie);
}
std::string TControlRed::GetVariableSerie(const std::string& Serie) const { return series_->GetVariable(Serie); }
std::vector<std::string> TControlRed::GetSeriesPorTipoVariable(const std::string& Tipo,
                                                               const std::string& Variable) const {
    return series_->GetSeriesPorTipoVariable(Tipo, Variable);
}
std::vector<std::string> TControlRed::GetSeriesPorElemento(const std::string& Tipo, const std::string& Variable,
                                                           const std::string& IdElemento) const {
    return series_->GetSeriesPorElemento(Tipo, Variable, IdElemento);
}
std::vector<std::string> TControlRed::GetElementosMedidos(const std::string& Tipo, const std::string& Variable) const {
    return series_->GetElementosMedidos(Tipo, Variable);
}
std::vector<std::string> TControlRed::GetSeriesMedidas() const { return series_->GetSeriesMedidas(); }
void TControlRed::GuardarSeries(const std::string& Archivo, const std::vector<std::string>& Series) const {
    series_->GuardarSeries(Archivo, Series);
}
void TControlRed::CargarSeries(const std::string& Archivo) { series_->CargarSeries(Archivo); }
// The element type is not passed on export, yet ImportarSeriesDat requires it, so the caller has
// to know it when reading such a file back. The Spp pair takes the type in both directions.
void TControlRed::ExportarSeriesDat(const std::string& Archivo, const std::string& Variable, const std::string& Unidad,
                                    const std::vector<std::string>& Series) const {
    series_->ExportarDat(Archivo, Variable, Unidad, Series);
}
void TControlRed::ImportarSeriesDat(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                                    const std::string& Unidad) {
    series_->ImportarDat(Archivo, Tipo, Variable, Unidad);
}
void TControlRed::ExportarSeriesSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                                    const std::string& Unidad, const std::vector<std::string>& Series) const {
    series_->ExportarSpp(Archivo, Tipo, Variable, Unidad, Series);
}
void TControlRed::ImportarSeriesSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                                    const std::string& Unidad) {
    series_->ImportarSpp(Archivo, Tipo, Variable, Unidad);
}
// Series is a non-const reference, unlike in the other exports, so the call may alter the caller's
// list. Pass a copy if the original is needed afterwards.
void TControlRed::ExportarComparacionSpp(const std::string& Archivo, const std::string& Tipo,
                                         const std::string& Variable, const std::string& Unidad,
                                         std::vector<std::string>& Series, bool HorasComunes) const {
    series_->ExportarComparacionSpp(Archivo, Tipo, Variable, Unidad, Series, HorasComunes);
}

std::unique_ptr<TMatriz> TControlRed::GetMatrizSerie(const std::string& Serie) const {
    // The unit is not stored by the caller or passed in: the series yields its type and variable,
    // and TControlVariable gives the unit for that pair. Both lookups run before GetMatrizSerie,
    // so an unknown series meets them first.
    return series_->GetMatrizSerie(
        Serie, TControlVariable::GetInstance().GetUnidad(GetTipoElementoSerie(Serie), GetVariableSerie(Serie)));
}

std::string TControlRed::GenerarSerieCalculada(const std::string& Tipo, const std::string& Variable,
                                               const std::string& IdElemento, TRed& Red) {
    // A TSeriesRed is built over the owned series controller for this one statement and then
    // destroyed. It can keep nothing between calls, so whatever must last has to end up in
    // *series_. Red is the caller's network, which need not be the current one.
    return TSeriesRed(*series_).GenerarSerieCalculada(Tipo, Variable, IdElemento, Red);
}
// The target series is named by the caller instead of being returned, as it is by
// GenerarSerieCalculada. The network comes first here and the variable last.
void TControlRed::LlenarSerieCalculada(TRed& Red, const std::string& Serie, const std::string& Tipo,
                                       const std::string& IdElemento, const std::string& Variable) {
    TSeriesRed(*series_).LlenarSerieCalculada(Red, Serie, Tipo, IdElemento, Variable);
}
void TControlRed::GenerarSeriesCalculadas(const std::string& Tipo, const std::vector<std::string>& Variables,
                                          const std::vector<std::string>& Elementos, TRed& Red) {
    TSeriesRed(*series_).GenerarSeriesCalculadas(Tipo, Variables, Elementos, Red);
}
void TControlRed::GenerarSeriesResultados(const std::string& Tipo, const std::vector<std::string>& Variables,
                                          const std::vector<std::string>& Elementos) {
    // This works on the controller's current network, so red_ must be set before the call;
    // GenerarSeriesCalculadas takes the network from its caller instead.
    TSeriesRed(*series_).GenerarSeriesResultados(Tipo, Variables, Elementos, *red_);
}

// Position passes unchanged to the getter of the chosen type, so its range and first value are
// those of that getter. GetIDElemento("TANQUE", 3) ends as GetIDTanque(3).
std::string TControlRed::GetIDElemento(const std::string& Tipo, int Posicion) const {
    // The table is built once and pairs a type's text with a member function. A new type needs a
    // row here and a const getter that takes an int and returns a string; the loop stays as it is.
    static const std::pair<const char*, std::string (TControlRed::*)(int) const> kPorTipo[] = {
        {"TUBO", &TControlRed::GetIDTubo},         {"NODO", &TControlRed::GetIDNodo},
        {"EMBALSE", &TControlRed::GetIDEmbalse},   {"TANQUE", &TControlRed::GetIDTanque},
        {"VALVULA", &TControlRed::GetIDValvula},   {"BOMBA", &TControlRed::GetIDBomba},
    };
    // The comparison is exact, so "Tubo" does not match "TUBO". Valves have the single row
    // "VALVULA", so tags such as "VRP", used by the tables, find no row.
    for (const auto& [tipo, id] : kPorTipo)
        if (Tipo == tipo) return (this->*id)(Posicion);
    // An unknown type ends in an exception, not an empty ID that could pass for a real one.
    throw NalvoError("El tipo " + Tipo + " no existe");
}
