/*
 * Passes the calibration requests of the application controller on to separate engines and keeps
 * no results of its own. Requests ending in AG go to the genetic calibration behind
 * calibracionAG_, or to its class for the fixed lists of names. The leak requests use agFugas_,
 * with the coefficient range in controlAGFugas_, and the LD requests use calibraLD_. Because those
 * members outlive a call, settings are made first, then the calibration runs, and tables or
 * individuals are asked for afterwards. The constraint calibration is the exception, as its engine
 * exists just for one call.
 */
#include "logica/control/Controladora.h"
#include "logica/diseno/AG_Fugas.h"
#include "logica/diseno/CalibracionAlgoritmoGenetico.h"
#include "logica/diseno/CalibracionRestricciones.h"
#include "logica/diseno/ControlCalibraLD.h"
#include "logica/diseno/Control_AG_Fugas.h"
#include "logica/red/ControlRed.h"
#include "logica/utilidades/Matriz.h"

// The pointer is used without a test here and in the other AG requests that go through it, so it
// must point to an object before the first of them.
void TControladora::CalibrarAG(TModeloProgresoProceso& Progreso) { calibracionAG_->Calibrar(Progreso); }
void TControladora::SetVariableCalibracionAG(const std::string& Variable) {
    calibracionAG_->SetVariableCalibracion(Variable);
}
std::string TControladora::GetVariableCalibracionAG() const { return calibracionAG_->GetVariableCalibracion(); }
std::string TControladora::GetTipoElementoCalibracionAG() const { return calibracionAG_->GetTipoElemento(); }
void TControladora::SetNumeroGeneracionesAG(int N) { calibracionAG_->SetNumeroGeneraciones(N); }
int TControladora::GetNumeroGeneracionesAG() const { return calibracionAG_->GetNumeroGeneraciones(); }
void TControladora::SetTamanoPoblacionAG(int N) { calibracionAG_->SetTamanoPoblacion(N); }
int TControladora::GetTamanoPoblacionAG() const { return calibracionAG_->GetTamanoPoblacion(); }
void TControladora::SetCapacidadResultadosAG(int N) { calibracionAG_->SetCapacidadResultados(N); }
int TControladora::GetMinimoResultadosAG() const { return calibracionAG_->GetMinimoResultados(); }
void TControladora::SetMetodoGeneracionInicialAG(TMetodoGeneracionInicial& Metodo) {
    calibracionAG_->SetMetodoGeneracionInicial(Metodo);
}
void TControladora::SetMetodoMutacionAG(TMetodoMutacion& Metodo) { calibracionAG_->SetMetodoMutacion(Metodo); }
TMetodoMutacion& TControladora::GetMetodoMutacionAG() const { return calibracionAG_->GetMetodoMutacion(); }
void TControladora::SetMetodoReproduccionAG(TMetodoReproduccion& Metodo) {
    calibracionAG_->SetMetodoReproduccion(Metodo);
}
TMetodoReproduccion& TControladora::GetMetodoReproduccionAG() const { return calibracionAG_->GetMetodoReproduccion(); }
void TControladora::SetMetodoSeleccionAG(TMetodoSeleccion& Metodo) { calibracionAG_->SetMetodoSeleccion(Metodo); }
// The list is taken by value and moved on, so a caller that passes a temporary pays for no copy on
// the way.
void TControladora::SetListaCalculosAdaptabilidad(std::vector<std::string> Series) {
    calibracionAG_->SetListaCalculosAdaptabilidad(std::move(Series));
}
std::vector<std::string> TControladora::GetListaCalculosAdaptabilidad() const {
    return calibracionAG_->GetListaCalculosAdaptabilidad();
}
// The names come from the class and not from calibracionAG_, so this list can be shown before a
// calibration has been set up.
std::vector<std::string> TControladora::GetMetodosGeneracionInicialAG() {
    return TCalibracionAlgoritmoGenetico::GetMetodosGeneracionInicial();
}
std::vector<std::string> TControladora::GetMetodosMutacionAG() {
    return TCalibracionAlgoritmoGenetico::GetMetodosMutacion();
}
std::vector<std::string> TControladora::GetMetodosReproduccionAG() {
    return TCalibracionAlgoritmoGenetico::GetMetodosReproduccion();
}
std::vector<std::string> TControladora::GetMetodosSeleccionAG() {
    return TCalibracionAlgoritmoGenetico::GetMetodosSeleccion();
}
std::vector<std::string> TControladora::GetVariablesCalibrables(const std::string& Tipo) {
    return TCalibracionAlgoritmoGenetico::GetVariablesCalibrables(Tipo);
}
// The caller becomes the owner of the table, whereas GetTablaEstadisticasAGFugas fills a matrix
// that the caller already has.
std::unique_ptr<TMatriz> TControladora::GetTablaResultadosAG() const { return calibracionAG_->GetTablaResultados(); }
std::vector<std::string> TControladora::GetTitulosResultadosAG() {
    return TCalibracionAlgoritmoGenetico::GetTitulosResultados();
}
void TControladora::AplicarIndividuoAG(const std::string& Nombre) { calibracionAG_->AplicarIndividuo(Nombre); }
double TControladora::CalcularAdaptabilidadAG(std::vector<std::string> Series) {
    return calibracionAG_->CalcularAdaptabilidad(std::move(Series));
}

