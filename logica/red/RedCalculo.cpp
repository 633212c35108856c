// Calculation support of the network: preparation of runs, orientation, totals, pressures,
// tank levels, head losses and diameter sizing.
#include <cmath>
#include <limits>
#include <map>
#include <typeinfo>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlDinamico.h"
#include "logica/control/ControlVersion.h"
#include "logica/red/Bomba.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tanque.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/Grafo.h"

namespace {

const std::string kLGH = "LGH";

// Head of a union at the current step ("LGH" of a node or a source).
double CargaUnion(TUnion& Union) {
    // Exact type match, not a cast test: a class derived from TNodo would take the GetValor path
    // below.
    if (typeid(Union) == typeid(TNodo)) return static_cast<TNodo&>(Union).GetLGH();
    return Union.GetValor(kLGH);
}

// Ideal grade of a node, head of any other union.
double CargaIdeal(TUnion& Union) {
    if (auto* nodo = dynamic_cast<TNodo*>(&Union)) return nodo->GetLGHIdeal();
    return CargaUnion(Union);
}

}  // namespace

// A static run is an extended one with a single step: one step per element and a demand factor of
// 1 at step 0, so demands apply unscaled. Regulation valves get their coefficient computed here,
// before the run.
void TRed::PrepararEstatico() {
    for (TItem* item : RedAuxiliar::Elementos(*nodos_)) {
        auto* nodo = static_cast<TNodo*>(item);
        nodo->SetNumPasos(1);
        nodo->SetFactorDemanda(0, 1);
    }
    for (TItem* item : RedAuxiliar::Elementos(*tubos_)) {
        static_cast<TTubo*>(item)->SetNumPasos(1);
        if (auto* vrc = dynamic_cast<TValvulaRegulacion*>(item)) vrc->CalcularCoeficiente();
    }
}

// Sizes tanks, nodes and pipes for the number of steps of the dynamic control and loads their
// patterns. Sources that aren't tanks need no preparation. An error in one tank stops the method
// before nodes and pipes are touched.
void TRed::PrepararPeriodoExtendido() {
    TControlDinamico& dinamico = TControlDinamico::GetInstance();
    const int n = dinamico.GetNumPasos();
    for (TItem* item : RedAuxiliar::Elementos(*fuentes_)) {
        auto* tanque = dynamic_cast<TTanque*>(item);
        if (!tanque) continue;
        tanque->SetNumPasos(n);
        const std::string& tipo = tanque->GetTipo();
        // An inlet tank takes its inflow from its pattern, so a missing pattern is an error; only
        // its outflow is left to be filled by the run.
        if (tipo == "ENTRADA") {
            if (!tanque->GetPatronObjeto())
                throw NalvoError("El tanque de entrada " + tanque->GetID() +
                                 " no tiene patrón para su caudal de entrada");
            tanque->AplicarPatron(dinamico.GetValoresPatron(tanque->GetPatron()));
            tanque->LimpiarCaudalSalida();
        } else if (tipo == "SALIDA") {
            tanque->Vacio();
            tanque->LimpiarCaudalEntrada();
        } else if (tipo == "COMPENSACION") {
            // A compensation tank can fill or drain, so both flow series start clear.
            tanque->LimpiarCaudalSalida();
            tanque->LimpiarCaudalEntrada();
        } else {
            throw NalvoError("El tipo de tanque " + tipo + " no es válido");
        }
    }
    std::map<std::string, std::vector<double>> multiplicadores;
    for (TItem* item : RedAuxiliar::Elementos(*nodos_)) {
        auto* nodo = static_cast<TNodo*>(item);
        nodo->SetNumPasos(n);
        // Each pattern's multipliers are fetched once and reused: 500 nodes on 3 patterns make 3
        // requests. try_emplace inserts an empty vector and reports it as new, which is the signal
        // to fill it.
        auto [it, nuevo] = multiplicadores.try_emplace(nodo->GetPatron());
        if (nuevo) it->second = dinamico.GetValoresPatron(nodo->GetPatron());
        nodo->AplicarPatron(it->second);
    }
    for (TItem* item : RedAuxiliar::Elementos(*tubos_)) static_cast<TTubo*>(item)->SetNumPasos(n);
}

// Points each arc from the higher head to the lower one, using the current heads. Only a strictly
// higher final head reverses it: 50 to 48 gives true, 48 to 50 gives false, and equal or NaN heads
// give true.
void TRed::OrientarTubos(int) {
    TListaGenerica& arcos = grafo_->GetListaArcos();
    for (int i = 1; i <= arcos.Count(); ++i) {
        auto* arco = static_cast<TArco*>(arcos.MoveTo(i));
        arco->SetSentido(!(CargaUnion(*arco->GetUnionFin()) > CargaUnion(*arco->GetUnionIni())));
    }
}

