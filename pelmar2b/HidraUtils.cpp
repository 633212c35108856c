#include "pelmar2b/HidraUtils.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>

#include "logica/utilidades/FormatoNumerico.h"
#include "pelmar2b/ErroresRiego.h"
#include "vururedu/HidraUtils.h"

namespace pelmar2b::HidraUtils {

namespace {
double viscosidadActual = 0;

constexpr std::array<double, 21> kViscosidadTabla = {
    1.792e-6, 1.519e-6, 1.308e-6, 1.141e-6, 1.007e-6, 8.97e-7, 8.04e-7,
    7.27e-7,  6.61e-7,  6.05e-7,  5.56e-7,  5.13e-7,  4.77e-7, 4.44e-7,
    4.15e-7,  3.9e-7,   3.67e-7,  3.47e-7,  3.28e-7,  3.11e-7, 2.92e-7};

// Trials of the search without the table: 1e-4 m a pass, up to 100 m.
constexpr int kMaxPasosSinTabla = 1000000;

double Area(double D) { return std::numbers::pi / 4 * D * D; }

// Flow that the head H drives through diameter D at the design flow's minor loss; none when
// the minor loss alone uses the whole head (the trial carries nothing new).
std::optional<double> Capacidad(double Q, double Km, double ks, double nu, double L, double D,
                                double H) {
    const double V = Q / Area(D);
    const double hm = Km * V * V / kDosG;
    if (hm >= H) return std::nullopt;
    return Area(D) * VelocidadColebrook(nu, ks, L, D, H - hm);
}
}  // namespace

double ViscosidadActual() { return viscosidadActual; }

void EscribirLinea(const std::filesystem::path& archivo, std::string_view linea) {
    if (!std::filesystem::exists(archivo))
        throw THidraulicaRiegoException("No existe el archivo \"" + archivo.string() + "\"");
    std::ofstream out(archivo, std::ios::binary | std::ios::app);
    out << linea << "\r\n";
    out.flush();
    if (!out) throw THidraulicaRiegoException("No se pudo escribir en \"" + archivo.string() + "\"");
}

double FactorFriccion(double Re, double ks, double D) {
    if (!(Re > 0)) throw THidraulicaRiegoException("El número de Reynolds es cero");
    if (Re < 2000) return 64 / Re;
    return vururedu::FactorFriccionColebrook(D, ks, Re);
}

double PerdidaCarga(double D, double Q, double Km, double ks, double nu, double L) {
    if (Q == 0) return 0;
    const double V = Q / Area(D);
    const double f = FactorFriccion(V * D / nu, ks, D);
    const double cabezaVelocidad = V * V / kDosG;
    return Km * cabezaVelocidad + f * (L / D) * cabezaVelocidad;
}

double DiametroInferior(double D) {
    for (size_t i = 1; i < kTablaPulgadas.size(); ++i)
        if (D == kTablaPulgadas[i]) return kTablaPulgadas[i - 1];
    return D;
}

double DisenarDiametro(bool usarTabla, double Q, double Km, double ks, double nu, double L,
                       double D0, double H) {
    double D = usarTabla ? kTablaPulgadas[0] * kPulgada : D0;
    double capacidad = 0;
    for (int p = 0; capacidad < Q; ++p) {
        if (const auto c = Capacidad(Q, Km, ks, nu, L, D, H)) capacidad = *c;
        if (capacidad >= Q) break;
        if (usarTabla) {
            if (p >= static_cast<int>(kTablaPulgadas.size())) break;  // 72 inches tried
            D = kTablaPulgadas[p] * kPulgada;
        } else {
            if (p >= kMaxPasosSinTabla)
                throw THidraulicaRiegoException(
                    "No se encontró un diámetro que lleve el caudal con la cabeza disponible");
            D += 1e-4;
        }
    }
    return D;
}

double CoeficienteEmisor(double q, double h, double x) { return q / std::pow(h, x); }

double CaudalEmisor(double k, double h, double x) { return k * std::pow(h, x); }

double Redondear(int n, double x) { return RedondearDecimales(x, n); }

double Distancia3D(double x1, double y1, double z1, double x2, double y2, double z2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) + (z1 - z2) * (z1 - z2));
}

double ViscosidadAgua(double T) {
    const double n = std::nearbyint(T);
    double nu;
    if (n >= 0 && n <= 100 && std::fmod(n, 5) == 0) {
        nu = kViscosidadTabla[static_cast<size_t>(n) / 5];
    } else {
        nu = (((3.244e-14 * T - 9.02e-12) * T + 9.785e-10) * T - 5.485e-8) * T + 1.779e-6;
    }
    viscosidadActual = nu;
    return nu;
}

// The calculators' routine takes 2g as 19.612; handing it hf scaled by 19.62 / 19.612 makes
// its s = sqrt(2g D hf / L) the one of 2g = 19.62, and s is the only place 2g enters.
double VelocidadColebrook(double nu, double ks, double L, double D, double hf) {
    return vururedu::VelocidadColebrook(nu, ks, L, D, hf * kDosG / vururedu::kDosG);
}

}  // namespace pelmar2b::HidraUtils