void TControladora::CalibrarRestricciones(std::vector<std::string> Series, TModeloProgresoProceso& Progreso) {
    // The calibrator is a temporary that ends with this statement, so whatever has to survive must
    // be in the network or in Progreso by the time Calibrar returns.
    TCalibracionRestricciones(std::move(Series)).Calibrar(Progreso);
}

void TControladora::CalibrarAGFugas(const TParamCalibracionGenetica& Parametros, TModeloProgresoProceso& Progreso) {
    // ValidarRed throws on a network that fails its checks, so the search does not start on one;
    // its return value can be ignored because it is true whenever it returns.
    ValidarRed();
    agFugas_.Calibrar(controlRed_.GetRed(), Parametros, Progreso);
}
// Gives a reference, so edits change the set that agFugas_ handed out. CalibrarAGFugas still runs
// with the set passed to it, so the caller has to pass the edited one.
TParamCalibracionGenetica& TControladora::GetParametrosAGFugas() { return agFugas_.GetParametros(); }
TParamCalibracionGenetica& TControladora::ReiniciarParametrosAGFugas() { return agFugas_.RestablecerParametros(); }
void TControladora::GetTablaEstadisticasAGFugas(TMatrizGenerica& Matriz) const {
    agFugas_.GetTablaResultados(Matriz);
}
void TControladora::AplicarIndividuoAGFugas(int K) { agFugas_.AplicarIndividuo(K); }
void TControladora::LeerSenalAGFugas(const std::string& Archivo, int Pasos, double Dt) {
    agFugas_.LoadSenal(Archivo, Pasos, Dt);
}
void TControladora::SetRangoCoeficienteFugas(double Minimo, double Maximo) {
    controlAGFugas_.SetRangoCoeficiente(Minimo, Maximo);
}
double TControladora::GetMinimoCoeficienteFugas() const { return controlAGFugas_.GetCoeficienteMinimo(); }
double TControladora::GetMaximoCoeficienteFugas() const { return controlAGFugas_.GetCoeficienteMaximo(); }

void TControladora::CalibrarLD(const std::string& Texto, TModeloProgresoProceso& Progreso) {
    calibraLD_.Calibrar(Texto, Progreso);
}
void TControladora::LoadFileCalibraLD(const std::string& Archivo) { calibraLD_.LoadFileCalibraLD(Archivo); }
void TControladora::LoadReglasLD(const std::string& Archivo) { calibraLD_.LoadReglas(Archivo); }
