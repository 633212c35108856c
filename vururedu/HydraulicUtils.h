#pragma once
// Facade between the calculator windows and the hydraulics: the iterative single-pipe solvers
// (checking, friction factor, pump power, design, pump operating point), the built-in
// commercial diameters, and the entry points of the series and parallel systems.
// Inputs are SI; heights given "in Pa" are turned into metres of water here. The single-pipe
// solvers answer with a result whose message is empty on success.
#include <string>
#include <vector>

#include "vururedu/HidraUtils.h"
#include "vururedu/Notificador.h"

namespace vururedu {

// Equation 2.3: velocity that the friction head hf drives (Colebrook-White); false on an
// arithmetic failure.
bool ResolverVelocidadEc23(double D, double hf, double L, double ks, double mu, double rho, double& V);
// Equation 2.6: velocity whose minor losses use up the head left after friction; false for a
// negative radicand.
bool ResolverVelocidadEc26(double Km, double hf, double z2, double H, double& V);

double CalcularReynolds(double D, double Q, double nu);
// Built-in commercial diameters in mm ("Diámetros del programa").
EstructuraVector CargarDiametrosPrograma();

// Program 01.
struct TResultadoComprobacionSimple {
    double Q = 0, V = 0, A = 0, hf = 0, hm = 0;
    int pasos = 0;
    std::string mensaje;
};
TResultadoComprobacionSimple ComprobarTuberiaSimple(double H, double z2, double D, double L, double ks,
                                                    double Km, double rho, double mu);

// Programs 02a (fixed point) and 02b (Newton-Raphson); 64/Re up to Re 2100.
struct TResultadoFactorFriccion {
    double f = 0;
    int pasos = 0;
    std::string mensaje;
};
TResultadoFactorFriccion FactorFriccionNewton(double n, double f0, double Re, double ks, double D);
TResultadoFactorFriccion FactorFriccionNewtonRaphson(int n, double f0, double Re, double ks, double D);

// Program 03: head (m) and power (W) a pump must give for the flow Q; efficiency in %,
// pressures and elevations in Pa.
struct TResultadoPotenciaSimple {
    double cabeza = 0, potencia = 0, Re = 0, hm = 0, hf = 0;
    std::string mensaje;
};
TResultadoPotenciaSimple CalcularPotenciaSimple(double Q, double mu, double rho, double Km, double L,
                                                double ks, double D, double eficiencia, double H2,
                                                double Z2, double H1, double Z1);

// Programs 04 and 05: the real design diameter and the commercial one of the list (SI,
// ascending); the commercial values are all -1 when the list has no diameter large enough.
struct TPuntoDiseno {
    double D = 0, Q = 0, V = 0, hf = 0, hm = 0;
};
struct TResultadoDisenoSimple {
    TPuntoDiseno real;
    TPuntoDiseno comercial;
    int pasos = 0;
    std::string mensaje;
};
// The notifier receives the advice to use program 05 when the design gives up.
TResultadoDisenoSimple DisenarTuberiaSimple(const EstructuraVector& lista, double Qd, double H, double z2,
                                            double Km, double L, double ks, double rho, double mu,
                                            TNotificador* notificador = nullptr);
TResultadoDisenoSimple DisenarTuberiaSimpleAltasPerdidas(const EstructuraVector& lista, double Qd, double H,
                                                         double z2, double Km, double L, double ks,
                                                         double rho, double mu);

// Program 07: where the pump curve A Q^2 + B Q + C meets the system curve. Heights in Pa.
struct TResultadoBomba {
    double Q = 0, V = 0, cabeza = 0, hf = 0, hm = 0;
    std::string mensaje;
};
TResultadoBomba CalcularPuntoOperacionBomba(double A, double B, double C, double mu, double rho, double Km,
                                            double L, double ks, double D, double H1, double Z1, double H2,
                                            double Z2);

// Flow of ComprobarTuberiaSimple (H, 0, ...); its message, if any, is raised.
double CaudalComprobado(double H, double D, double L, double ks, double Km, double rho, double mu);

// Entry points of the series and parallel systems. Per-pipe arrays hold pipe i at index i - 1,
// in flow order. They raise the systems' failures.
std::vector<double> ComprobarSerie(const EstructuraVector& D, const EstructuraVector& L, const EstructuraVector& ks,
                                   const EstructuraVector& Km, const EstructuraVector& q, double rho, double mu,
                                   double cabezaLlegada, double cabezaTotal);

struct TResultadoPotenciaSerie {
    double cabeza = 0;    // m
    double potencia = 0;  // kW
};
// Efficiency as a fraction, head in Pa.
TResultadoPotenciaSerie CalcularPotenciaSerie(const EstructuraVector& D, const EstructuraVector& L,
                                              const EstructuraVector& ks, const EstructuraVector& Km,
                                              const EstructuraVector& q, double caudalEntregado, double rho,
                                              double mu, double eficiencia, double cabeza);

EstructuraVector DisenarSerie(const EstructuraVector& L, const EstructuraVector& ks, const EstructuraVector& Km,
                              const EstructuraVector& q, double rho, double mu, double H, double caudalEntregado,
                              bool usarLista, const EstructuraVector& lista);

struct TResultadoParalelo {
    std::vector<double> Q;
    double total = 0;
};
TResultadoParalelo ComprobarParalelo(const EstructuraVector& D, const EstructuraVector& L, const EstructuraVector& ks,
                                     const EstructuraVector& Km, double H, double rho, double mu);

struct TResultadoPotenciaParalelo {
    std::vector<double> Q;
    double cabezaAguasAbajo = 0;
};
TResultadoPotenciaParalelo CalcularPotenciaParalelo(const EstructuraVector& D, const EstructuraVector& L,
                                                    const EstructuraVector& ks, const EstructuraVector& Km,
                                                    double tolerancia, double caudalTotal, double H, double mu,
                                                    double rho);

struct TDatosDisenoParalelo {
    double H1 = 0, H2 = 0;  // heads at both ends (m)
    double caudalTotal = 0;
    double caudalExistente = 0;  // present flow of the existing pipe
    double rho = 0, mu = 0;
    double tolerancia = 0;
    double Dexistente = 0, Lexistente = 0, ksExistente = 0, KmExistente = 0;
    double Lnueva = 0, ksNueva = 0, KmNueva = 0;
};
struct TResultadoDisenoParalelo {
    double Dnueva = 0, Qnueva = 0, Qexistente = 0, H2 = 0;
};
TResultadoDisenoParalelo DisenarParalelo(const TDatosDisenoParalelo& datos, const EstructuraVector& lista);

}  // namespace vururedu
