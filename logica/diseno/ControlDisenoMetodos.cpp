// The design methods of the controller besides OPUS: the optimal gradient surface, the quick
// design, the single raising and lowering passes, raising and lowering, the rounding to the
// nearest commercial size, the random-order lowering from the optimal plane and the random
// design.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/ControlDiseno.h"
#include "logica/diseno/PlanoOptimo.h"
#include "logica/diseno/RestauracionDiseno.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/Aleatorio.h"

namespace {

// Given to every node alike while the surface is calculated, so the nodes' own demands do not
// shape it.
constexpr double kDemandaSuperficie = 0.05;
constexpr int kPasadasSOGH = 5;

}  // namespace

// Fills plano_ from a trial state: minimum diameters, equal demands, one run, orientation and
// distances. Diameters and base demands are put back on both ways out, but no run follows;
// DisenoSOGH makes the next one itself.
void TControlDiseno::CalcularSuperficieOptima() {
    const std::vector<TTubo*> tubos = Tubos();
    std::vector<TNodo*> nodos;
    for (TItem* item : RedAuxiliar::Elementos(red_->GetListaNodos())) nodos.push_back(static_cast<TNodo*>(item));
    std::vector<double> diametros;
    for (const TTubo* tubo : tubos) diametros.push_back(tubo->GetDiametro());
    std::vector<double> demandas;
    for (const TNodo* nodo : nodos) demandas.push_back(nodo->GetDemandaBase());
    const auto asignarDemandas = [&](const auto& Demanda) {
        for (std::size_t i = 0; i < nodos.size(); ++i) {
            nodos[i]->SetValor("DEMANDA_BASE", Demanda(i));
            nodos[i]->SetFactorDemanda(0, 1);
        }
    };
    const auto restaurar = [&] {
        for (std::size_t i = 0; i < tubos.size(); ++i) tubos[i]->SetDiametro(diametros[i]);
        asignarDemandas([&](std::size_t i) { return demandas[i]; });
    };
    try {
        aproximador_.AsignarDiametroMinimo();
        asignarDemandas([](std::size_t) { return kDemandaSuperficie; });
        Calcular(0);
        red_->OrientarTubos(0);
        red_->CalcularDistancia();
        plano_.CalcularSuperficie(*red_, *ecuacion_);
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
}

void TControlDiseno::AjustarDiametrosSOGH() {
    // Only pipes whose real loss exceeds the ideal one are rounded up, to the fourth decimal:
    // 0.12341 becomes 1234.1, then 1235, then 0.1235. The others keep their diameter.
    for (TTubo* tubo : Tubos())
        if (tubo->GetPerdidaIdeal() - tubo->GetPerdidaReal() < 0)
            tubo->SetDiametro(std::ceil(tubo->GetDiametro() * 10000) / 10000);
}

int TControlDiseno::DisenoSOGH(TRed& Red) {
    TRestauracionDiseno restauracion(profundidad_, Red);
    RechazarBombas(Red, kMensajeBombasComa);
    Preparar(Red);
    CalcularSuperficieOptima();
    Calcular(2);
    Red.CalcularPerdidasIdeales();
    double diferencia = 1000000;
    // Stops when the loss difference falls to 0.01 per arc, which is 0.5 for 50 arcs, or after
    // five passes. The large starting value lets the first pass in.
    for (int pasadas = 0; diferencia > 0.01 * Red.GetCountArcos() && pasadas < kPasadasSOGH; ++pasadas) {
        Red.CalcularPerdidasReales();
        Red.DisenarDiametros();
        Calcular(3);
        diferencia = Red.GetDiferenciaPerdidas();
    }
    // Rounding comes before the closing run, so the final results belong to the rounded diameters.
    AjustarDiametrosSOGH();
    Calcular(4);
    return GetNumeroCalculos();
}

int TControlDiseno::DisenoRapido(TRed& Red) {
    TRestauracionDiseno restauracion(profundidad_, Red);
    const int sogh = DisenoSOGH(Red);
    SetRed(Red);
    aproximador_.AproximarTodosAlSiguiente();
    // The count is stored in its own statement because the operands of + have no fixed evaluation
    // order, and the lowering must follow the raising.
    const int aumento = DisenoPrAumentar(Red);
    return sogh + aumento + DisenoPrDisminuir(Red);
}

void TControlDiseno::AumentarPorPerdidaUnitaria() {
    const double Pmin = GetPresionMinimaDiseno();
    Calcular(2);
    // A network already at the minimum pressure skips the loop, so no diameter changes and only
    // the first and closing runs are made.
    while (red_->GetPresionMinima() < Pmin) {
        aproximador_.AumentarDiametro(*ElegirTuboAumento(1));
        Calcular(3);
    }
    Calcular(4);
}

int TControlDiseno::DisenoPrAumentar(TRed& Red) {
    TRestauracionDiseno restauracion(profundidad_, Red);
    RechazarBombas(Red, kMensajeBombasComa);
    Preparar(Red);
    AumentarPorPerdidaUnitaria();
    return GetNumeroCalculos();
}

int TControlDiseno::DisenoPrDisminuir(TRed& Red) {
    TRestauracionDiseno restauracion(profundidad_, Red);
    RechazarBombas(Red, kMensajeBombasComa);
    Preparar(Red);
    // This run and the distances describe the network as received, before any pipe is lowered.
    Calcular(0);
    Red.CalcularDistancia();
    DisminuirDiametros();
    return GetNumeroCalculos();
}

int TControlDiseno::DisenoAYDD(TRed& Red) {
    TRestauracionDiseno restauracion(profundidad_, Red);
    RechazarBombas(Red, kMensajeBombas);
    Preparar(Red);
    // Raises by the configured criterion, where DisenoPrAumentar is tied to criterion 1.
    AumentarTubosPorCriterio(criterioAumento_);
    DisminuirDiametros();
    return GetNumeroCalculos();
}

int TControlDiseno::DisenoAproximarComercial(TRed& Red) {
    TRestauracionDiseno restauracion(profundidad_, Red);
    Preparar(Red);
    aproximador_.AproximarAlMasCercano();
    return GetNumeroCalculos();
}

void TControlDiseno::Barajar(std::vector<int>& Indices) {
    // An empty list must leave here, since size() - 1 would wrap round to a huge value.
    if (Indices.empty()) return;
    const auto m = static_cast<double>(Indices.size() - 1);
    for (std::size_t k = 0; k < Indices.size(); ++k) {
        // For five indices m is 4, so a draw of 0.6 gives 2.4 and position 2. The position stays
        // inside the list as long as the draw lies between 0 and 1.
        const auto r = static_cast<std::size_t>(std::nearbyint(TAleatorio::GetInstance().Uniforme() * m));
        std::swap(Indices[k], Indices[r]);
    }
}

void TControlDiseno::DisminuirAleatorio() {
    const std::vector<TAgrupableItem*>& miembros = GrupoTubos().GetMiembros();
    std::vector<int> indices(miembros.size());
    std::iota(indices.begin(), indices.end(), 0);
    const double maximo = aproximador_.GetDiametroMaximo();
    for (TAgrupableItem* tubo : miembros) static_cast<TTubo*>(tubo)->SetValor("DIAMETRO", maximo);
    if (!indices.empty()) {
        // The function reshuffles each time an order is asked for, starting from the previous
        // arrangement of indices.
        DisminuirEnOrden([&] {
            Barajar(indices);
            std::vector<TTubo*> orden;
            for (int i : indices) orden.push_back(static_cast<TTubo*>(miembros[static_cast<std::size_t>(i)]));
            return orden;
        });
        return;
    }
    Calcular(4);
}

int TControlDiseno::DisenoPlanoOptimo(TRed& Red) {
    TRestauracionDiseno restauracion(profundidad_, Red);
    Preparar(Red);
    Calcular(0);
    Red.CalcularDistancia();
    // Works with the network's own demands and current diameters, unlike CalcularSuperficieOptima,
    // and must come before DisminuirAleatorio sets the group to the maximum diameter.
    plano_.CalcularSuperficie(Red, *ecuacion_);
    Red.CalcularPerdidasIdeales();
    DisminuirAleatorio();
    return GetNumeroCalculos();
}

int TControlDiseno::DisenoAleatorioBase(TRed& Red) {
    SetRed(Red);
    TControlCalculoHidraulico::GetInstance().ReiniciarContador();
    for (TTubo* tubo : Tubos()) tubo->SetDiametro(aproximador_.GetDiametroAleatorio());
    // Random sizes may fall short of the minimum pressure, so raising comes first and lowering
    // then works from a network that meets it.
    DisenoPrAumentar(Red);
    return DisenoPrDisminuir(Red);
}

double TControlDiseno::DisenoAleatorio(TRed& Red) {
    TRestauracionDiseno restauracion(profundidad_, Red);
    AplicarRugosidadDiseno(Red);
    DisenoAleatorioBase(Red);
    // The cost is taken before restauracion is destroyed, because a return expression is evaluated
    // before local destructors run.
    return GetCostoRed(Red);
}
