#pragma once
// Pipes and junctions that lie on the routes of several calibration zones: they collect the
// values the zones propose for them and, once a pass, take the mean of all proposed so far.
#include <vector>

#include "logica/utilidades/Item.h"

class TTubo;
class TUnion;

class TTuboComun : public TItem {
public:
    explicit TTuboComun(TTubo& Tubo);
    void AgregarKs(double Valor) { valoresKs_.push_back(Valor); }
    void AgregarKm(double Valor) { valoresKm_.push_back(Valor); }
    // Roughness and minor-loss coefficient become the means; a variable without proposals
    // stays as it is.
    void Aplicar();

private:
    TTubo& tubo_;
    std::vector<double> valoresKs_;
    std::vector<double> valoresKm_;
};

class TNodoComun : public TItem {
public:
    explicit TNodoComun(TUnion& Union);
    void AgregarCoeficiente(double Valor) { valoresCE_.push_back(Valor); }
    // A junction's emitter coefficient becomes the mean of the proposals, if any.
    void Aplicar();

private:
    TUnion& union_;
    std::vector<double> valoresCE_;
};