void TRed::CalcularCoeficientesBombas() {
    for (TItem* item : RedAuxiliar::Elementos(*bombas_)) static_cast<TBomba*>(item)->CalcularCoeficientes();
}

void TRed::SetCaudalTubo(const std::string& ID, int Paso, double Caudal) { GetTubo(ID)->SetCaudal(Paso, Caudal); }

// Closes check and pressure reducing valves whose flow runs backwards and tells the caller whether
// there was one, since closing a valve changes the network just solved. Other valve kinds may
// carry reverse flow.
bool TRed::CerrarValvulasFlujoInverso() {
    bool cerro = false;
    for (TItem* item : RedAuxiliar::Elementos(*valvulas_)) {
        if (!dynamic_cast<TValvulaCheque*>(item) && !dynamic_cast<TValvulaReductoraPresion*>(item)) continue;
        auto* valvula = static_cast<TValvula*>(item);
        // Written as a negation so that a NaN flow closes the valve as well; a flow of exactly 0
        // leaves it as it is.
        if (!(valvula->GetCaudal() >= 0)) {
            valvula->Cerrar();
            cerro = true;
        }
    }
    return cerro;
}

// Sums base demands, without pattern factors. It moves the node list's own cursor, unlike the
// walks over a snapshot.
double TRed::GetDemandaTotal() const {
    double total = 0;
    for (int i = 1; i <= nodos_->Count(); ++i) total += static_cast<TNodo*>(nodos_->MoveTo(i))->GetDemandaBase();
    return total;
}

double TRed::GetCaudalEmisorTotal() const {
    double total = 0;
    for (TItem* item : RedAuxiliar::Elementos(*nodos_)) total += static_cast<TNodo*>(item)->GetValor("CAUDAL_EMISOR");
    return total;
}

// Pressure as head minus elevation, for the node at 1-based position n: a head of 120 over an
// elevation of 95 gives 25.
double TRed::GetPresionNodo(int n) const {
    TNodo* nodo = GetNodoPorIndice(n);
    return nodo->GetValor(kLGH) - nodo->GetZ();
}

// Infinity when there are no nodes. A NaN pressure is passed over, because std::min keeps its
// first argument when the comparison fails.
double TRed::GetPresionMinima() const {
    double minimo = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= nodos_->Count(); ++i) minimo = std::min(minimo, GetPresionNodo(i));
    return minimo;
}

double TRed::GetLGHMinima() const {
    double minimo = std::numeric_limits<double>::infinity();
    for (TItem* item : RedAuxiliar::Elementos(*nodos_))
        minimo = std::min(minimo, static_cast<TNodo*>(item)->GetValor(kLGH));
    return minimo;
}

// Reads the stored PRESION value rather than computing it from the head. With a limit of 15, a
// node at 15 passes and one at 14.9 is listed; the negated test lists NaN pressures too.
std::vector<std::string> TRed::GetNodosPresionBaja(double Limite) const {
    std::vector<std::string> ids;
    for (TItem* item : RedAuxiliar::Elementos(*nodos_))
        if (!(static_cast<TNodo*>(item)->GetValor("PRESION") >= Limite)) ids.push_back(item->GetID());
    return ids;
}

// Same test as GetNodosPresionBaja, but it stops at the first node found.
bool TRed::HayPresionBaja(double Limite) const {
    for (TItem* item : RedAuxiliar::Elementos(*nodos_))
        if (!(static_cast<TNodo*>(item)->GetValor("PRESION") >= Limite)) return true;
    return false;
}

// The first tank that throws ends the check, so later tanks aren't looked at;
// VerificarNivelesEnPaso collects them instead.
void TRed::VerificarNivelesTanques() {
    for (TItem* item : RedAuxiliar::Elementos(*fuentes_)) {
        if (auto* tanque = dynamic_cast<TTanque*>(item)) {
            tanque->VerificarNivelMinimo();
            tanque->VerificarNivelMaximo();
        }
    }
}

void TRed::VerificarNivelesEnPaso(int Paso) {
    TNivelesTanquesException niveles;
    for (TItem* item : RedAuxiliar::Elementos(*fuentes_)) {
        auto* tanque = dynamic_cast<TTanque*>(item);
        if (!tanque) continue;
        try {
            tanque->VerificarNivelEnPaso(Paso);
        } catch (const TNivelTanqueException& e) {
            // The level error is kept and the loop goes on, so the exception thrown at the end
            // carries the failures of all tanks at this step. Errors of another type leave at
            // once.
            niveles.Add(e);
        }
    }
    if (niveles.Count() > 0) throw niveles;
}

