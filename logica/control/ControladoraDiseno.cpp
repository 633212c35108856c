/*
 * Runs the network designs and holds the access to their settings. The direct methods belong to
 * diseno_, the genetic one to disenoGenetico_ and the harmony search to harmony_; each of these
 * runs validates the current network first and then hands it to its engine. The settings live in
 * the engines and must be made before the run that uses them. The minimum pressure is shared: it
 * is written to diseno_ and harmony_ together and copied into the genetic parameters at the start
 * of a run. Roughness crosses this layer with a unit conversion, while the cost terms pass
 * unchanged.
 */
#include <cmath>
#include <vector>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/control/Controladora.h"
#include "logica/diseno/ControlDiseno.h"
#include "logica/diseno/ControlDisenoGenetico.h"
#include "logica/diseno/DeficitPresion.h"
#include "logica/diseno/HarmonySearch.h"
#include "logica/diseno/RestauracionDiseno.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/NalvoError.h"

int TControladora::DisenoOPUS() {
    // A network that fails validation raises an exception here, so the design method receives one
    // that has passed the checks. The other designs below begin in the same way.
    ValidarRed();
    return diseno_.DisenoOPUS(controlRed_.GetRed());
}

int TControladora::DisenoSOGH() {
    ValidarRed();
    return diseno_.DisenoSOGH(controlRed_.GetRed());
}

int TControladora::DisenoRapido() {
    ValidarRed();
    return diseno_.DisenoRapido(controlRed_.GetRed());
}

int TControladora::DisenoAYDD() {
    ValidarRed();
    return diseno_.DisenoAYDD(controlRed_.GetRed());
}

int TControladora::DisenoPrAjustar(int Modo) {
    // The range is tested before the network is looked at. It also gives the default branch of the
    // switch its meaning, as 5 is the one value left for it.
    Verificar(Modo >= 1 && Modo <= 5, "Assertion failure");
    ValidarRed();
    TRed& red = controlRed_.GetRed();
    switch (Modo) {
        case 1: return diseno_.DisenoPrDisminuir(red);
        case 2: return diseno_.DisenoPrAumentar(red);
        case 3: return diseno_.DisenoAproximarComercial(red);
        case 4: return diseno_.DisenoPlanoOptimo(red);
        // This method gives a floating-point result, which is cut towards zero to fit the common
        // return type: 12.7 becomes 12.
        default: return static_cast<int>(std::trunc(diseno_.DisenoAleatorio(red)));
    }
}

int TControladora::DisenoAlgoritmoGenetico(const TParametrosDisenoGeneticoOV& Parametros,
                                           TModeloProgresoProceso& Progreso) {
    ValidarRed();
    // Works on a copy because the caller's parameters are const and the minimum pressure is about
    // to be replaced by the one set for all designs. A value the caller put in that field has no
    // effect.
    TParametrosDisenoGeneticoOV parametros = Parametros;
    parametros.SetPresionMinima(diseno_.GetPresionMinimaDiseno());
    // The choice is made on calculadoras_, the same member that the steady and extended runs
    // calculate with.
    calculadoras_.SetCalculator("EPANET");
    TRed& red = controlRed_.GetRed();
    // Declared before restauracion, so that it is destroyed after it; locals go in reverse order.
    int profundidad = 0;
    // Must be created before the design roughness is applied, while the network still has its own
    // values. It lives to the end of the method, also when Disenar throws.
    TRestauracionDiseno restauracion(profundidad, red);
    diseno_.AplicarRugosidadDiseno(red);
    disenoGenetico_.Disenar(red, parametros, Progreso);
    return disenoGenetico_.GetNumeroCalculos();
}

void TControladora::DisenoHarmonySearch(TModeloProgresoProceso& Progreso) {
    ValidarRed();
    harmony_.Disenar(controlRed_.GetRed(), Progreso);
}

