/*
 * Applies one time step of reaction to the water segments of the pipes. CalcularCoeficientes
 * stores a rate in each pipe, and ReaccionarTubo then reads it to update the segments in place.
 * Chlorine is multiplied by a decay factor and age is increased by the step.
 */
#include "logica/calculoHidraulico/ConcentracionCalculador.h"

#include <cmath>

#include "logica/calculoHidraulico/Calidad.h"
#include "logica/calculoHidraulico/Segmento.h"
#include "logica/calculoHidraulico/TuboCalAgua.h"
#include "logica/calculoHidraulico/UnionCalAgua.h"
#include "logica/utilidades/NalvoError.h"

// The variable's name is the key by which the union finds its own initial value.
void TConcentracionCalculadorGenerico::LeerConcentracion(TUnionCalAgua& Union) const {
    Union.SetConcentracion(GetVariable());
}

void TConcentracionCalculadorGenerico::ReaccionarTubo(TTuboCalAgua& Tubo, double Dt) {
    for (TSegmento* s : Tubo.GetSegmentos()) ReaccionarSegmento(*s, Dt, Tubo.GetK());
}

// ---- Chlorine ---------------------------------------------------------------------------

TCloroCalculador& TCloroCalculador::GetInstance() {
    static TCloroCalculador instancia;
    return instancia;
}

const std::string& TCloroCalculador::GetVariable() const {
    static const std::string v = "CLORO";
    return v;
}

namespace {

// A failure inside CalcularK and a NaN or infinite rate end in the same error, so callers have one
// case to handle and a stored K is finite.
double KDeTubo(const TCalidad& Calidad, TTubo& Tubo) {
    double k;
    try {
        k = Calidad.CalcularK(Tubo);
    } catch (const std::exception&) {
        k = NAN;
    }
    if (!std::isfinite(k)) throw NalvoError("[TCloroCalculador.CalcularK]\nError Calculando K");
    return k;
}

// Stops an overflowed or NaN concentration before it is stored in a segment.
double Decaido(double C, double Factor) {
    const double c = C * Factor;
    if (!std::isfinite(c))
        throw NalvoError("[T CloroCalculador.CalcularDecaimiento]\nProblemas calculando la concentracion");
    return c;
}

// K is per day and Dt in seconds: K = 1 over 3600 s gives exp(-0.0417), about 0.959.
double FactorDecaimiento(double Dt, double K) { return std::exp(-K * Dt / 86400); }

}  // namespace

double TCloroCalculador::CalcularK(TTubo& Tubo) { return KDeTubo(TCalidad(), Tubo); }

double TCloroCalculador::CalcularDecaimiento(double Dt, double K, double C) {
    return Decaido(C, FactorDecaimiento(Dt, K));
}

void TCloroCalculador::ReaccionarTubo(TTuboCalAgua& Tubo, double Dt) {
    // The factor depends only on Dt and the pipe's K, so one exponential serves all its segments,
    // with the same result as ReaccionarSegmento.
    const double factor = FactorDecaimiento(Dt, Tubo.GetK());
    for (TSegmento* s : Tubo.GetSegmentos()) s->SetValor(kVariableCloro, Decaido(s->GetValor(kVariableCloro), factor));
}

// Must run before ReaccionarTubo, which uses the K stored here. One TCalidad serves all the pipes.
void TCloroCalculador::CalcularCoeficientes(const std::vector<TTuboCalAgua*>& Tubos) {
    const TCalidad calidad;
    for (TTuboCalAgua* t : Tubos) t->SetK(KDeTubo(calidad, t->GetTubo()));
}

void TCloroCalculador::ReaccionarSegmento(TSegmento& Segmento, double Dt, double K) {
    Segmento.SetValor(kVariableCloro, CalcularDecaimiento(Dt, K, Segmento.GetValor(kVariableCloro)));
}

// ---- Age --------------------------------------------------------------------------------

TEdadCalculador& TEdadCalculador::GetInstance() {
    static TEdadCalculador instancia;
    return instancia;
}

const std::string& TEdadCalculador::GetVariable() const {
    static const std::string v = "EDAD_DINAMICA";
    return v;
}

// Age is kept in seconds like Dt: 7200 after a step of 300 becomes 7500.
void TEdadCalculador::ReaccionarSegmento(TSegmento& Segmento, double Dt, double) {
    Segmento.SetValor(kVariableEdad, Segmento.GetValor(kVariableEdad) + Dt);
}

// ---- Tracer -----------------------------------------------------------------------------

TTrazadorCalculador& TTrazadorCalculador::GetInstance() {
    static TTrazadorCalculador instancia;
    return instancia;
}

const std::string& TTrazadorCalculador::GetVariable() const {
    static const std::string v = "TRAZADOR";
    return v;
}
