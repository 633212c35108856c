#pragma once
// Hydraulic routines of the irrigation program: Darcy-Weisbach head loss, friction factor,
// emitter law, commercial inch diameters, water viscosity, rounding and 3-D distance.
// Gravity enters as 2g = 19.62 everywhere; SI units unless a routine says otherwise.
#include <array>
#include <filesystem>
#include <string_view>

namespace pelmar2b::HidraUtils {

inline constexpr double kDosG = 19.62;
inline constexpr double kPulgada = 0.0254;

// Commercial nominal diameters in inches (there is no 16).
inline constexpr std::array<double, 18> kTablaPulgadas = {2,  2.5, 3,  4,  6,  8,  10, 12, 14,
                                                          18, 20,  24, 30, 36, 42, 48, 60, 72};

// Viscosity of the last ViscosidadAgua call (m^2/s); the network's losses read it.
double ViscosidadActual();

// Appends the line and a line end to an existing file.
void EscribirLinea(const std::filesystem::path& archivo, std::string_view linea);

// Total head loss (m) of a pipe: minor loss Km plus Darcy-Weisbach friction. No flow, no loss.
double PerdidaCarga(double D, double Q, double Km, double ks, double nu, double L);

// Next smaller commercial size (inches); 2 and sizes outside the table come back unchanged.
double DiametroInferior(double D);

// Smallest diameter (m) whose capacity under the available head H reaches Q. With the table
// it tries 2 inches twice, then every larger size, and stops at 72 inches.
double DisenarDiametro(bool usarTabla, double Q, double Km, double ks, double nu, double L,
                       double D0, double H);

double CoeficienteEmisor(double q, double h, double x);  // k = q / h^x
double CaudalEmisor(double k, double h, double x);       // k * h^x
double Redondear(int n, double x);                       // n decimals, halves to even
double FactorFriccion(double Re, double ks, double D);   // 64/Re below 2000, else Colebrook
double Distancia3D(double x1, double y1, double z1, double x2, double y2, double z2);

// Kinematic viscosity of water at T (deg C): the table at multiples of 5, else the
// polynomial; the result also becomes the current viscosity.
double ViscosidadAgua(double T);

// Velocity that produces the friction loss hf (Colebrook-White solved for V), 2g = 19.62.
double VelocidadColebrook(double nu, double ks, double L, double D, double hf);

}  // namespace pelmar2b::HidraUtils