void TControladora::GenerarArbol(bool CaudalesEmisores) {
    // The tree has to be generated first, because BorrarTubosArbol deletes the pipes that diseno_
    // then lists.
    diseno_.GenerarArbol(controlRed_.GetRed(), CaudalesEmisores);
    BorrarTubosArbol();
}

void TControladora::BorrarTubosArbol() {
    // The IDs are copied out before the first deletion. The second loop then depends neither on
    // the list nor on pointers to pipes while DelTubo is changing the network.
    std::vector<std::string> ids;
    for (TTubo* tubo : diseno_.GetListaArbol()) ids.push_back(tubo->GetID());
    for (const std::string& id : ids) DelTubo(id);
}

void TControladora::SetPresionMinimaDiseno(double Presion) {
    // Two engines keep this limit separately, so both must be written here; the getter reads the
    // one in diseno_ and would not notice a difference.
    diseno_.SetPresionMinimaDiseno(Presion);
    harmony_.SetPresionMinima(Presion);
}

double TControladora::GetPresionMinimaDiseno() const { return diseno_.GetPresionMinimaDiseno(); }

std::string TControladora::DescribirDeficitPresion() const {
    const TRed& red = controlRed_.GetRed();
    std::vector<double> presiones;
    // Nodes are numbered from 1, so the pressure of node i lands in presiones[i - 1]; with three
    // nodes the vector has the entries 0 to 2, in list order.
    for (int i = 1; i <= red.GetListaNodos().Count(); ++i) presiones.push_back(red.GetPresionNodo(i));
    return DeficitPresion::Describir(red, presiones, diseno_.GetPresionMinimaDiseno());
}

std::string TControladora::DescribirDeficitDisenoAG() const {
    // Asks about the best individual of the genetic design, whereas DescribirDeficitPresion judges
    // the pressures now in the network. The limit is the present one, which may have changed since
    // the design ran.
    return disenoGenetico_.DescribirDeficitMejorIndividuo(controlRed_.GetRed(), diseno_.GetPresionMinimaDiseno());
}

std::string TControladora::GetEcuacionFriccion() const { return diseno_.GetEcuacionFriccion(); }

// Set through the class and not through diseno_, so the choice is not tied to this controller's
// design object.
void TControladora::SetCalculadora(int Calculadora) { TControlDiseno::SetCalculadora(Calculadora); }

void TControladora::SetRugosidadDiseno(double Rugosidad) {
    // The engine keeps the roughness in SI units, and the getter converts it back. Both must name
    // the same type and variable, or a value would not come back as it was entered.
    diseno_.SetRugosidadDiseno(variables_.ConvertirASI("TUBO", "RUGOSIDAD", Rugosidad));
}

double TControladora::GetRugosidadDiseno() const {
    return variables_.ConvertirDesdeSI("TUBO", "RUGOSIDAD", diseno_.GetRugosidadDiseno());
}

double TControladora::GetCostoRed() { return diseno_.GetCostoRed(controlRed_.GetRed()); }
double TControladora::GetCoeficiente1Costo() const { return diseno_.GetCoeficiente1Costo(); }
void TControladora::SetCoeficiente1Costo(double Valor) { diseno_.SetCoeficiente1Costo(Valor); }
double TControladora::GetCoeficiente2Costo() const { return diseno_.GetCoeficiente2Costo(); }
void TControladora::SetCoeficiente2Costo(double Valor) { diseno_.SetCoeficiente2Costo(Valor); }
double TControladora::GetConstanteCosto() const { return diseno_.GetConstanteCosto(); }
void TControladora::SetConstanteCosto(double Valor) { diseno_.SetConstanteCosto(Valor); }
double TControladora::GetExponente1Costo() const { return diseno_.GetExponente1Costo(); }
void TControladora::SetExponente1Costo(double Valor) { diseno_.SetExponente1Costo(Valor); }
double TControladora::GetExponente2Costo() const { return diseno_.GetExponente2Costo(); }
void TControladora::SetExponente2Costo(double Valor) { diseno_.SetExponente2Costo(Valor); }

