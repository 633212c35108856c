/*
 * Builds populations of leak individuals as empty slots, as a first generation seeded from a base,
 * or as offspring of an earlier generation, and ranks them by score. Ranking fills a separate
 * vector of slot indices, so the individuals stay where they are. A store has to be filled slot by
 * slot, then ranked, before it can be read by rank. The ranking is a snapshot: replacing an
 * individual afterwards does not update it.
 */
#include "logica/diseno/Generacion_AG_Fugas.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kNombreFugas = "TGeneracion_AG_Fugas";

}  // namespace

TGeneracion_AG_Fugas::TGeneracion_AG_Fugas(int Tamano) : TGeneracionGenetica(kNombreFugas, 1) {
    // The new slots hold null pointers, which count as empty until AsignarIndividuo fills them; a
    // negative size gives no slots.
    individuos_.resize(static_cast<std::size_t>(std::max(Tamano, 0)));
}

TGeneracion_AG_Fugas::TGeneracion_AG_Fugas(TGeneracion_AG_Fugas& Anterior, const THerencia& Herencia,
                                           double PMutacion)
    : TGeneracionGenetica(kNombreFugas, 0) {
    Reproducir(Anterior, Herencia, PMutacion);
}

std::unique_ptr<TGeneracion_AG_Fugas> TGeneracion_AG_Fugas::CrearAleatoria(int Tamano, const TIndividuo_AG_Fugas& Base,
                                                                           int N) {
    // Starting with no slots lets the appended copy of Base take index 0; it is added even when
    // Tamano is 0.
    auto g = std::make_unique<TGeneracion_AG_Fugas>(0);
    g->individuos_.push_back(std::make_unique<TIndividuo_AG_Fugas>(Base));
    for (int i = 1; i < Tamano; ++i) g->individuos_.push_back(std::make_unique<TIndividuo_AG_Fugas>(1, N));
    return g;
}

std::unique_ptr<TGeneracion_AG_Fugas> TGeneracion_AG_Fugas::CrearActual(int Tamano, const TIndividuo_AG_Fugas& Base,
                                                                        int N) {
    auto g = std::make_unique<TGeneracion_AG_Fugas>(0);
    g->individuos_.push_back(std::make_unique<TIndividuo_AG_Fugas>(Base));
    for (int i = 1; i < Tamano; ++i) g->individuos_.push_back(std::make_unique<TIndividuo_AG_Fugas>(1, Base, N));
    return g;
}

void TGeneracion_AG_Fugas::AsignarIndividuo(int I, const TIndividuo_AG_Fugas& Individuo) {
    Verificar(I >= 0 && I < DarTamano(),
              std::string(kNombreFugas) + ".AsignarIndividuo: no hay lugar " + std::to_string(I));
    individuos_[static_cast<std::size_t>(I)] = std::make_unique<TIndividuo_AG_Fugas>(Individuo);
}

int TGeneracion_AG_Fugas::DarOcupados() const {
    return static_cast<int>(std::count_if(individuos_.begin(), individuos_.end(), [](const auto& i) { return i != nullptr; }));
}

void TGeneracion_AG_Fugas::OrdenarPorAptitud() {
    // The loop below dereferences every slot, so one empty slot has to stop the ranking here.
    Verificar(DarOcupados() == DarTamano(), std::string(kNombreFugas) + ".OrdenarPorAptitud: hay lugares vacíos");
    std::vector<double> v;
    for (const auto& individuo : individuos_) v.push_back(individuo->DarCalificacion());
    ordenAptitud_.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) ordenAptitud_[i] = static_cast<int>(i);
    // Scores 3, 1, 2 give the order 1, 2, 0. The predicate also holds for equal scores, so it is
    // not a strict ordering and would not suit std::sort.
    SeleccionGenetica::OrdenarPorIntercambio(v, ordenAptitud_, [](double a, double b) { return a >= b; });
}

const TIndividuo_AG_Fugas& TGeneracion_AG_Fugas::DarIndividuoOrdenado(int I) const {
    Verificar(!ordenAptitud_.empty(), std::string(kNombreFugas) + ": no hay resultados ordenados");
    // With three ranked individuals, place -1 reads the first and place 7 the last; the check
    // above keeps the upper bound from falling below 0.
    const int i = std::clamp(I, 0, static_cast<int>(ordenAptitud_.size()) - 1);
    return *individuos_[static_cast<std::size_t>(ordenAptitud_[static_cast<std::size_t>(i)])];
}
