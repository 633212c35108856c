/*
 * Fits one emitter coefficient and the reservoir heads of a network copy to a leakage index.
 * CalcularCoeficientesFugas first finds the largest index the pressures bear, then alternates a
 * fixed point on the coefficient with a correction of the heads until the emitter flow comes
 * within one percent of the wanted leakage. The helpers read heads and flows left by the last
 * hydraulic solve, so a change of coefficient or head needs Resolver before the results are read
 * again.
 */
#include "logica/red/CoeficientesFugas.h"

#include <cmath>
#include <memory>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/red/Fuente.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

void Resolver(TRed& Red) { TControlCalculoHidraulico::GetInstance().Calcular(0, Red); }

std::vector<TNodo*> Nodos(TRed& Red) {
    std::vector<TNodo*> nodos;
    for (TItem* item : RedAuxiliar::Elementos(Red.GetListaNodos())) nodos.push_back(static_cast<TNodo*>(item));
    return nodos;
}

std::vector<TFuente*> EmbalsesDe(TRed& Red) {
    std::vector<TFuente*> embalses;
    auto lista = Red.GetListaEmbalses();
    for (TItem* item : RedAuxiliar::Elementos(*lista)) embalses.push_back(static_cast<TFuente*>(item));
    return embalses;
}

void FijarCoeficiente(TRed& Red, double K) {
    for (TNodo* nodo : Nodos(Red)) nodo->SetCoeficienteEmisor(K);
}

// (LGH - Z)^x, refusing a head below the elevation under a fractional exponent.
double PresionElevada(TNodo& Nodo, double x) {
    double valor = std::pow(Nodo.GetValor("LGH") - Nodo.GetZ(), x);
    if (std::isnan(valor)) throw TErrorPuntoFlotante("Invalid floating point operation");
    return valor;
}

// Sum over the junctions of (LGH - Z)^x; each junction's exponent becomes x when Fijar is set.
double SumaPresiones(TRed& Red, double x, bool Fijar) {
    double suma = 0;
    for (TNodo* nodo : Nodos(Red)) {
        if (Fijar) nodo->SetExponenteEmisor(x);
        suma += PresionElevada(*nodo, x);
    }
    return suma;
}

// Signed flow of the arcs of a list.
double SumaCaudales(TListaGenerica& Arcos) {
    double suma = 0;
    for (TItem* item : RedAuxiliar::Elementos(Arcos)) suma += static_cast<TTubo*>(item)->GetCaudal();
    return suma;
}

// Every reservoir head moves by its share of the pressure gap pmin - Pt.
void CorregirCargas(TRed& Red, TVO_IANC& R, double Pt) {
    std::vector<TFuente*> embalses = EmbalsesDe(Red);
    std::vector<double> caudales;
    double total = 0;
    for (TFuente* embalse : embalses) {
        double q = SumaCaudales(*embalse->GetArcosSalida()) + SumaCaudales(*embalse->GetArcosEntrada());
        caudales.push_back(q);
        total += q;
    }
    double pmin = Red.GetPresionMinima();
    for (std::size_t i = 0; i < embalses.size(); ++i) {
        // A pressure short of the target raises the head: with pmin = 10, Pt = 16.2 and a quarter
        // of the total flow, it rises by 6.2 * 0.25 = 1.55.
        double carga = embalses[i]->GetLGH() - (pmin - Pt) * TUtilidadesNumericas::Dividir(caudales[i], total);
        if (!std::isfinite(carga))
            throw TCoeficientesFugasException("La corrección de la carga del embalse " + embalses[i]->GetID() +
                                              " no es un número.");
        embalses[i]->SetLGH(carga);
        // With a shorter or empty R.Cargas the heads still move in the network; only the record of
        // them is cut.
        if (i < R.Cargas.size()) R.Cargas[i] = carga;
    }
}

// Whether a leakage of p percent spread uniformly keeps the minimum pressure above Umbral;
// the coefficients stay set.
bool NivelAceptado(TRed& Red, double p, double Qd, double x, double Umbral) {
    double e = TCoeficientesFugas::FugaObjetivo(p, Qd);
    // The sum uses the heads of the previous solve, so the coefficient is an estimate from that
    // state. The solve that follows gives the pressure tested.
    FijarCoeficiente(Red, e / SumaPresiones(Red, x, false));
    Resolver(Red);
    return Red.GetPresionMinima() > Umbral;
}

}  // namespace

// The index is leakage over demand plus leakage. For IANC = 20 and Qd = 100 the result is 0.2 *
// 100 / 0.8 = 25, and 25 / 125 is 20 percent. IANC has to stay below 100, where the divisor
// becomes zero.
double TCoeficientesFugas::FugaObjetivo(double IANC, double Qd) {
    double p = IANC / 100;
    return p * Qd / (1 - p);
}

// Searches in steps of ten and then of one. A limit of 37 is found by accepting 10, 20 and 30,
// refusing 40, then accepting 31 to 37 and refusing 38. The answer is a whole percent from 0 to
// 99. The coefficients end at zero, but the heads are those of the last level tried until the next
// solve.
double TCoeficientesFugas::CalcularIANCMaximo(TRed& Red, double x, double Umbral) {
    double Qd = Red.GetDemandaTotal();
    Resolver(Red);
    int base = 0;
    if (Red.GetPresionMinima() > Umbral) {
        for (int k = 1; k <= 9; ++k) {
            bool acepta = NivelAceptado(Red, 10.0 * k, Qd, x, Umbral);
            FijarCoeficiente(Red, 0);
            if (!acepta) break;
            base = 10 * k;
        }
    }
    FijarCoeficiente(Red, 0);
    Resolver(Red);
    int ultimo = 0;
    for (int m = 1; m <= 9; ++m) {
        if (!NivelAceptado(Red, base + m, Qd, x, Umbral)) break;
        ultimo = m;
    }
    FijarCoeficiente(Red, 0);
    return base + ultimo;
}

