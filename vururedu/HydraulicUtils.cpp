/*
 * Checks, designs and sizes pumping for single pipes, and gives plain function entries to the
 * series and parallel calculators. The single-pipe routines search step by step on
 * ResolverVelocidadEc23 or on a friction factor, and report failure in the mensaje of their
 * result, where empty means success. Both simple designs find a theoretical diameter first and
 * then pass through CompletarComercial, which checks the list diameter with
 * ComprobarTuberiaSimple. The series and parallel entries build a calculator object for each call,
 * load its pipes and solve, so nothing is kept between calls. Where a routine returns only
 * numbers, a caller cannot read a message, which is why CaudalComprobado throws instead.
 */
#include "vururedu/HydraulicUtils.h"

#include <cmath>

#include "vururedu/Aritmetica.h"
#include "vururedu/CalculoException.h"
#include "vururedu/NumericUtils.h"
#include "vururedu/compParalelo.h"
#include "vururedu/compSerie.h"
#include "vururedu/disSerie.h"
#include "vururedu/disenoParalelo.h"
#include "vururedu/potSerie.h"
#include "vururedu/potenciaParalelo.h"

namespace vururedu {

namespace {

// Largest head mismatch accepted, in metres, by the pipe check, the simple design and the pump
// search alike, so changing it moves all three.
constexpr double kTolerancia = 1e-7;
constexpr int kMaxPasosComprobacion = 100000;
constexpr int kMaxPasosDisenoSimple = 500000;
constexpr int kMaxPasosAltasPerdidas = 1000000;
constexpr int kMaxPasosBomba = 100000;
constexpr int kMaxPasosFactor = 1000;
constexpr double kPasoDisenoSimple = 0.00001;
constexpr double kToleranciaSerie = 0.005;
const char* const kUsePrograma5 = "Use es programa 5, para diseño con altas pérdidas menores";
const char* const kErrorEc23 = "Error al resolver la velocidad eq(2.3).";

// Commercial diameter of a design and its own flow, velocity and losses; all -1 without one.
bool CompletarComercial(TResultadoDisenoSimple& r, const EstructuraVector& lista, double H, double z2, double Km,
                        double L, double ks, double rho, double mu) {
    const double D = BuscarDiametroComercial(lista, r.real.D);
    if (D == -1) {
        r.comercial = {-1, -1, -1, -1, -1};
        return false;
    }
    // The list diameter is not the theoretical one, so its flow, velocity and losses are worked
    // out anew for the same head instead of being copied from r.real.
    const TResultadoComprobacionSimple c = ComprobarTuberiaSimple(H, z2, D, L, ks, Km, rho, mu);
    r.comercial = {D, c.Q, c.V, c.hf, c.hm};
    return true;
}

}  // namespace

// Same relation as VelocidadColebrook, but an arithmetic exception becomes a false return. V is
// assigned only after the whole expression has succeeded, so on false it keeps the caller's value.
bool ResolverVelocidadEc23(double D, double hf, double L, double ks, double mu, double rho, double& V) {
    try {
        const double nu = Dividir(mu, rho);
        const double raiz = Raiz(kDosG * D * hf);
        V = Finito(-2 * Raiz(Dividir(kDosG * D * hf, L)) *
                   Log10(Dividir(2.51 * nu * Raiz(L), raiz * D) + Dividir(ks, 3.7 * D)));
        return true;
    } catch (const TAritmeticaException&) {
        return false;
    }
}

bool ResolverVelocidadEc26(double Km, double hf, double z2, double H, double& V) {
    if (Km == 0) {
        // Without minor losses no velocity is ruled out. This very large value stands for "no
        // limit" in the V >= Vmax test of DisenarTuberiaSimple.
        V = 4294967295.0;
        return true;
    }
    const double radicando = (H - z2 - hf) * kDosG / Km;
    // Written as a negated comparison so that NaN is refused together with negative values.
    if (!(radicando >= 0)) return false;
    V = std::sqrt(radicando);
    return true;
}

double CalcularReynolds(double D, double Q, double nu) { return Dividir(D * Dividir(Q, AreaTubo(D)), nu); }

EstructuraVector CargarDiametrosPrograma() {
    return {15, 20, 25, 50, 60, 75, 100, 150, 200, 250, 300, 350, 400, 450, 500, 600, 750, 900, 1050, 1200, 1500, 1800};
}

// Searches for the friction head hf that equals the net head less the minor loss it causes. It
// starts from the whole net head and walks in one direction until the sign of the mismatch
// changes, then turns round with a smaller step. Q, V and the losses are filled in only on
// success.
TResultadoComprobacionSimple ComprobarTuberiaSimple(double H, double z2, double D, double L, double ks, double Km,
                                                    double rho, double mu) {
    TResultadoComprobacionSimple r;
    double hf = H - z2;
    r.A = AreaTubo(D);
    double paso = 1;
    int k = 0;
    int direccion = 1;
    if (hf < 0) {
        r.mensaje = "Error en el dato:  Cabeza Total";
        return r;
    }
    while (true) {
        if (r.pasos == kMaxPasosComprobacion) {
            r.mensaje = MensajeLimiteIteraciones("Comprobación de la tubería", r.pasos);
            return r;
        }
        ++r.pasos;
        double V = 0;
        if (!ResolverVelocidadEc23(D, hf, L, ks, mu, rho, V)) {
            r.mensaje = "Error resolviendo la ecuacion 2.3";
            return r;
        }
        const double hm = PerdidaMenor(V, Km);
        const double resto = H - z2 - hm;
        if (std::fabs(hf - resto) < kTolerancia) {
            r.Q = V * r.A;
            r.V = V;
            r.hf = hf;
            r.hm = hm;
            r.mensaje.clear();
            return r;
        }
        // A positive product means the walk has passed the solution. The step then becomes a
        // smaller power of ten of the net head: with H - z2 = 20 it is 2, then 0.2, then 0.02. hf
        // itself stays put on this pass and moves on the next.
        if ((hf - resto) * direccion > 0) {
            direccion = -direccion;
            ++k;
            paso = (H - z2) * std::pow(10.0, -k);
        } else {
            const double w = hf + direccion * paso;
            if (w >= 0)
                hf = w;
            else
                direccion = -direccion;
        }
    }
}

// Substitutes f repeatedly into Colebrook-White until it changes by less than 10^-n. The laminar
// formula holds here up to Re = 2100, while factorDeFriccion leaves it at 2000, so the two can
// differ in between. After an error message r.f still holds the last value, so mensaje must be
// read first.
TResultadoFactorFriccion FactorFriccionNewton(double n, double f0, double Re, double ks, double D) {
    TResultadoFactorFriccion r;
    if (Re > 0 && Re <= 2100) {
        r.f = 64 / Re;
        return r;
    }
    const double tolerancia = std::pow(10.0, -n);
    r.f = f0;
    bool fin = false;
    while (!fin) {
        const double x = -2 * Log10(Dividir(2.51, Re * Raiz(r.f)) + Dividir(ks, 3.7 * D));
        const double nuevo = Dividir(1, x * x);
        fin = std::fabs(nuevo - r.f) < tolerancia;
        r.f = nuevo;
        if (r.f <= 0) {
            r.mensaje = "Datos inconsistentes, el factor se hizo menor a cero";
            fin = true;
        } else if (r.pasos > kMaxPasosFactor) {
            r.mensaje = "Datos inconsistentes, se superaron 1000 iteraciones";
            fin = true;
        }
        ++r.pasos;
    }
    return r;
}

// Iterates on x = 1/sqrt(f), so the tolerance 10^-n bounds the change of x and not of f. A start
// of f0 = 1e-7 means x is about 3162.
TResultadoFactorFriccion FactorFriccionNewtonRaphson(int n, double f0, double Re, double ks, double D) {
    TResultadoFactorFriccion r;
    if (Re > 0 && Re <= 2100) {
        r.f = 64 / Re;
        return r;
    }
    const double tolerancia = std::pow(10.0, -n);
    const double rugosidad = Dividir(ks, 3.7 * D);
    const double b = Dividir(2.51, Re);
    double x = Dividir(1, Raiz(f0));
    bool fin = false;
    while (!fin) {
        const double anterior = x;
        const double u = rugosidad + b * anterior;
        const double F = -2 * Ln(u) / std::log(10.0);
        const double derivada = (-2 / std::log(10.0)) * Dividir(b, u);
        x = anterior - Dividir(F - anterior, derivada - 1);
        fin = std::fabs(x - anterior) < tolerancia;
        if (anterior < 0) {
            r.mensaje = "Inconsistencia en los datos, parámetros de iteración se hizo menor que cero";
            fin = true;
        } else if (r.pasos > kMaxPasosFactor) {
            r.mensaje = "Inconsistencia en los datos, superadas 1000 iteraciones";
            fin = true;
        }
        ++r.pasos;
    }
    // Reached after an error as well, so a value of f alone does not prove convergence.
    r.f = Dividir(1, x * x);
    return r;
}

// Adds the head difference between the ends to the losses and turns the sum into power. The fields
// are filled in even when mensaje reports an error, so callers must look at mensaje before using
// them.
TResultadoPotenciaSimple CalcularPotenciaSimple(double Q, double mu, double rho, double Km, double L, double ks,
                                                double D, double eficiencia, double H2, double Z2, double H1,
                                                double Z1) {
    TResultadoPotenciaSimple r;
    const double V = Dividir(Q, AreaTubo(D));
    r.Re = Dividir(V * D, Dividir(mu, rho));
    const TResultadoFactorFriccion f = FactorFriccionNewtonRaphson(10, 1e-7, r.Re, ks, D);
    r.hf = V * V * f.f * L / D / kDosG;
    r.hm = PerdidaMenor(V, Km);
    // H and Z at both ends are converted from pascals to metres of water, so a difference of 98060
    // adds 10 m. The losses are already in metres.
    r.cabeza = (H2 + Z2 - H1 - Z1) * kPascalAMetroAgua + r.hf + r.hm;
    // The efficiency is a percentage: 75 divides the hydraulic power by 0.75.
    r.potencia = Dividir(Q * rho * kGravedadPotencia * r.cabeza, eficiencia / 100);
    if (!f.mensaje.empty() || f.f <= 0)
        r.mensaje = "Error en factor friccion; " + f.mensaje;
    else if (r.cabeza < 0)
        r.mensaje = "Potencia se hizo menor a cero";
    return r;
}

// Works in two alternating phases. Phase 1 widens D until friction alone, with the whole net head,
// lets Qd through. Phase 2 holds D and takes the minor loss off the head until hf settles. If the
// settled flow falls short of Qd, D grows by one step and phase 1 resumes.
TResultadoDisenoSimple DisenarTuberiaSimple(const EstructuraVector& lista, double Qd, double H, double z2, double Km,
                                            double L, double ks, double rho, double mu, TNotificador* notificador) {
    TResultadoDisenoSimple r;
    const auto avisar = [&] {
        if (notificador) notificador->Notificar(kUsePrograma5);
    };
    try {
        double hf = H - z2;
        double D = kPasoDisenoSimple;
        double V = 0, Q = 0, hm = 0;
        bool fase1 = true;
        while (true) {
            // The limit counts passes of both phases. A pass adds at most 0.00001 m, so D cannot
            // grow beyond about 5 m.
            if (++r.pasos > kMaxPasosDisenoSimple) {
                avisar();
                r.mensaje = "Demasiadas iteraciones";
                return r;
            }
            if (fase1) {
                if (!ResolverVelocidadEc23(D, hf, L, ks, mu, rho, V)) {
                    avisar();
                    r.mensaje = kErrorEc23;
                    return r;
                }
                Q = V * AreaTubo(D);
                if (Q >= Qd)
                    fase1 = false;
                else
                    D += kPasoDisenoSimple;
                continue;
            }
            double Vmax = 0;
            // With hf = 0 this gives the velocity at which minor losses alone would use the whole
            // net head. From there on nothing is left for friction, and the design stops with a
            // message.
            if (!ResolverVelocidadEc26(Km, 0, z2, H, Vmax)) {
                r.mensaje = "Error al calcular la velocidad de perdida";
                return r;
            }
            if (V >= Vmax) {
                r.mensaje = "Debe pasar al programa 5, para diseño con altas pérdidas menores";
                return r;
            }
            hm = PerdidaMenor(V, Km);
            const double resto = H - z2 - hm;
            if (std::fabs(hf - resto) < kTolerancia) {
                if (Q >= Qd) break;
                D += kPasoDisenoSimple;
                // The whole net head must be restored here: hf still carries the minor loss of the
                // narrower pipe, and phase 1 would otherwise start from a reduced head.
                hf = H - z2;
                fase1 = true;
            } else {
                if (!ResolverVelocidadEc23(D, resto, L, ks, mu, rho, V)) {
                    r.mensaje = kErrorEc23;
                    return r;
                }
                Q = V * AreaTubo(D);
                hf = resto;
            }
        }
        r.real = {D, Q, V, hf, hm};
        if (!CompletarComercial(r, lista, H, z2, Km, L, ks, rho, mu))
            r.mensaje = "Los diámetros especificados no son suficientes para transportar el caudal de diseño";
    } catch (const std::exception&) {
        r.mensaje = "Datos inconsistentes";
    }
    return r;
}

// Looks for the split of the head at which the friction equation and the minor-loss equation give
// the same velocity. Phase 1 finds the diameter that carries Qd with the current hf, and phase 2
// compares the two velocities and corrects hf. This copes with minor losses that make
// DisenarTuberiaSimple stop.
TResultadoDisenoSimple DisenarTuberiaSimpleAltasPerdidas(const EstructuraVector& lista, double Qd, double H, double z2,
                                                         double Km, double L, double ks, double rho, double mu) {
    TResultadoDisenoSimple r;
    try {
        double hf = H - z2;
        double D = 0.002;
        double paso = 0.05;
        double V = 0, Q = 0;
        bool fase1 = true;
        while (true) {
            if (++r.pasos > kMaxPasosAltasPerdidas) {
                r.mensaje = MensajeLimiteIteraciones("Diseño con altas pérdidas menores", kMaxPasosAltasPerdidas);
                return r;
            }
            if (fase1) {
                if (!ResolverVelocidadEc23(D, hf, L, ks, mu, rho, V)) {
                    r.mensaje = kErrorEc23;
                    return r;
                }
                Q = V * AreaTubo(D);
                if (Q >= Qd)
                    fase1 = false;
                else
                    D += 0.002;
                continue;
            }
            double V26 = 0;
            if (!ResolverVelocidadEc26(Km, hf, z2, H, V26)) {
                r.mensaje = "Error al resolver la velocidad eq(2.6).";
                return r;
            }
            // The velocities need only agree within 0.02 m/s, so hf and hm add up to the net head
            // approximately, not exactly.
            if (std::fabs(V - V26) <= 0.02) break;
            if (V >= V26) {
                // Too fast for the head left to minor losses, so friction gives some up. Steps
                // down keep their size, and each step up is halved first: after going down by 0.05
                // the first return is 0.025, and later steps down are 0.025 too.
                hf -= paso;
            } else {
                paso /= 2;
                hf += paso;
            }
            // Phase 1 can only widen the pipe, so D is cut back to let it approach the new
            // diameter from below.
            D *= 0.6;
            fase1 = true;
        }
        r.real = {D, Q, V, hf, PerdidaMenor(V, Km)};
        if (!CompletarComercial(r, lista, H, z2, Km, L, ks, rho, mu))
            r.mensaje = "No hay un diámetro que pueda transportar ese caudal.";
    } catch (const std::exception&) {
        r.mensaje = "Datos inconsistentes";
    }
    return r;
}

// Finds the flow at which the pump curve A Q^2 + B Q + C meets the head the system asks for. Q
// walks up from 0.01 and turns round each time the curves cross, with a step ten times smaller.
TResultadoBomba CalcularPuntoOperacionBomba(double A, double B, double C, double mu, double rho, double Km, double L,
                                            double ks, double D, double H1, double Z1, double H2, double Z2) {
    TResultadoBomba r;
    std::string mensajeFactor;
    try {
        // From here on the four end values are in metres, like the losses and the pump curve they
        // are compared with.
        H1 *= kPascalAMetroAgua;
        Z1 *= kPascalAMetroAgua;
        H2 *= kPascalAMetroAgua;
        Z2 *= kPascalAMetroAgua;
        const double nu = Dividir(mu, rho);
        const double area = AreaTubo(D);
        double Q = 0.01;
        int k = 1;
        double paso = 10;
        bool creciente = true;
        for (int pasos = 0;; ++pasos) {
            if (pasos == kMaxPasosBomba) {
                r.mensaje = MensajeLimiteIteraciones("Punto de operación de la bomba", pasos);
                return r;
            }
            const double V = Dividir(Q, area);
            const double Re = Dividir(V * D, nu);
            const TResultadoFactorFriccion f = FactorFriccionNewton(10, 1e-7, Re, ks, D);
            if (!f.mensaje.empty()) {
                // Kept outside the try block so that the handler can tell a friction failure from
                // other errors and give its message.
                mensajeFactor = f.mensaje;
                throw TCalculoException(f.mensaje);
            }
            r.hf = V * V / kDosG * Dividir(L, D) * f.f;
            r.hm = PerdidaMenor(V, Km);
            const double sistema = (H2 + Z2) - (H1 + Z1) + r.hf + r.hm;
            r.cabeza = A * Q * Q + B * Q + C;
            // Results are stored on each pass before the test, so the accepted pass returns its
            // own values. After an error they belong to an unfinished search.
            r.Q = Q;
            r.V = V;
            if (std::fabs(sistema - r.cabeza) < kTolerancia) return r;
            if ((creciente && sistema > r.cabeza) || (!creciente && r.cabeza > sistema)) {
                creciente = !creciente;
                // The first crossing changes the step from 10 to -1, the next to 0.1, then to
                // -0.01. Q moves on the same pass, unlike hf in ComprobarTuberiaSimple.
                --k;
                paso = creciente ? std::pow(10.0, k) : -std::pow(10.0, k);
            }
            Q += paso;
        }
    } catch (const std::exception&) {
        r.mensaje = mensajeFactor.empty() ? "Inconsistencia en los datos" : mensajeFactor;
    }
    return r;
}

// Passes 0 for z2, so H must already be the net head. An error message becomes an exception,
// because a bare flow could not carry it.
double CaudalComprobado(double H, double D, double L, double ks, double Km, double rho, double mu) {
    const TResultadoComprobacionSimple r = ComprobarTuberiaSimple(H, 0, D, L, ks, Km, rho, mu);
    if (!r.mensaje.empty()) throw TCalculoException(r.mensaje);
    return r.Q;
}

std::vector<double> ComprobarSerie(const EstructuraVector& D, const EstructuraVector& L, const EstructuraVector& ks,
                                   const EstructuraVector& Km, const EstructuraVector& q, double rho, double mu,
                                   double cabezaLlegada, double cabezaTotal) {
    // The pipe count comes from D, and the head handed over is the total less the arrival head.
    TcompSerie serie(static_cast<int>(D.size()), kToleranciaSerie, cabezaTotal - cabezaLlegada, rho, mu);
    serie.CargarTuberias(D, L, ks, Km, q);
    return serie.Resolver();
}

TResultadoPotenciaSerie CalcularPotenciaSerie(const EstructuraVector& D, const EstructuraVector& L,
                                              const EstructuraVector& ks, const EstructuraVector& Km,
                                              const EstructuraVector& q, double caudalEntregado, double rho, double mu,
                                              double eficiencia, double cabeza) {
    return TpotSerie(D, L, ks, Km, q, rho, mu, caudalEntregado).Resolver(eficiencia, cabeza);
}

EstructuraVector DisenarSerie(const EstructuraVector& L, const EstructuraVector& ks, const EstructuraVector& Km,
                              const EstructuraVector& q, double rho, double mu, double H, double caudalEntregado,
                              bool usarLista, const EstructuraVector& lista) {
    // The count comes from L here because the diameters are the result. Pipes are loaded before
    // Disenar, and the diameters are read after it.
    TdisSerie serie(static_cast<int>(L.size()), usarLista, rho, mu, caudalEntregado, H);
    serie.CargarTuberias(L, ks, Km, q);
    serie.Disenar(lista);
    return serie.GetDiametros();
}

TResultadoParalelo ComprobarParalelo(const EstructuraVector& D, const EstructuraVector& L, const EstructuraVector& ks,
                                     const EstructuraVector& Km, double H, double rho, double mu) {
    TcompParalelo paralelo(static_cast<int>(D.size()), H, rho, mu);
    paralelo.CargarTuberias(D, L, ks, Km);
    return paralelo.Resolver();
}

TResultadoPotenciaParalelo CalcularPotenciaParalelo(const EstructuraVector& D, const EstructuraVector& L,
                                                    const EstructuraVector& ks, const EstructuraVector& Km,
                                                    double tolerancia, double caudalTotal, double H, double mu,
                                                    double rho) {
    // The constructor takes rho before mu, the reverse of this function's parameters. Both are
    // doubles, so the compiler would not notice a swap.
    TpotenciaParalelo paralelo(static_cast<int>(D.size()), tolerancia, caudalTotal, H, rho, mu);
    paralelo.CargarTuberias(D, L, ks, Km);
    return paralelo.Resolver();
}

TResultadoDisenoParalelo DisenarParalelo(const TDatosDisenoParalelo& datos, const EstructuraVector& lista) {
    return TdisenoParalelo(datos).Disenar(lista);
}

}  // namespace vururedu
