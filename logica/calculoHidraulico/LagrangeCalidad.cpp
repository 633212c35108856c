/*
 * Follows water quality along the pipes by moving parcels of water, each with a volume and a
 * value, in sub-steps of the hydraulic step. After Inicializar, Avanzar repeats four phases: react
 * the segments, push water out of the downstream ends, mix it in the unions and let new water in
 * upstream. The unions carry the volume and mass between phases, so transport must finish for the
 * whole network before mixing, and mixing before release. LimpiarTubos ends a run and returns the
 * segments to the shared pool.
 */
#include "logica/calculoHidraulico/LagrangeCalidad.h"

#include <algorithm>
#include <cmath>

#include "logica/calculoHidraulico/ConcentracionCalculador.h"
#include "logica/calculoHidraulico/GrafoCalidad.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/calculoHidraulico/Segmento.h"
#include "logica/calculoHidraulico/TanqueGenericoCalAgua.h"
#include "logica/calculoHidraulico/TuboCalAgua.h"
#include "logica/calculoHidraulico/UnionCalAgua.h"
#include "logica/utilidades/NalvoError.h"

namespace {
// Sub-steps of one hydraulic step: a cap against a quality step of (nearly) zero.
constexpr long kMaxSubPasos = 1000000;
// How many pipes ahead the transport and release loops fetch the ends of the trains.
constexpr std::size_t kAdelanto = 8;
}  // namespace

TLagrangeCalidad& TLagrangeCalidad::GetInstance() {
    static TLagrangeCalidad instancia;
    return instancia;
}

// TEdadCalculador serves until SetCalculador replaces it, so calculador_ is never null.
TLagrangeCalidad::TLagrangeCalidad()
    : pool_(TPoolSegementos::GetInstance()), calculador_(&TEdadCalculador::GetInstance()) {
    variable_ = calculador_->GetVariable();
    indice_ = IndiceVariableCalidad(variable_);
}

// Keeps only the address, so the graph must outlive its use here. fuente_ is not looked up again;
// Inicializar does that.
void TLagrangeCalidad::SetGrafo(TGrafoCalidad& Grafo) { grafo_ = &Grafo; }

// variable_ and indice_ must follow the calculator, because segments are read and written by
// indice_. Tanks receive the calculator only in Inicializar, so change it between runs.
void TLagrangeCalidad::SetCalculador(TConcentracionCalculadorGenerico& Calculador) {
    calculador_ = &Calculador;
    variable_ = Calculador.GetVariable();
    indice_ = IndiceVariableCalidad(variable_);
}

TSegmento* TLagrangeCalidad::NuevoSegmento(TTuboCalAgua& Tubo, double Volumen, double C) {
    TSegmento* s = pool_.GetSegmento(Tubo.GetID());
    s->SetVolumen(Volumen);
    s->SetValor(indice_, C);
    Tubo.AddSegmento(s);
    return s;
}

void TLagrangeCalidad::SetNodoFuente(const std::string& ID) {
    nodoFuente_ = ID;
    if (grafo_ != nullptr) BuscarFuente();
}

// Leaves fuente_ null when no union has the ID; FijarFuente then does nothing.
void TLagrangeCalidad::BuscarFuente() {
    fuente_ = nullptr;
    for (TUnionCalAgua* u : grafo_->GetUniones())
        if (u->GetID() == nodoFuente_) fuente_ = u;
}

void TLagrangeCalidad::FijarFuente() {
    if (indice_ == kVariableTrazador && fuente_ != nullptr) fuente_->SetVariable("TRAZADOR", 100);
}

void TLagrangeCalidad::Inicializar() {
    Verificar(grafo_ != nullptr, "[TLagrangeCalidad.Inicializar] Sin grafo de calidad");
    const double minutos = THidraulica::GetInstance().GetPasoCalidad();
    Verificar(minutos > 0, "[TLagrangeCalidad.Inicializar] El paso de calidad debe ser mayor que cero");
    // Minutes to seconds: a quality step of 5 gives sub-steps of 300.
    subPaso_ = minutos * 60;
    grafo_->OrientarTubos();
    for (TUnionCalAgua* u : grafo_->GetUniones()) {
        if (auto* t = dynamic_cast<TTanqueGenericoCalAgua*>(u)) t->SetCalculador(calculador_);
        calculador_->LeerConcentracion(*u);
    }
    BuscarFuente();
    FijarFuente();
    // The first water in a pipe takes the value of its downstream union. It joins whatever the
    // train already holds, so trains must start empty, as LimpiarTubos leaves them.
    for (TTuboCalAgua* t : grafo_->GetTubos())
        NuevoSegmento(*t, t->GetValor("VOLUMEN"), t->GetUnionAguasAbajo().GetConcentracion(indice_));
}

void TLagrangeCalidad::Avanzar(double Minutos) {
    Verificar(grafo_ != nullptr, "[TLagrangeCalidad.Avanzar] Sin grafo de calidad");
    calculador_->CalcularCoeficientes(grafo_->GetTubos());
    // Flows may have reversed since the previous hydraulic step, so upstream and downstream are
    // settled again before any transport.
    grafo_->OrientarTubos();
    const double total = Minutos * 60;
    double t = 0;
    for (long n = 0; t < total; ++n) {
        Verificar(n < kMaxSubPasos, "[TLagrangeCalidad.Avanzar] Demasiados subpasos de calidad en un paso");
        // The last sub-step is cut to what remains: 12 minutes with sub-steps of 300 s run as 300,
        // 300 and 120.
        const double dt = std::min(total - t, subPaso_);
        Reaccionar(dt);
        const auto& tubos = grafo_->GetTubos();
        for (std::size_t i = 0; i < tubos.size(); ++i) {
            AnticiparExtremos(i);
            Transportar(*tubos[i], dt);
        }
        Mezclar(dt);
        for (std::size_t i = 0; i < tubos.size(); ++i) {
            AnticiparExtremos(i);
            Liberar(*tubos[i], dt);
        }
        t += dt;
    }
}

