/*
 * Creates generations of pipe designs, either as a first population seeded with a base design or
 * as the offspring of a processed generation. The two averages are stored when their calculation
 * is called, so they do not follow later changes in the individuals.
 */
#include "logica/diseno/GeneracionDisenoGenetico.h"

namespace {

constexpr const char* kNombreDiseno = "TGeneracionDisenoGenetico";

}  // namespace

TGeneracionDisenoGenetico::TGeneracionDisenoGenetico() : TGeneracionGenetica(kNombreDiseno, 1) {}

TGeneracionDisenoGenetico::TGeneracionDisenoGenetico(TGeneracionDisenoGenetico& Anterior, const THerencia& Herencia,
                                                     double PMutacion)
    : TGeneracionGenetica(kNombreDiseno, 0) {
    // Fails if Anterior has not been processed. Otherwise it sets the generation number to
    // Anterior's plus one, replacing the 0 passed above.
    Reproducir(Anterior, Herencia, PMutacion);
}

std::unique_ptr<TGeneracionDisenoGenetico> TGeneracionDisenoGenetico::CrearAleatoria(int Tamano, const TIndividuo& Base,
                                                                                     int N) {
    // Uses new directly because make_unique cannot reach the private constructor.
    std::unique_ptr<TGeneracionDisenoGenetico> g(new TGeneracionDisenoGenetico());
    g->individuos_.push_back(std::make_unique<TIndividuo>(Base));
    // Starts at 1 because the base already fills one place: Tamano 5 adds four random individuals,
    // and Tamano 0 still leaves the base.
    for (int i = 1; i < Tamano; ++i) g->individuos_.push_back(TIndividuo::CrearAleatorio(1, N));
    return g;
}

std::unique_ptr<TGeneracionDisenoGenetico> TGeneracionDisenoGenetico::CrearActual(int Tamano, const TIndividuo& Base,
                                                                                  int N) {
    std::unique_ptr<TGeneracionDisenoGenetico> g(new TGeneracionDisenoGenetico());
    g->individuos_.push_back(std::make_unique<TIndividuo>(Base));
    // Unlike CrearAleatoria, each further individual is derived from Base.
    for (int i = 1; i < Tamano; ++i) g->individuos_.push_back(std::make_unique<TIndividuo>(1, Base, N));
    return g;
}

// The template can be defined here because it is private and its callers are in this file.
template <class F>
double TGeneracionDisenoGenetico::Promedio(F Valor) const {
    double suma = 0;
    for (const auto& individuo : individuos_) suma += Valor(*individuo);
    return TUtilidadesNumericas::Dividir(suma, DarTamano());
}

void TGeneracionDisenoGenetico::CalcularEstadisticasCosto() {
    costoPromedio_ = Promedio([](const TIndividuo& i) { return i.DarCosto(); });
}

void TGeneracionDisenoGenetico::CalcularEstadisticasDeficit() {
    deficitPromedio_ = Promedio([](const TIndividuo& i) { return i.DarDeficit(); });
}
