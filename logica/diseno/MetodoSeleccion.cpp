/*
 * Keeps a bounded ranking of rated copies and hands them out in turn as parents, a lower
 * adaptabilidad being better. Ordenar rates each individual before Insertar compares it, then
 * sorts once at the end. Entries carry over from one generation to the next until Reiniciar.
 */
#include "logica/diseno/MetodoSeleccion.h"

#include <algorithm>

#include "logica/utilidades/NalvoError.h"

Individuo::TIndividuo& TMetodoSeleccion::DarIndividuo(int I) const {
    if (I < 0 || I >= DarNumeroIndividuos()) throw NalvoError(std::to_string(I) + " no es un índice válido");
    return *ranking_[static_cast<size_t>(I)];
}

Individuo::TIndividuo& TMetodoSeleccion::BuscarIndividuo(const std::string& Nombre) const {
    for (const auto& individuo : ranking_)
        if (individuo->DarNombre() == Nombre) return *individuo;
    throw NalvoError("El individuo " + Nombre + " no está en la selección final");
}

void TMetodoSeleccionRangoMinimosCuadrados::Ordenar(TGeneracion& Generacion) {
    for (int i = 0; i < Generacion.DarTamano(); ++i) {
        Individuo::TIndividuo& individuo = Generacion.DarIndividuo(i);
        GetCalculoAdaptabilidad().CalcularAdaptabilidad(individuo);
        Insertar(individuo);
    }
    std::stable_sort(ranking_.begin(), ranking_.end(),
                     [](const auto& a, const auto& b) { return a->DarAdaptabilidad() < b->DarAdaptabilidad(); });
}

void TMetodoSeleccionRangoMinimosCuadrados::Insertar(const Individuo::TIndividuo& Individuo) {
    if (DarNumeroIndividuos() < capacidad_) {
        ranking_.push_back(std::make_unique<Individuo::TIndividuo>(Individuo.DarNombre(), Individuo));
        return;
    }
    // Reached with no entries when the capacity is zero or less; max_element would then give
    // end(), which must not be dereferenced.
    if (ranking_.empty()) return;
    // Entries added since the last sort are out of order, so the worst is searched for.
    const auto peor = std::max_element(ranking_.begin(), ranking_.end(), [](const auto& a, const auto& b) {
        return a->DarAdaptabilidad() < b->DarAdaptabilidad();
    });
    // A full ranking of 1 and 5 takes a 3 in place of the 5, but refuses another 5. The replaced
    // entry is destroyed, along with references to it.
    if ((*peor)->DarAdaptabilidad() > Individuo.DarAdaptabilidad())
        *peor = std::make_unique<Individuo::TIndividuo>(Individuo.DarNombre(), Individuo);
}

Individuo::TIndividuo& TMetodoSeleccionRangoMinimosCuadrados::Seleccionar() {
    // Three entries are given as 0, 1, 2, 0; an empty ranking makes DarIndividuo throw.
    if (cursor_ >= DarNumeroIndividuos() || cursor_ > capacidad_) cursor_ = 0;
    Individuo::TIndividuo& individuo = DarIndividuo(cursor_);
    ++cursor_;
    return individuo;
}

void TMetodoSeleccionRangoMinimosCuadrados::Reiniciar() {
    TMetodoSeleccion::Reiniciar();
    cursor_ = 0;
}
