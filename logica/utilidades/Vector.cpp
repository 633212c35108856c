/*
 * Stores a row of reals whose reads and writes share one position check.
 */
#include "logica/utilidades/Vector.h"

#include <algorithm>

#include "logica/utilidades/NalvoError.h"

// A negative length counts as 0; cast directly to size_t it would become enormous.
TVector::TVector(int N) : valores_(static_cast<size_t>(std::max(N, 0)), 0.0) {}

void TVector::Verificar(int I) const {
    if (I < 0 || I >= Longitud()) throw NalvoError("La posición está fuera del rango");
}

double TVector::DarValor(int I) const {
    Verificar(I);
    return valores_[static_cast<size_t>(I)];
}

void TVector::AsignarValor(int I, double X) {
    Verificar(I);
    valores_[static_cast<size_t>(I)] = X;
}

void TVector::CambiarLongitud(int N) { valores_.resize(static_cast<size_t>(std::max(N, 0)), 0.0); }
