/*
 * Shares out the flow each node must receive among its pipes towards higher ideal heads. A visited
 * node adds its base demand to what lower nodes have already placed on it, and each share is then
 * added to the union at the upper end. Nodes must therefore be visited after every lower node that
 * draws from them, or their total would be incomplete. The criterion and the choice of favoured
 * pipe are process-wide settings.
 */
#include "logica/calculoHidraulico/DistribucionOptimaCaudalesCalculator.h"

#include <algorithm>
#include <cmath>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlVersion.h"
#include "logica/red/Fuente.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/GrafoException.h"

namespace {

struct TAjustes {
    std::string criterio;
    bool elegirMinimo = false;
};

// One instance serves every calculator, so changing a setting through the static setters also
// affects calculators already created.
TAjustes& Ajustes() {
    static TAjustes ajustes;
    return ajustes;
}

}  // namespace

TDistribucionOptimaCaudalesCalculator::TDistribucionOptimaCaudalesCalculator(TListaGenerica& Uniones,
                                                                             double DiametroReferencia,
                                                                             std::string Ecuacion,
                                                                             TListaGenerica& Arcos)
    : TCalculoARIGenerico(Uniones, Arcos), diametroReferencia_(DiametroReferencia), ecuacion_(std::move(Ecuacion)) {}

void TDistribucionOptimaCaudalesCalculator::SetCriterio(const std::string& Criterio) { Ajustes().criterio = Criterio; }
const std::string& TDistribucionOptimaCaudalesCalculator::GetCriterio() { return Ajustes().criterio; }
void TDistribucionOptimaCaudalesCalculator::SetElegirMinimo(bool ElegirMinimo) { Ajustes().elegirMinimo = ElegirMinimo; }
bool TDistribucionOptimaCaudalesCalculator::GetElegirMinimo() { return Ajustes().elegirMinimo; }

std::vector<TDistribucionOptimaCaudalesCalculator::TCandidato> TDistribucionOptimaCaudalesCalculator::Candidatos(
    TNodo& Nodo) const {
    std::vector<TCandidato> candidatos;
    const double propia = Nodo.GetLGHIdeal();
    for (int i = 1; i <= Nodo.CountArcos(); ++i) {
        auto* tubo = dynamic_cast<TTubo*>(Nodo.GetArcos().MoveTo(i));
        if (!tubo) continue;
        // A pipe may be drawn in either direction, so the far end is whichever union is not this
        // node; heads, not the drawn direction, decide which way the flow comes.
        TUnion* otra = tubo->GetUnionIni() == &Nodo ? tubo->GetUnionFin() : tubo->GetUnionIni();
        double altura;
        if (auto* nodo = dynamic_cast<TNodo*>(otra))
            altura = nodo->GetLGHIdeal();
        else if (auto* fuente = dynamic_cast<TFuente*>(otra))
            altura = fuente->GetLGH();
        else
            continue;
        // The comparison is strict: a neighbour at the same head supplies nothing, and two nodes
        // can never be candidates of each other.
        if (altura > propia) candidatos.push_back({tubo, otra});
    }
    // Ordering by ID makes the result independent of the order in which arcs were added, which
    // matters when two pipes tie in RepartoProporcional.
    std::sort(candidatos.begin(), candidatos.end(), [](const TCandidato& a, const TCandidato& b) {
        return TItem::CompararID(a.Tubo->GetID(), b.Tubo->GetID()) < 0;
    });
    return candidatos;
}

// Flow the pipe would carry with the reference diameter if it lost exactly its ideal head loss.
double TDistribucionOptimaCaudalesCalculator::Capacidad(const TTubo& Tubo, double Anterior) const {
    THidraulica& hidraulica = THidraulica::GetInstance();
    const double h = Tubo.GetPerdidaIdeal();
    if (ecuacion_ == "DARCY-WEISSBACH")
        return hidraulica.CalcularCaudalPerdidaTotal(h, diametroReferencia_, Tubo.GetLongitud(), Tubo.GetRugosidad(),
                                                     Tubo.GetCoefMenores());
    if (ecuacion_ == "HAZEN-WILLIAMS")
        return hidraulica.CalcularCaudalHazenWilliams(h, diametroReferencia_, Tubo.GetLongitud(),
                                                      TControlVersion::GetInstance().GetCoeficienteHWPorDefecto());
    return Anterior;
}

