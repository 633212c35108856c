#pragma once
// Program 10(2): one line made of a length of the commercial design diameter and a length of
// the next smaller list diameter, so that the line loses exactly the available head.
#include "vururedu/HidraUtils.h"

namespace vururedu {

class TDiseno2Serie {
public:
    // List in SI, ascending; available head in m; total length and minor-loss coefficient.
    TDiseno2Serie(const EstructuraVector& lista, double Qd, double ks, double H, double L, double Km, double rho,
                  double mu);
    void Disenar();
    double GetDiametro1() const { return D1_; }
    double GetDiametro2() const { return D2_; }
    double GetLongitud1() const { return L1_; }
    double GetLongitud2() const { return L2_; }
    double GetKm1() const { return Km1_; }
    double GetKm2() const { return Km2_; }
    // The list diameter just below x; -1 when x is the first or not in the list.
    double DiametroInferior(double x) const;
    // Losses of both lengths for the flow Q.
    double PerdidasTotales(double Q) const;

private:
    EstructuraVector lista_;
    double Qd_, ks_, H_, L_, Km_, rho_, mu_, nu_;
    double D1_ = 0, D2_ = 0, L1_ = 0, L2_ = 0, Km1_ = 0, Km2_ = 0;
};

}  // namespace vururedu
