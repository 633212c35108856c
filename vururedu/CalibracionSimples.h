#pragma once
// Program 06: absolute roughness of an existing pipe from a measured flow and the head lost
// along it (friction plus minor losses), Colebrook-White solved for the roughness. This
// calculator takes 2g as 19.62.

namespace vururedu {

class TCalibracionSimples {
public:
    // Flow (m^3/s), diameter and length (m), measured head (m), density, viscosity (Pa s), Km.
    TCalibracionSimples(double Q, double D, double L, double H, double rho, double mu, double Km);

    double CalcularVel() const;
    double CalcularHm() const;
    double CalcularHf() const;
    double CalcularFfriccion() const;
    double CalcularReynolds() const;
    // Roughness in m; a hydraulically smooth measurement can give a negative value.
    double CalcularKs() const;
    double GetDiametro() const { return D_; }

private:
    double Q_, D_, L_, H_, rho_, mu_, Km_;
};

}  // namespace vururedu
