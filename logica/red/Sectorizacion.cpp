/*
 * Splits the junctions of a network into numbered sectors and estimates its fractal dimension from
 * box counts. The box runs turn the links into an adjacency and let TCoberturaCajas assign a box
 * to each junction. Both sector runs then hand link shares and member lists to TFusionModularidad,
 * in a fixed order: constructor, SetE for the linked pairs, Preparar, then MejorPar and Fusionar
 * in a loop. NumerarSectores closes both by copying the merged groups to the junctions and the
 * file. The sector number on the junctions is shared state, so each run resets it to 0 first.
 */
#include "logica/red/Sectorizacion.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "logica/red/CoberturaCajas.h"
#include "logica/red/FusionModularidad.h"
#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

constexpr char CRLF[] = "\r\n";
// Applies to the messages shown to the user; the files get the values without this rounding.
constexpr int DecimalesMensaje = 4;

// Timing starts when the object is built, which is why each run declares it first. The steady
// clock keeps the figure right if the system time changes meanwhile.
class TCronometro {
public:
    double Milisegundos() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio_).count();
    }

private:
    std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
};

// Scales a fraction to the 0 to 1000 bar, so 0.25 is sent as 250. An observer without a progress
// callback is skipped, since calling an empty std::function throws.
void Avanzar(const TObservadorSectores& observador, double fraccion) {
    if (observador.progreso) observador.progreso(TUtilidadesNumericas::RedondearEntero(1000 * fraccion));
}

std::string Redondeado(double valor) { return FormatearReal(RedondearDecimales(valor, DecimalesMensaje)); }

// Box sizes must be odd to be written as 2r + 1 with a whole radius r: 6 becomes 7, which is
// radius 3.
int Impar(int n) { return n % 2 == 0 ? n + 1 : n; }

void PonerSectores(const TGrafoSectores& grafo, int sector) {
    for (TItem* u : grafo.uniones) u->SetSector(sector);
}

// Final numbering: sector k = 1..c gives its number to its members in member order, a line
// "ID k" each; answers Q with the progress of each sector summed.
double NumerarSectores(const TGrafoSectores& grafo, const TFusionModularidad& fusion, TArchivoTextoEscritura& archivo,
                       const TObservadorSectores& observador) {
    // Each inner vector holds indices into grafo.uniones, and sector numbers start at 1 because 0
    // means unassigned.
    const std::vector<std::vector<int>> sectores = fusion.Sectores();
    for (std::size_t k = 0; k < sectores.size(); ++k) {
        for (const int u : sectores[k]) {
            grafo.uniones[u]->SetSector(static_cast<int>(k + 1));
            archivo.EscribirLinea(grafo.uniones[u]->GetID() + " " + std::to_string(k + 1));
        }
        Avanzar(observador, static_cast<double>(k + 1) / static_cast<double>(sectores.size()));
    }
    return fusion.Q();
}

}  // namespace

int TamanoCajaPorDefecto(int N) { return Impar(TUtilidadesNumericas::RedondearEntero(std::sqrt(N))); }

TLimitesCaja LimitesCajaPorDefecto(int N) {
    const int lbMax = TamanoCajaPorDefecto(N);
    // The upper size is odd, so subtracting 10 keeps the lower one odd. N = 100 gives 3 to 11, and
    // N = 400 gives 11 to 21.
    return {lbMax < 12 ? 3 : lbMax - 10, lbMax};
}

TLimitesCaja LimitesCaja(int lbMin, int lbMax, int N) {
    TLimitesCaja limites{std::abs(lbMin), std::abs(lbMax)};
    // The gap is tested before rounding to odd, and a gap of at least 2 survives it: 4 and 6
    // become 5 and 7, still two different sizes.
    if (limites.lbMax >= N || limites.lbMin >= limites.lbMax - 1) limites = LimitesCajaPorDefecto(N);
    return {Impar(limites.lbMin), Impar(limites.lbMax)};
}

std::string TextoTiempoEjecucion(double milisegundos) {
    if (milisegundos < 1) return "Tiempo de Ejecución: < 1 ms";
    return "Tiempo de Ejecución: " + std::to_string(TUtilidadesNumericas::RedondearEntero(milisegundos)) + " ms";
}

