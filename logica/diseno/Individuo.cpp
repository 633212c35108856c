/*
 * Stores genotypes and the generations that own them, with checked access by 0-based index.
 * Individuals are moved into a generation, which then hands out references to them.
 */
#include "logica/diseno/Individuo.h"

#include <utility>

#include "logica/utilidades/NalvoError.h"

namespace Individuo {

TIndividuo::TIndividuo(std::string Nombre, std::vector<TGen> Genes, int Generacion)
    : generacion_(Generacion), nombre_(std::move(Nombre)), genes_(std::move(Genes)) {}

TIndividuo::TIndividuo(std::string Nombre, const TIndividuo& Individuo)
    : generacion_(Individuo.generacion_),
      nombre_(std::move(Nombre)),
      genes_(Individuo.genes_),
      adaptabilidad_(Individuo.adaptabilidad_) {}

const TGen& TIndividuo::DarGen(int I) const {
    if (I < 0 || I >= DarNumeroGenes())
        throw NalvoError("El índice " + std::to_string(I) + "se sale del tamaño del genotipo");
    return genes_[static_cast<size_t>(I)];
}

// Shares the range check of the const overload; casting const away is valid because this object is
// not const.
TGen& TIndividuo::DarGen(int I) { return const_cast<TGen&>(std::as_const(*this).DarGen(I)); }

}  // namespace Individuo

void TGeneracion::AgregarIndividuo(std::unique_ptr<Individuo::TIndividuo> Individuo) {
    individuos_.push_back(std::move(Individuo));
}

Individuo::TIndividuo& TGeneracion::DarIndividuo(int I) const {
    // Tests both the declared size and the number held, as a generation can be read before it is
    // full.
    if (I < 0 || I >= tamano_ || I >= static_cast<int>(individuos_.size()))
        throw NalvoError("El índice " + std::to_string(I) + "se sale del tamaño de la población");
    return *individuos_[static_cast<size_t>(I)];
}
