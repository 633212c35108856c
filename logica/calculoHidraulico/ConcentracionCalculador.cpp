#include "logica/calculoHidraulico/ConcentracionCalculador.h"

#include <cmath>

#include "logica/calculoHidraulico/Calidad.h"
#include "logica/calculoHidraulico/Segmento.h"
#include "logica/calculoHidraulico/TuboCalAgua.h"
#include "logica/calculoHidraulico/UnionCalAgua.h"
#include "logica/utilidades/NalvoError.h"

void TConcentracionCalculadorGenerico::LeerConcentracion(TUnionCalAgua& Union) const {
    Union.SetConcentracion(GetVariable());
}

void TConcentracionCalculadorGenerico::ReaccionarTubo(TTuboCalAgua& Tubo, double Dt) {
    for (int i = 1; i <= Tubo.GetNumSegmentos(); ++i) ReaccionarSegmento(*Tubo.GetSegmento(i), Dt, Tubo.GetK());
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

double TCloroCalculador::CalcularK(TTubo& Tubo) {
    double k;
    try {
        k = TCalidad().CalcularK(Tubo);
    } catch (const std::exception&) {
        k = NAN;
    }
    if (!std::isfinite(k)) throw NalvoError("[TCloroCalculador.CalcularK]\nError Calculando K");
    return k;
}

double TCloroCalculador::CalcularDecaimiento(double Dt, double K, double C) {
    const double c = C * std::exp(-K * Dt / 86400);
    if (!std::isfinite(c))
        throw NalvoError("[T CloroCalculador.CalcularDecaimiento]\nProblemas calculando la concentracion");
    return c;
}

void TCloroCalculador::CalcularCoeficientes(const std::vector<TTuboCalAgua*>& Tubos) {
    for (TTuboCalAgua* t : Tubos) t->SetK(CalcularK(t->GetTubo()));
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