// The pipe's value is replaced, but the upper union's accumulates, because several lower nodes may
// draw from it.
void TDistribucionOptimaCaudalesCalculator::Asignar(const TCandidato& Candidato, double Caudal) {
    Candidato.Tubo->SetValorCalculo(Caudal);
    Candidato.Superior->SetValorCalculo(Candidato.Superior->GetValorCalculo() + Caudal);
}

void TDistribucionOptimaCaudalesCalculator::RepartoUniforme(const std::vector<TCandidato>& Candidatos, double Total) {
    const double parte = Total / static_cast<double>(Candidatos.size());
    for (const auto& c : Candidatos) Asignar(c, parte);
}

void TDistribucionOptimaCaudalesCalculator::RepartoPonderado(const std::vector<TCandidato>& Candidatos, double Total) {
    double suma = 0;
    // The weight is the inverse of the ideal gradient, so flatter pipes get more flow. Two 100 m
    // pipes losing 1 m and 4 m weigh 100 and 25; a total of 0.05 splits into 0.04 and 0.01.
    for (const auto& c : Candidatos) suma += c.Tubo->GetLongitud() / c.Tubo->GetPerdidaIdeal();
    for (const auto& c : Candidatos) Asignar(c, Total * (c.Tubo->GetLongitud() / c.Tubo->GetPerdidaIdeal()) / suma);
}

void TDistribucionOptimaCaudalesCalculator::RepartoProporcional(const std::vector<TCandidato>& Candidatos,
                                                                double Total) const {
    const bool minimo = GetElegirMinimo();
    size_t favorecido = 0;
    double mejor = 0;
    for (size_t i = 0; i < Candidatos.size(); ++i) {
        const double g = Candidatos[i].Tubo->GetPerdidaIdeal() / Candidatos[i].Tubo->GetLongitud();
        const double valor = g * g;
        // The favoured pipe has the largest squared gradient, or the smallest when the minimum is
        // chosen. Ties go to the later candidate, since equality also replaces the best.
        if (i == 0 || (minimo ? valor <= mejor : valor >= mejor)) {
            favorecido = i;
            mejor = valor;
        }
    }
    std::vector<double> capacidad(Candidatos.size());
    double capacidades = 0;
    for (size_t i = 0; i < Candidatos.size(); ++i) {
        capacidad[i] = Capacidad(*Candidatos[i].Tubo, i == 0 ? 0 : capacidad[i - 1]);
        if (i != favorecido) capacidades += capacidad[i];
    }
    // The favoured pipe takes what the others leave: a total of 0.10 with other capacities 0.03
    // and 0.04 leaves it 0.03. If they add up to 0.12 nothing is left, and all three share
    // equally. The negated form also sends a NaN to the uniform split.
    if (!(Total - capacidades > 0)) {
        RepartoUniforme(Candidatos, Total);
        return;
    }
    for (size_t i = 0; i < Candidatos.size(); ++i)
        if (i != favorecido) Asignar(Candidatos[i], capacidad[i]);
    Asignar(Candidatos[favorecido], std::max(Total - capacidades, 0.0));
}

void TDistribucionOptimaCaudalesCalculator::CalcularValor(TUnion* Union) {
    if (!Union) throw TGrafoException("MyUnion NO es una union válida");
    if (auto* nodo = dynamic_cast<TNodo*>(Union)) {
        // The value read here is the flow already requested by lower nodes, so visiting a node
        // twice would add its demand twice.
        const double total = nodo->GetValorCalculo() + nodo->GetDemandaBase();
        nodo->SetValorCalculo(total);
        const auto candidatos = Candidatos(*nodo);
        if (candidatos.empty()) {
            // A positive flow with no higher neighbour has no supply and stops the calculation; a
            // total of zero or less simply ends here.
            if (total > 0)
                throw TGrafoException("El nodo " + nodo->GetID() + " recibe un caudal de " + FormatearReal(total) +
                                      " m^3/s y no tiene ningún tubo hacia una altura piezométrica ideal mayor");
        } else if (GetCriterio() == kUniforme) {
            RepartoUniforme(candidatos, total);
        } else if (GetCriterio() == kProporcional) {
            RepartoProporcional(candidatos, total);
        } else {
            // Any criterion other than the two tested above gets the weighted split, not an error.
            RepartoPonderado(candidatos, total);
        }
    }
    // A union that is not a node, such as a source, is only marked: it keeps the flow accumulated
    // from below and passes nothing on.
    Union->SetMarcada(true);
}