// Fits a least-squares line through the box counts in log-log scale; the dimension is the slope
// with its sign changed, because fewer boxes are needed as they grow.
TResultadoFractal CalcularDimensionFractal(const TGrafoSectores& grafo, TCriterioPeso criterio, int lbMin, int lbMax,
                                           const std::filesystem::path& carpeta) {
    const TCronometro cronometro;
    const int N = grafo.N();
    PonerSectores(grafo, 0);
    const TAdyacencia adyacencia(N, grafo.enlaces);
    const std::vector<double> pesos = PesosUniones(grafo, criterio);
    const TLimitesCaja limites = LimitesCaja(lbMin, lbMax, N);
    TResultadoFractal resultado{};
    // Boxes of size 1 hold one junction each, so this point is known without a covering: log 1 = 0
    // against log N.
    resultado.puntos.push_back({std::log10(1.0), std::log10(static_cast<double>(N))});
    TCoberturaCajas cobertura(adyacencia, pesos);
    std::vector<int> sector;
    // The loop runs over radii, and the size is 2r + 1: limits 5 and 9 give r = 2, 3, 4 and sizes
    // 5, 7, 9.
    for (int r = (limites.lbMin - 1) / 2; r <= (limites.lbMax - 1) / 2; ++r) {
        // The assignment is scratch space here; only the number of boxes is used and the junctions
        // keep sector 0.
        const int cajas = cobertura.Cubrir(r, sector, {});
        resultado.puntos.push_back({std::log10(2.0 * r + 1), std::log10(static_cast<double>(cajas))});
    }
    double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    for (const TPuntoFractal& p : resultado.puntos) {
        sx += p.logCaja;
        sy += p.logCuenta;
        sxy += p.logCaja * p.logCuenta;
        sxx += p.logCaja * p.logCaja;
        syy += p.logCuenta * p.logCuenta;
    }
    const double n = static_cast<double>(resultado.puntos.size());
    const double divisor = n * sxx - sx * sx;
    // The divisor is 0 when all points share one size. With N = 1 the limits become 3 and 1, the
    // loop does not run and only the size 1 point is left. Throwing here comes before the file is
    // opened.
    if (divisor == 0) throw NalvoError("No se puede calcular la dimensión fractal con menos de dos tamaños de caja.");
    // With points (0, 2) and (1, 1) the divisor is 1, so m = (2 * 1 - 1 * 3) / 1 = -1 and b = (1 *
    // 3 - 1 * 1) / 1 = 2, which reports dimension 1.
    resultado.m = (n * sxy - sx * sy) / divisor;
    resultado.b = (sxx * sy - sx * sxy) / divisor;
    resultado.r2 = std::pow(n * sxy - sx * sy, 2) / (divisor * (n * syy - sy * sy));
    resultado.mensaje = "La Dimensión Fractal de la red es: " + Redondeado(-resultado.m) + CRLF +
                        "El R2 de la regresión es: " + Redondeado(resultado.r2) + CRLF +
                        TextoTiempoEjecucion(cronometro.Milisegundos());

    TArchivoTextoEscritura archivo(carpeta / ArchivoFractalidad);
    archivo.EscribirLinea(" m = " + FormatearReal(resultado.m) + "; b = " + FormatearReal(resultado.b) +
                          "; R2 = " + FormatearReal(resultado.r2));
    archivo.EscribirLinea("Paso L_B N_B Log(L_B) Log(N_B)");
    for (const TPuntoFractal& p : resultado.puntos) {
        // Recovers the size from its logarithm, and the step column is the radius: size 5 gives 2.
        const double caja = std::pow(10.0, p.logCaja);
        archivo.EscribirLinea(FormatearReal((caja - 1) / 2) + " " + FormatearReal(caja) + " " +
                              FormatearReal(std::pow(10.0, p.logCuenta)) + " " + FormatearReal(p.logCaja) + " " +
                              FormatearReal(p.logCuenta));
    }
    archivo.Cerrar();
    return resultado;
}

