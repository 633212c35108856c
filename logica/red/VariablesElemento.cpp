#include "logica/red/VariablesElemento.h"

#include "logica/utilidades/NalvoError.h"

namespace {

void VerificarPaso(size_t Tamano, int Paso) {
    if (Paso < 0 || static_cast<size_t>(Paso) >= Tamano)
        throw NalvoError("El paso de tiempo " + std::to_string(Paso) + " está fuera de la serie de " +
                         std::to_string(Tamano) + " pasos");
}

}  // namespace

double& ValorEnPaso(std::vector<double>& Serie, int Paso) {
    VerificarPaso(Serie.size(), Paso);
    return Serie[static_cast<size_t>(Paso)];
}

double ValorEnPaso(const std::vector<double>& Serie, int Paso) {
    VerificarPaso(Serie.size(), Paso);
    return Serie[static_cast<size_t>(Paso)];
}

void AmpliarSerie(std::vector<double>& Serie, int N) {
    if (N > static_cast<int>(Serie.size())) Serie.resize(static_cast<size_t>(N), 0.0);
}
