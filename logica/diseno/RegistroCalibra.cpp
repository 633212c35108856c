/*
 * Keeps each measured value beside a calculated slot and turns the pair into a signed relative
 * error. Access by index goes through the check in Medido, so an element without measurements
 * throws instead of reading past the end.
 */
#include "logica/diseno/RegistroCalibra.h"

#include <cmath>

#include "logica/utilidades/NalvoError.h"

namespace {

int Signo(double x) { return (x > 0) - (x < 0); }

}  // namespace

void TRegistroCalibra::AgregarMedicion(double Valor) {
    medidos_.push_back(Valor);
    calculados_.push_back(0);
}

double TRegistroCalibra::Medido(int I) const {
    if (I < 0 || I >= GetNumMediciones())
        throw NalvoError("El elemento " + GetID() + " no tiene la medición " + std::to_string(I + 1));
    return medidos_[static_cast<size_t>(I)];
}

double TRegistroCalibra::Calculado(int I) const {
    // Called only for its range check: both vectors grow together, so an index valid for one is
    // valid for the other.
    Medido(I);
    return calculados_[static_cast<size_t>(I)];
}

double TRegistroCalibra::GetMedicion() const { return Medido(0); }

double TRegistroCalibra::GetCalculado() const { return Calculado(0); }

void TRegistroCalibra::SetCalculado(double Valor) {
    Medido(0);
    calculados_.front() = Valor;
}

double TTuboCalibra::GetErrorRelativo(int I) const {
    // Magnitudes make the sign independent of the pipe's direction: measured -10 with calculated
    // -12 gives 0.2, while calculated 2 gives -(2 + 10) / 10 = -1.2.
    const double m = std::abs(Medido(I));
    const double c = std::abs(Calculado(I));
    return Signo(Medido(I)) == Signo(Calculado(I)) ? (c - m) / m : -(c + m) / m;
}

double TNodoCalibra::GetErrorRelativo(int I) const { return (Calculado(I) - Medido(I)) / Medido(I); }