// Absolute value: the loss says nothing about the direction of flow.
double TRed::GetPerdidaTubo(const TTubo& Tubo) const {
    return std::abs(CargaUnion(*Tubo.GetUnionIni()) - CargaUnion(*Tubo.GetUnionFin()));
}

void TRed::CalcularPerdidasReales() {
    for (TItem* item : RedAuxiliar::Elementos(*tubos_)) {
        auto* tubo = static_cast<TTubo*>(item);
        tubo->SetPerdidaReal(GetPerdidaTubo(*tubo));
    }
}

double TRed::GetPerdidaIdealTubo(TTubo& Tubo) const {
    const double ini = CargaIdeal(*Tubo.GetUnionIni());
    const double fin = CargaIdeal(*Tubo.GetUnionFin());
    // Besides returning the loss, this reorients the pipe by its ideal grades; equal grades point
    // from the initial union to the final one. CalcularPerdidasIdeales therefore reorients every
    // pipe.
    Tubo.SetSentido(ini >= fin);
    return std::abs(ini - fin);
}

void TRed::CalcularPerdidasIdeales() {
    for (TItem* item : RedAuxiliar::Elementos(*tubos_)) {
        auto* tubo = static_cast<TTubo*>(item);
        tubo->SetPerdidaIdeal(GetPerdidaIdealTubo(*tubo));
    }
}

// Sums the absolute gap between real and ideal loss, so excesses and shortfalls don't cancel out.
// Pipes with 3 against 2 and 1 against 1.5 give 1 + 0.5 = 1.5. Both losses must have been computed
// beforehand.
double TRed::GetDiferenciaPerdidas() const {
    double suma = 0;
    for (TItem* item : RedAuxiliar::Elementos(*tubos_)) {
        const auto* tubo = static_cast<TTubo*>(item);
        suma += std::abs(tubo->GetPerdidaReal() - tubo->GetPerdidaIdeal());
    }
    return suma;
}

// The flow's sign only tells direction, so its magnitude is used. The ideal loss must already be
// set, and no minimum diameter is applied here.
void TRed::DisenarDiametroTubo(TTubo& Tubo) {
    const double D = THidraulica::GetInstance().CalcularDiametroDarcyWeisbach(
        std::abs(Tubo.GetCaudal()), Tubo.GetPerdidaIdeal(), Tubo.GetLongitud(), Tubo.GetValor("RUGOSIDAD"),
        Tubo.GetCoefMenores());
    Tubo.SetValor("DIAMETRO", D);
}

void TRed::DisenarDiametros() {
    for (TItem* item : RedAuxiliar::Elementos(*tubos_)) DisenarDiametroTubo(*static_cast<TTubo*>(item));
}

// Takes the flow from the pipe's calculation value, not from its hydraulic flow, so the analysis
// that fills that value must be the last one run. With zero flow or loss, or an equation name
// other than the two below, the pipe gets the minimum diameter.
void TRed::DisenarDiametroTuboEcuacion(TTubo& Tubo, const std::string& Ecuacion, double DiametroMinimo) {
    const double Q = Tubo.GetValorCalculo();
    const double h = Tubo.GetPerdidaIdeal();
    double D = DiametroMinimo;
    if (h != 0 && Q != 0) {
        THidraulica& hidraulica = THidraulica::GetInstance();
        if (Ecuacion == "DARCY-WEISSBACH")
            D = hidraulica.CalcularDiametroDarcyWeisbach(Q, h, Tubo.GetLongitud(), Tubo.GetValor("RUGOSIDAD"),
                                                         Tubo.GetCoefMenores());
        else if (Ecuacion == "HAZEN-WILLIAMS")
            D = hidraulica.CalcularDiametroHazenWilliams(
                Q, TControlVersion::GetInstance().GetCoeficienteHWPorDefecto(), Tubo.GetLongitud(), h,
                Tubo.GetCoefMenores());
    }
    // With a minimum of 0.05, a computed 0.032 becomes 0.05 and 0.11 stays.
    Tubo.SetValor("DIAMETRO", D < DiametroMinimo ? DiametroMinimo : D);
}

void TRed::DisenarDiametrosEcuacion(const std::string& Ecuacion, double DiametroMinimo) {
    for (TItem* item : RedAuxiliar::Elementos(*tubos_))
        DisenarDiametroTuboEcuacion(*static_cast<TTubo*>(item), Ecuacion, DiametroMinimo);
}
