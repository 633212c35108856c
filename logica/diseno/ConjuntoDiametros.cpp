/*
 * Keeps a named list of diameters with its unit and gives checked access by position, with scaling
 * and sorting done in place.
 */
#include "logica/diseno/ConjuntoDiametros.h"

#include <algorithm>
#include <utility>

#include "logica/utilidades/NalvoError.h"

TConjuntoDiametros::TConjuntoDiametros(std::string Nombre, std::vector<double> Diametros, std::string Unidad)
    : nombre_(std::move(Nombre)), diametros_(std::move(Diametros)), unidad_(std::move(Unidad)) {}

double TConjuntoDiametros::GetDiametro(int I) const {
    if (I < 0) throw NalvoError("El índice de diámetro comercial debe ser mayor a 0");
    // The message counts from one: index 5 in a set of five reports that there are not 6
    // diameters.
    if (I >= GetNumDiametros())
        throw NalvoError("No hay " + std::to_string(I + 1) + " diámetros comerciales en el conjunto " + nombre_);
    return diametros_[static_cast<std::size_t>(I)];
}

// The unit name is left as it was, so a change of unit also needs SetUnidad.
void TConjuntoDiametros::Escalar(double Factor) {
    for (double& d : diametros_) d *= Factor;
}

void TConjuntoDiametros::Ordenar() { std::sort(diametros_.begin(), diametros_.end()); }