void TControladora::AddConjuntoDiametros(const std::string& Nombre, const std::string& Unidad,
                                         std::vector<double> Diametros) {
    diseno_.AddConjuntoDiametros(Nombre, Unidad, std::move(Diametros));
}
void TControladora::SetConjuntoDiametros(const std::string& Nombre) { diseno_.SetConjuntoDiametros(Nombre); }
void TControladora::SetDiametrosPorDefecto() { diseno_.SetDiametrosPorDefecto(); }
std::vector<std::string> TControladora::GetConjuntosDiametros() const { return diseno_.GetConjuntosDiametros(); }
std::string TControladora::GetConjuntoDiametrosActual() const { return diseno_.GetConjuntoDiametrosActual(); }
std::vector<double> TControladora::GetDiametrosConjunto(const std::string& Nombre) const {
    return diseno_.GetDiametrosConjunto(Nombre);
}
std::string TControladora::GetUnidadConjunto(const std::string& Nombre) const {
    return diseno_.GetUnidadConjunto(Nombre);
}

void TControladora::SetEcuacion2D(const std::string& Nombre) { diseno_.SetEcuacion2D(Nombre); }
void TControladora::SetFlechaEcuacion(double Flecha) { diseno_.SetFlechaEcuacion(Flecha); }
void TControladora::SetFlechaOPUS(double Flecha) { diseno_.SetFlechaOPUS(Flecha); }
double TControladora::CalcularFlechaSugerida() { return diseno_.CalcularFlechaSugerida(); }
void TControladora::SetPresionMayor(bool B) { diseno_.SetPresionMayor(B); }
void TControladora::SetDiametrosDiscretos(bool B) { diseno_.SetDiametrosDiscretos(B); }
void TControladora::SetCriterioDOC(const std::string& Criterio) { diseno_.SetCriterioDOC(Criterio); }
void TControladora::SetMetodoAproximacion(const std::string& Metodo, double Exponente) {
    diseno_.SetMetodoAproximacion(Metodo, Exponente);
}
void TControladora::SetCriterioAumento(int Criterio) { diseno_.SetCriterioAumento(Criterio); }
void TControladora::SetDOCMinimo(bool B) { diseno_.SetDOCMinimo(B); }
void TControladora::SetPesosRedondeo(double W1, double W2, double W3, double W4) {
    diseno_.SetPesosRedondeo(W1, W2, W3, W4);
}
void TControladora::SetRugosidadDeArchivo(bool B) { diseno_.SetRugosidadDeArchivo(B); }

TParametrosDisenoGeneticoOV& TControladora::ReiniciarParametrosDisenoGenetico() {
    return disenoGenetico_.RestablecerParametros();
}
TParametrosDisenoGeneticoOV& TControladora::GetParametrosDisenoGenetico() { return disenoGenetico_.GetParametros(); }
void TControladora::GetTablaEstadisticasGenetico(TMatrizGenerica& Matriz) const {
    disenoGenetico_.GetTablaMejoresIndividuos(Matriz);
}
void TControladora::AplicarIndividuoGenetico(int Rango) { disenoGenetico_.AplicarMejorIndividuo(Rango); }
int TControladora::GetNumeroCalculosDisenoAG() const { return disenoGenetico_.GetNumeroCalculos(); }
double TControladora::GetTiempoDisenoAG() const { return disenoGenetico_.GetTiempoCalculo(); }

// Gives direct access to the engine, so its settings can be changed without a forwarding method
// here. A minimum pressure set that way does not reach diseno_.
THarmonySearch& TControladora::GetHarmonySearch() { return harmony_; }

void TControladora::GetMejorArmonia(int& Improvisaciones, int& Infactible) const {
    // The result is read by position: entry 0 goes to Improvisaciones and entry 1 to Infactible,
    // so the order has to match the one in THarmonySearch.
    const auto mejor = harmony_.GetMejorArmonia();
    Improvisaciones = mejor[0];
    Infactible = mejor[1];
}
