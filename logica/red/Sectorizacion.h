#pragma once
// Sectorisation of a network's junctions: the fractal dimension by box covering, sectors by box
// covering followed by modularity merging, and sectors by community detection. Each run leaves
// every junction's sector number on the junction (0 after a fractal run), writes its result
// file into the folder the caller names (replaced in one step) and answers the message to show.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "logica/red/GrafoSectores.h"

// What a run tells the window while it works: progress bar positions (0..1000) and a message
// to show before the run goes on.
struct TObservadorSectores {
    std::function<void(int)> progreso;
    std::function<void(const std::string&)> aviso;
};

struct TLimitesCaja {
    int lbMin;
    int lbMax;
};

// round(sqrt(N)), plus 1 when even.
int TamanoCajaPorDefecto(int N);
// Largest box: the size above; smallest: 3 when the largest is below 12, else largest - 10.
TLimitesCaja LimitesCajaPorDefecto(int N);
// Box sizes actually used from the typed ones: absolute values; the defaults when the largest
// reaches N or the smallest is not below largest - 1; then each even size plus 1.
TLimitesCaja LimitesCaja(int lbMin, int lbMax, int N);

// "Tiempo de Ejecución: " + milliseconds rounded + " ms", or "< 1 ms" under 1 ms.
std::string TextoTiempoEjecucion(double milisegundos);

struct TPuntoFractal {
    double logCaja;     //!< log10 of the box size
    double logCuenta;   //!< log10 of the number of boxes
};

struct TResultadoFractal {
    std::vector<TPuntoFractal> puntos;
    double m, b, r2;
    std::string mensaje;
};

struct TResultadoCajas {
    int sectoresAntes;
    double qAntes;
    int sectores;
    double q;
    std::string mensaje;
};

struct TResultadoComunidades {
    int sectores;
    int sugerido;  //!< 0 when below the minimum
    double q;
    std::string mensaje;
};

inline constexpr char ArchivoFractalidad[] = "Fractality.txt";
inline constexpr char ArchivoCajasPre[] = "SectoresBoxCovPre.txt";
inline constexpr char ArchivoCajasFin[] = "SectoresBoxCovFin.txt";
inline constexpr char ArchivoComunidades[] = "SectoresComDet.txt";

// Covers the junctions for every box size from lbMin to lbMax (LimitesCaja) and fits
// log(boxes) against log(size). Fewer than two box sizes fail with "No se puede calcular la
// dimensión fractal con menos de dos tamaños de caja." and write nothing.
TResultadoFractal CalcularDimensionFractal(const TGrafoSectores& grafo, TCriterioPeso criterio, int lbMin, int lbMax,
                                           const std::filesystem::path& carpeta);

// One covering with boxes of size lb (below 1: a notice and the default; even: plus 1), each box
// a sector, then merging of linked sectors while more than maximo remain.
TResultadoCajas SectorizarPorCajas(const TGrafoSectores& grafo, TCriterioPeso criterio, int lb, int maximo,
                                   const std::filesystem::path& carpeta, const TObservadorSectores& observador = {});

// Every junction a community; merging while it raises Q (down to minimo at most), then while
// more than maximo remain.
TResultadoComunidades SectorizarPorComunidades(const TGrafoSectores& grafo, int minimo, int maximo,
                                               const std::filesystem::path& carpeta,
                                               const TObservadorSectores& observador = {});