// Works in two stages: the covering and its Q go to the first file, then the boxes are merged and
// the result goes to the second.
TResultadoCajas SectorizarPorCajas(const TGrafoSectores& grafo, TCriterioPeso criterio, int lb, int maximo,
                                   const std::filesystem::path& carpeta, const TObservadorSectores& observador) {
    const TCronometro cronometro;
    const int N = grafo.N();
    PonerSectores(grafo, 0);
    const TAdyacencia adyacencia(N, grafo.enlaces);
    const std::vector<double> pesos = PesosUniones(grafo, criterio);
    if (lb < 1) {
        if (observador.aviso) observador.aviso("El tamaño de caja debe ser un entero mayor a cero.");
        // May be even; the radius below is taken after making it odd, which gives the same size as
        // TamanoCajaPorDefecto.
        lb = TUtilidadesNumericas::RedondearEntero(std::sqrt(N));
    }
    const int radio = (Impar(lb) - 1) / 2;

    std::vector<int> caja;
    TCoberturaCajas cobertura(adyacencia, pesos);
    const int S = cobertura.Cubrir(radio, caja, [&](int cubiertas) {
        Avanzar(observador, static_cast<double>(cubiertas) / N);
    });

    // One link end as a share of all 2M ends. The a, eDentro and eEntre values below are sums of
    // this unit.
    const double c = 1.0 / (2.0 * grafo.M());
    std::vector<double> a(S, 0.0), eDentro(S, 0.0);
    std::vector<std::vector<int>> miembros(S);
    std::map<std::pair<int, int>, double> eEntre;
    TArchivoTextoEscritura pre(carpeta / ArchivoCajasPre);
    pre.EscribirLinea("ID Sector");
    for (int u = 0; u < N; ++u) {
        // The covering numbers boxes from 1, while the vectors are indexed from 0.
        const int s = caja[u] - 1;
        a[s] += adyacencia.Grado(u) / (2.0 * grafo.M());
        miembros[s].push_back(u);
        // A link inside a box is met from both ends and adds 2c, while a link between boxes is
        // counted from the higher box only and adds c. With M = 4, c is 0.125, so the shares are
        // 0.25 and 0.125. The test t < s also leaves one key per pair, higher box first.
        for (const int v : adyacencia.Vecinos(u)) {
            const int t = caja[v] - 1;
            if (t == s)
                eDentro[s] += c;
            else if (t < s)
                eEntre[{s, t}] += c;
        }
        pre.EscribirLinea(grafo.uniones[u]->GetID() + " " + std::to_string(caja[u]));
    }
    TFusionModularidad fusion(std::move(a), std::move(eDentro), std::move(miembros));
    for (const auto& [par, e] : eEntre) fusion.SetE(par.first, par.second, e);
    TResultadoCajas resultado{};
    resultado.sectoresAntes = S;
    // Must be read before the merging loop, since Fusionar changes the groups that Q describes.
    resultado.qAntes = fusion.Q();
    Avanzar(observador, 1);
    pre.EscribirLinea("Q = " + FormatearReal(resultado.qAntes));
    pre.EscribirLinea("Número de Sectores: " + std::to_string(S));
    pre.Cerrar();

    fusion.Preparar();
    Avanzar(observador, 0);
    while (fusion.Cuenta() > maximo) {
        // Minus infinity as threshold admits merges that lower Q, because the target here is the
        // number of sectors. When no pair is left the loop stops, so the result can stay above
        // maximo.
        const auto par = fusion.MejorPar(-std::numeric_limits<double>::infinity());
        if (!par) break;
        const int antes = fusion.Cuenta();
        fusion.Fusionar(*par);
        // Inside the loop the count exceeds maximo and cannot exceed N, so the divisor is
        // positive.
        Avanzar(observador, static_cast<double>(N - antes) / static_cast<double>(N - maximo));
    }
    Avanzar(observador, 0);

    TArchivoTextoEscritura fin(carpeta / ArchivoCajasFin);
    fin.EscribirLinea("ID Sector");
    resultado.q = NumerarSectores(grafo, fusion, fin, observador);
    resultado.sectores = fusion.Cuenta();
    fin.EscribirLinea("Q = " + FormatearReal(resultado.q));
    fin.EscribirLinea("Número de Sectores: " + std::to_string(resultado.sectores));
    fin.Cerrar();
    resultado.mensaje = "La modularidad (Q) es " + Redondeado(resultado.q) + CRLF + "Número de sectores final: " +
                        std::to_string(resultado.sectores) + CRLF + "Modularidad (Q) antes de reagrupar: " +
                        Redondeado(resultado.qAntes) + CRLF + "Número de sectores antes de reagrupar: " +
                        std::to_string(S) + CRLF + TextoTiempoEjecucion(cronometro.Milisegundos());
    return resultado;
}

