/*
 * Builds candidate sets of leak coefficients, one per node position, for a genetic search. New
 * values come from the TCoeficienteAproximer singleton through Perturbar, which is given only the
 * position; the remaining values are copied from a list, a base or two parents. Fitness,
 * probability and the pressure series start empty or at zero in each constructor here, so an
 * individual must be evaluated before they mean anything.
 */
#include "logica/diseno/OperadoresGeneticos_AG_Fugas.h"

#include <string>

#include "logica/diseno/CoeficienteAproximer.h"
#include "logica/diseno/Uniforme.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// Probability that a gene of a variant of the base is replaced.
constexpr double kProbabilidadVariante = 0.05;

double Perturbar(int I) { return TCoeficienteAproximer::GetInstance().Perturbar(I); }

}  // namespace

TIndividuo_AG_Fugas::TIndividuo_AG_Fugas(int Generacion, int N) : generacion_(Generacion) {
    for (int i = 0; i < N; ++i) genes_.push_back(Perturbar(i));
}

TIndividuo_AG_Fugas::TIndividuo_AG_Fugas(int Generacion, const std::vector<double>& Coeficientes)
    : generacion_(Generacion), genes_(Coeficientes) {}

TIndividuo_AG_Fugas::TIndividuo_AG_Fugas(int Generacion, const TIndividuo_AG_Fugas& Base, int N)
    : generacion_(Generacion) {
    // Must precede the copy, since an N above the base's length would carry the iterator past its
    // end.
    Verificar(N >= 0 && N <= Base.DarLongitud(), "TIndividuo_AG_Fugas: la base no tiene " + std::to_string(N) + " genes");
    genes_.assign(Base.genes_.begin(), Base.genes_.begin() + N);
    TUnif01Persist uniforme;
    for (int i = 1; i < N; ++i)
        if (uniforme.Generar() < kProbabilidadVariante) genes_[static_cast<std::size_t>(i)] = Perturbar(i);
}

// The genes start as zeros and the loop replaces each one. A mutated gene takes nothing from the
// parents, as Perturbar sees just its position.
TIndividuo_AG_Fugas::TIndividuo_AG_Fugas(const TIndividuo_AG_Fugas& Padre1, const std::vector<bool>& Mascara,
                                         double PMutacion, const TIndividuo_AG_Fugas& Padre2)
    : generacion_(Padre1.generacion_ + 1), genes_(Padre1.genes_.size()) {
    // The loop indexes the mask and both parents without bounds checks, so the three lengths must
    // agree first.
    Verificar(Mascara.size() == genes_.size() && Padre2.genes_.size() == genes_.size(),
              "TIndividuo_AG_Fugas: los padres y la máscara deben tener tantos genes como el hijo");
    TUnif01Persist uniforme;
    for (std::size_t j = 0; j < genes_.size(); ++j) {
        if (uniforme.Generar() < PMutacion)
            genes_[j] = Perturbar(static_cast<int>(j));
        else
            genes_[j] = Mascara[j] ? Padre1.genes_[j] : Padre2.genes_[j];
    }
}

double TIndividuo_AG_Fugas::DarCoeficiente(int I) const {
    Verificar(I >= 0 && I < DarLongitud(), "TIndividuo_AG_Fugas: el gen " + std::to_string(I) + " no existe");
    return genes_[static_cast<std::size_t>(I)];
}
