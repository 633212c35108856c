/*
 * Builds each child as a new individual owned by the caller, one generation after the father, and
 * mutates it before handing it back. Both crossovers share Combinar and differ only in the test
 * that picks the father's gene at an index. The mutation strategy is not owned, so it must outlive
 * its use here.
 */
#include "logica/diseno/MetodoReproduccion.h"

#include <cmath>
#include <vector>

#include "logica/diseno/MetodoMutacion.h"
#include "logica/utilidades/Aleatorio.h"
#include "logica/utilidades/NalvoError.h"

std::unique_ptr<Individuo::TIndividuo> TMetodoReproduccion::CrearHijo(const Individuo::TIndividuo& Padre) {
    auto hijo = std::make_unique<Individuo::TIndividuo>("Hijo: " + Padre.DarNombre(), Padre);
    hijo->AsignarGeneracion(Padre.DarGeneracion() + 1);
    mutacion_->MutarIndividuo(*hijo);
    return hijo;
}

template <class F>
std::unique_ptr<Individuo::TIndividuo> TMetodoReproduccion::Combinar(const Individuo::TIndividuo& Padre, const Individuo::TIndividuo& Madre,
                                                          const std::string& Nombre, F&& TomarDePadre) {
    // Checked first because the loop below indexes both parents by the father's count.
    if (Padre.DarNumeroGenes() != Madre.DarNumeroGenes())
        throw NalvoError("El padre y la madre deben tener el mismo número de genes");
    std::vector<TGen> genes;
    genes.reserve(static_cast<size_t>(Padre.DarNumeroGenes()));
    for (int i = 0; i < Padre.DarNumeroGenes(); ++i)
        genes.push_back(TomarDePadre(i) ? Padre.DarGen(i) : Madre.DarGen(i));
    // The father alone sets the generation: father 3 and mother 7 give 4.
    auto hijo = std::make_unique<Individuo::TIndividuo>(Nombre, std::move(genes), Padre.DarGeneracion() + 1);
    mutacion_->MutarIndividuo(*hijo);
    return hijo;
}

std::unique_ptr<Individuo::TIndividuo> TMetodoReproduccionUniforme::Cruzar(const Individuo::TIndividuo& Padre, const Individuo::TIndividuo& Madre,
                                                                const std::string& Nombre) {
    return Combinar(Padre, Madre, Nombre, [](int) { return TAleatorio::GetInstance().Uniforme() < 0.5; });
}

std::unique_ptr<Individuo::TIndividuo> TMetodoReproduccionNPuntos::Cruzar(const Individuo::TIndividuo& Padre, const Individuo::TIndividuo& Madre,
                                                               const std::string& Nombre) {
    // With 7 genes and 50 percent, 3.5 truncates to 3, so genes 0 to 2 are the father's and 3 to 6
    // the mother's.
    const double corte = std::trunc(Padre.DarNumeroGenes() * porcentaje_ / 100);
    return Combinar(Padre, Madre, Nombre, [corte](int i) { return i < corte; });
}
