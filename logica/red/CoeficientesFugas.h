#pragma once
// Leakage index (I.A.N.C.): one emitter coefficient for every junction that makes the emitter
// flow the leakage of a target index, and reservoir heads that keep the minimum pressure near a
// given minimum. Everything runs on a copy; the current network keeps its reservoir heads.
#include <string>
#include <vector>

#include "logica/utilidades/NalvoError.h"

class TRed;
class TListaGenericaFabrica;

// Parameters and results of the leakage-index fit.
struct TVO_IANC {
    double K = 0;                  // emitter coefficient found
    double x = 0.5;                // emitter exponent
    double IANC = 0;               // target index, percent
    double Pmin = 0;               // minimum pressure, m of head
    std::vector<double> Cargas;    // reservoir heads after adjustment, in reservoir-list order
    bool SoloCargas = false;       // only the reservoir heads are adjusted
    int n = 0;                     // number of reservoirs
};

// A bounded search that ran out of passes or met a value that is not a number.
NALVO_DECLARAR_ERROR(TCoeficientesFugasException);

class TCoeficientesFugas {
public:
    // Pass caps of the open loops.
    static constexpr int kMaxAjustes = 100;
    static constexpr int kMaxPuntoFijo = 1000;
    static constexpr int kMaxCorreccionPresion = 100;

    // The whole operation on a copy of Actual; Actual's reservoirs keep their heads.
    static void CalcularCoeficientesFugas(TRed& Actual, const TListaGenericaFabrica* Fabrica, TVO_IANC& R);
    // Largest index in percent that keeps the minimum pressure above Umbral.
    static double CalcularIANCMaximo(TRed& Red, double x, double Umbral);
    // Uniform emitter coefficient whose emitter flow is e.
    static double CalcularCoeficienteUniforme(TRed& Red, double e, double x);
    // Moves the reservoir heads toward a minimum pressure of 1.08 Pmin; heads written into R.
    static void AjustarNivelesEmbalses(TRed& Red, TVO_IANC& R);

    // Leakage flow of a target index p (percent) over demand Qd.
    static double FugaObjetivo(double IANC, double Qd);
};
