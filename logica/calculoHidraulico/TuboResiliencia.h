#pragma once
// One rehabilitated pipe of a study: its diameter before the first rehabilitation, its present
// diameter and how many times it was rehabilitated.
#include <string>

#include "logica/utilidades/Item.h"

class TTuboResiliencia : public TItem {
public:
    // One rehabilitation; the present diameter starts as the diameter before.
    TTuboResiliencia(const std::string& TuboID, double DiametroAnterior)
        : TItem(TuboID), diametroAnterior_(DiametroAnterior), diametroNuevo_(DiametroAnterior) {}
    TTuboResiliencia* Clone() const override { return new TTuboResiliencia(*this); }

    double GetDiametroAnterior() const { return diametroAnterior_; }
    double GetDiametroNuevo() const { return diametroNuevo_; }
    void SetDiametroNuevo(double D) { diametroNuevo_ = D; }
    int GetNumRehabilitaciones() const { return numRehabilitaciones_; }
    void SetNumRehabilitaciones(int N) { numRehabilitaciones_ = N; }

private:
    double diametroAnterior_;
    double diametroNuevo_;
    int numRehabilitaciones_ = 1;
};