// The loops over the pipes read memory scattered over the segment pool: each fetches ahead the
// train slots of a pipe two places on, and the segments (and unions) of the next pipes, so
// that those reads overlap the work on the current pipe.
void TLagrangeCalidad::Reaccionar(double Dt) {
    const auto& tubos = grafo_->GetTubos();
    for (std::size_t i = 0; i < tubos.size(); ++i) {
        if (i + 2 < tubos.size()) tubos[i + 2]->AnticiparTren();
        if (i + 1 < tubos.size()) tubos[i + 1]->AnticiparSegmentos();
        calculador_->ReaccionarTubo(*tubos[i], Dt);
    }
}

// The slots of a pipe are requested sixteen places ahead and its end segments eight, so the slots
// have time to arrive before the ends are reached through them.
void TLagrangeCalidad::AnticiparExtremos(std::size_t I) const {
    const auto& tubos = grafo_->GetTubos();
    if (I + 2 * kAdelanto < tubos.size()) tubos[I + 2 * kAdelanto]->AnticiparTren();
    if (I + kAdelanto < tubos.size()) tubos[I + kAdelanto]->AnticiparExtremos();
}

// Segment 1 lies at the downstream end. With vp 10, v 4 and segments of 3 at value 1 and 7 at
// value 2, the union receives 3 (mass 3) and then 1 (mass 2); the second segment keeps 6, and
// Liberar later puts back the missing 4.
void TLagrangeCalidad::Transportar(TTuboCalAgua& Tubo, double Dt) {
    TUnionCalAgua& abajo = Tubo.GetUnionAguasAbajo();
    const double vp = Tubo.GetVolumen();
    double v = std::abs(Tubo.GetCaudal()) * Dt;
    auto entregar = [&](double Volumen, double C) {
        abajo.AddVolumen(Volumen);
        abajo.AddMasa(indice_, Volumen * C);
    };
    // An empty pipe that is crossed within Dt, such as one of zero volume, passes the upstream
    // value straight on, as it was before this sub-step's mixing.
    if (v >= vp && Tubo.GetNumSegmentos() == 0) {
        entregar(v, Tubo.GetUnionAguasArriba().GetConcentracion(indice_));
        return;
    }
    const bool lavado = v >= vp;
    double cUltimo = 0;
    while ((lavado || v > 0) && Tubo.GetNumSegmentos() > 0) {
        TSegmento* s = Tubo.GetSegmento(1);
        const double c = s->GetValor(indice_);
        if (!lavado && v < s->GetVolumen()) {
            entregar(v, c);
            s->SetVolumen(s->GetVolumen() - v);
            return;
        }
        entregar(s->GetVolumen(), c);
        v -= s->GetVolumen();
        cUltimo = c;
        const TSegmento* quitado = Tubo.QuitarSegmento(1);
        // Checked before the release, since a segment returned while still in a train could be
        // handed out again.
        if (quitado != s)
            throw NalvoError("Segmento con ID: " + s->GetID() + "debe liberarse, pero se libero Segmento" +
                             " con ID: " + quitado->GetID());
        pool_.LiberarSegmento(s);
    }
    // With vp 10 and v 12 the train supplies 10, and the other 2 leave with the value of its last
    // segment.
    if (lavado && v > 0) entregar(v, cUltimo);
}

void TLagrangeCalidad::Mezclar(double Dt) {
    for (TUnionCalAgua* u : grafo_->GetUniones()) {
        u->CalcularConcentracion(variable_, Dt);
        u->Limpiar();
    }
    // Mixing has just recomputed the source too, so its fixed value is restored before Liberar
    // reads it.
    FijarFuente();
}

// Refills what Transportar took out, using the freshly mixed upstream value. A value within
// tolerancia_ of the last segment only lengthens that segment, which keeps its own value; this
// limits the number of segments. An emptied pipe is filled whole.
void TLagrangeCalidad::Liberar(TTuboCalAgua& Tubo, double Dt) {
    const double cu = Tubo.GetUnionAguasArriba().GetConcentracion(indice_);
    const double vp = Tubo.GetVolumen();
    const double v = std::abs(Tubo.GetCaudal()) * Dt;
    TSegmento* ultimo = Tubo.GetUltimoSegmento();
    if (ultimo == nullptr) {
        if (vp > 0) NuevoSegmento(Tubo, vp, cu);
    } else if (std::abs(ultimo->GetValor(indice_) - cu) > tolerancia_) {
        if (v > 0) NuevoSegmento(Tubo, v, cu);
    } else {
        ultimo->SetVolumen(std::min(ultimo->GetVolumen() + v, vp));
    }
}

void TLagrangeCalidad::RegistrarResultados() {
    for (TUnionCalAgua* u : grafo_->GetUniones()) u->GuardarConcentracion(variable_);
}

void TLagrangeCalidad::LimpiarTubos() {
    fuente_ = nullptr;  // the graph may be rebuilt before the next run
    if (grafo_ != nullptr)
        for (TTuboCalAgua* t : grafo_->GetTubos()) t->LimpiarSegmentos();
    // Only after the trains are empty, so that no pipe still points to a collected segment.
    pool_.RecogerSegmentos();
}