// Repeats K = e / S, where S depends on the heads K produces, until two values in a row differ by
// 1e-7 or less. The last K is set without a solve after it, so the caller has to solve before
// reading flows.
double TCoeficientesFugas::CalcularCoeficienteUniforme(TRed& Red, double e, double x) {
    FijarCoeficiente(Red, 0);
    double K = 1;
    double cambio = 1;
    for (int pasada = 0; cambio > 1e-7; ++pasada) {
        if (pasada == kMaxPuntoFijo)
            throw TCoeficientesFugasException("El coeficiente de emisor uniforme no converge en " +
                                              std::to_string(kMaxPuntoFijo) + " iteraciones.");
        Resolver(Red);
        for (int correccion = 0; Red.GetPresionMinima() < 0; ++correccion) {
            if (correccion == kMaxCorreccionPresion)
                throw TCoeficientesFugasException(
                    "No se logra una presión mínima no negativa ajustando el coeficiente de emisor.");
            K = std::pow(K, 1 / x);
            FijarCoeficiente(Red, K);
            Resolver(Red);
        }
        double S = SumaPresiones(Red, x, true);
        double nuevo = S < 0 ? K / 2 : e / S;
        cambio = std::fabs(K - nuevo);
        // The loop condition is false for NaN, so without this test a NaN would leave the loop as
        // if it had converged.
        if (std::isnan(cambio))
            throw TCoeficientesFugasException("El coeficiente de emisor uniforme no es un número.");
        K = nuevo;
        FijarCoeficiente(Red, K);
    }
    return K;
}

// The first correction runs in any case and lowers the heads when the pressure is above the
// target. Up to ten more follow while it stays below.
void TCoeficientesFugas::AjustarNivelesEmbalses(TRed& Red, TVO_IANC& R) {
    double Pt = 1.08 * R.Pmin;
    Resolver(Red);
    CorregirCargas(Red, R, Pt);
    Resolver(Red);
    for (int i = 0; i < 10 && Red.GetPresionMinima() - Pt < 0; ++i) {
        CorregirCargas(Red, R, Pt);
        Resolver(Red);
    }
}

void TCoeficientesFugas::CalcularCoeficientesFugas(TRed& Actual, const TListaGenericaFabrica* Fabrica,
                                                   TVO_IANC& R) {
    std::unique_ptr<TRed> copia = Actual.CreateCopia("CoefFugas", Fabrica);
    std::vector<TFuente*> embalsesActuales = EmbalsesDe(Actual);
    std::vector<double> cargas;
    for (TFuente* embalse : embalsesActuales) cargas.push_back(embalse->GetLGH());
    R.n = static_cast<int>(EmbalsesDe(*copia).size());
    R.Cargas.assign(R.n, 0.0);
    if (R.SoloCargas) {
        AjustarNivelesEmbalses(*copia, R);
    } else {
        double Qd = copia->GetDemandaTotal();
        // The limit is searched at 1.1 Pmin, a little above the 1.08 Pmin the heads are adjusted
        // to later.
        double maximo = CalcularIANCMaximo(*copia, R.x, 1.1 * R.Pmin);
        if (maximo == 0)
            throw NalvoError("La red no tiene suficiente energía para soportar pérdidas de agua y satisfacer las "
                             "presiones mínimas.\nNo se pueden obtener los tubos.");
        double e = FugaObjetivo(R.IANC, Qd);
        double tolerancia = 0.01 * e;
        if (R.IANC > maximo)
            throw NalvoError("El I.A.N.C. maximo de esta red es: " + FormatearReal(maximo) +
                             " para una Presion Minima de: " + FormatearReal(R.Pmin) +
                             "\nPor favor cambie el valor del I.A.N.C.");
        double diferencia = 1;
        // The negated comparison lets a NaN difference enter the loop and reach the throw; a plain
        // greater-than would end the loop silently.
        for (int pasada = 0; !(diferencia <= tolerancia); ++pasada) {
            if (std::isnan(diferencia))
                throw TCoeficientesFugasException("El caudal de fugas calculado no es un número.");
            if (pasada == kMaxAjustes)
                throw TCoeficientesFugasException("El caudal de fugas no alcanza el I.A.N.C. de " +
                                                  FormatearReal(R.IANC) + " en " + std::to_string(kMaxAjustes) +
                                                  " ajustes.");
            R.K = CalcularCoeficienteUniforme(*copia, e, R.x);
            AjustarNivelesEmbalses(*copia, R);
            Resolver(*copia);
            diferencia = std::fabs(copia->GetCaudalEmisorTotal() - e);
        }
    }
    // The calculator registry is shared by the program, so both settings also apply to later
    // solves of other networks.
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.ReiniciarContador();
    registro.SetCalculator("SPARSE_SOLVER");
    copia.reset();
    for (std::size_t i = 0; i < embalsesActuales.size(); ++i) embalsesActuales[i]->SetLGH(cargas[i]);
}