TResultadoComunidades SectorizarPorComunidades(const TGrafoSectores& grafo, int minimo, int maximo,
                                               const std::filesystem::path& carpeta,
                                               const TObservadorSectores& observador) {
    const TCronometro cronometro;
    const int N = grafo.N();
    const int M = grafo.M();
    for (int u = 0; u < N; ++u) {
        grafo.uniones[u]->SetSector(0);
        Avanzar(observador, static_cast<double>(u + 1) / N);
    }
    const double c = 1.0 / (2.0 * M);
    std::vector<double> a(N, 0.0);
    std::map<std::pair<int, int>, double> e;
    for (int k = 0; k < M; ++k) {
        // Putting the higher index first gives a pair the same key whichever way its link was
        // drawn.
        const int i = std::max(grafo.enlaces[k].inicio, grafo.enlaces[k].fin);
        const int j = std::min(grafo.enlaces[k].inicio, grafo.enlaces[k].fin);
        if (i != j) e[{i, j}] = c;
        a[i] += c;
        a[j] += c;
        Avanzar(observador, static_cast<double>(k + 1) / M);
    }
    std::vector<std::vector<int>> miembros(N);
    for (int u = 0; u < N; ++u) miembros[u] = {u};
    // Each community starts with a single junction, so the share of links inside it is 0.
    TFusionModularidad fusion(std::move(a), std::vector<double>(N, 0.0), std::move(miembros));
    for (const auto& [par, valor] : e) fusion.SetE(par.first, par.second, valor);
    fusion.Preparar();
    Avanzar(observador, 1);

    TResultadoComunidades resultado{};
    // A positive start makes the first pass look for merges that raise Q.
    double mejor = 1;
    // While merges raise Q the threshold is 0. When none does, that count is kept as the
    // suggestion and the loop goes on only above maximo, now accepting losses. With minimo 2 and
    // maximo 4, gains may end at 6: the suggestion is 6 and forced merges lead to 4. Reaching
    // minimo first ends the loop with no suggestion.
    while ((mejor > 0 || fusion.Cuenta() > maximo) && fusion.Cuenta() > minimo) {
        const double umbral = mejor > 0 ? 0 : -std::numeric_limits<double>::infinity();
        // If no pair is found, mejor keeps the threshold, 0 or below, which switches the next pass
        // to forced merging.
        mejor = umbral;
        if (const auto par = fusion.MejorPar(umbral)) {
            const int antes = fusion.Cuenta();
            mejor = par->dQ;
            fusion.Fusionar(*par);
            Avanzar(observador, static_cast<double>(N - antes) / static_cast<double>(N - std::min(antes, maximo)));
        } else if (umbral == 0) {
            resultado.sugerido = fusion.Cuenta();
        } else {
            break;
        }
    }

    TArchivoTextoEscritura archivo(carpeta / ArchivoComunidades);
    archivo.EscribirLinea("ID Sector");
    resultado.q = NumerarSectores(grafo, fusion, archivo, observador);
    resultado.sectores = fusion.Cuenta();
    const std::string sugerido =
        resultado.sugerido != 0 ? "Número de sectores sugerido: " + std::to_string(resultado.sugerido)
                                : "El número de sectores sugerido es menor al mínimo especificado.";
    archivo.EscribirLinea("Q = " + FormatearReal(resultado.q));
    archivo.EscribirLinea("Número de sectores: " + std::to_string(resultado.sectores));
    archivo.EscribirLinea(sugerido);
    archivo.Cerrar();
    resultado.mensaje = "La modularidad (Q) es " + Redondeado(resultado.q) + CRLF +
                        TextoTiempoEjecucion(cronometro.Milisegundos()) + CRLF + "Número de sectores: " +
                        std::to_string(resultado.sectores) + CRLF + sugerido;
    return resultado;
}
