/*
 * Follows the concentration of a tank's water through each sub-step under one of four mixing
 * models. SetConcentracion fixes the model, volume and starting segments; a calculator must also
 * be set before CalcularConcentracion, which finds the inflow concentration and hands over to
 * Mezclar. The union's stored concentration serves twice: the models read it as the inflow
 * concentration, and the complete and two-compartment models then overwrite it with that of the
 * water in the tank.
 */
#include "logica/calculoHidraulico/TanqueGenericoCalAgua.h"

#include <algorithm>
#include <limits>

#include "logica/calculoHidraulico/ConcentracionCalculador.h"
#include "logica/calculoHidraulico/Segmento.h"
#include "logica/red/Tanque.h"
#include "logica/utilidades/NalvoError.h"

namespace {
bool ModeloConocido(const std::string& Modelo) {
    return Modelo == "MEZCLA_COMPLETA" || Modelo == "DOBLE_COMPARTIMIENTO" || Modelo == "MEZCLA_FIFO" ||
           Modelo == "MEZCLA_LIFO";
}
}  // namespace

TTanqueGenericoCalAgua::TTanqueGenericoCalAgua(TTanque& Tanque, TPoolSegementos& Pool)
    : TUnionCalAgua(Tanque.GetID()), tanque_(Tanque), pool_(Pool) {}

THidraObjeto& TTanqueGenericoCalAgua::GetElemento() const { return tanque_; }

double TTanqueGenericoCalAgua::CalcularIncremento(double V, double C0, double Cx, double Q, double T) {
    // With V = 100, Q = 10, T = 2, C0 = 0.5 and Cx = 1 the share is 0.2 and the increment 0.1.
    // With T = 20 the share would be 2; the clamp makes it 1, so the result stops at Cx instead of
    // passing it.
    const double parte = V > 0 ? std::clamp(Q * T / V, 0.0, 1.0) : 1.0;
    return parte * (Cx - C0);
}

void TTanqueGenericoCalAgua::SetConcentracion(const std::string& Variable) {
    modelo_ = tanque_.GetModeloMezcla();
    if (!ModeloConocido(modelo_)) throw NalvoError("Tipo de Mezcla no definido");
    const double c0 = LeerValorInicial(Variable, "SetConcentracion");
    SetVariable(Variable, c0);
    if (Variable == "CLORO") tanque_.SetValor("CLORO", c0);
    volumen_ = tanque_.GetVolumenActual();
    // Has to come last, because it reads modelo_, volumen_ and the stored concentration set above.
    CrearSegmentos(Variable);
}

TSegmento* TTanqueGenericoCalAgua::NuevoSegmento(const std::string& Variable, double Volumen, double C) {
    TSegmento* s = pool_.GetSegmento(GetID());
    s->SetVolumen(Volumen);
    s->SetConcentracion(Variable, C);
    segmentos_.push_back(s);
    return s;
}

void TTanqueGenericoCalAgua::CrearSegmentos(const std::string& Variable) {
    segmentos_.clear();
    kb_ = tanque_.GetKb();
    const double c0 = GetConcentracion(Variable);
    if (modelo_ == "DOBLE_COMPARTIMIENTO") {
        const double vm = tanque_.GetVolumenMaximo() * tanque_.GetFraccionMezcla();
        const bool lleno = volumen_ > vm;
        // Both segments are created even when the second is empty, since DobleCompartimiento
        // indexes the two. For a maximum of 1000 and a fraction of 0.2, vm is 200: a volume of 500
        // splits into 200 and 300, one of 150 into 150 and 0.
        NuevoSegmento(Variable, lleno ? vm : volumen_, c0);
        NuevoSegmento(Variable, lleno ? volumen_ - vm : 0, c0);
    } else {
        NuevoSegmento(Variable, volumen_, c0);
    }
}

void TTanqueGenericoCalAgua::CalcularConcentracion(const std::string& Variable, double Dt) {
    const int i = Indice(Variable, "CalcularConcentracion");
    if (GetVolumen() > 0) ConcentracionDeMasa(i);
    Mezclar(Dt);
}

void TTanqueGenericoCalAgua::Mezclar(double Dt) {
    Verificar(calculador_ != nullptr, "[TTanqueGenericoCalAgua.Mezclar] Sin calculador de concentracion");
    const std::string& variable = calculador_->GetVariable();
    if (modelo_ == "MEZCLA_COMPLETA")
        MezclaCompleta(variable, Dt);
    else if (modelo_ == "MEZCLA_FIFO" || modelo_ == "MEZCLA_LIFO")
        MezclaPila(variable, Dt, modelo_ == "MEZCLA_FIFO");
    else if (modelo_ == "DOBLE_COMPARTIMIENTO")
        DobleCompartimiento(variable, Dt);
    else
        throw NalvoError("Tipo de Mezcla no definido");
}

void TTanqueGenericoCalAgua::Reaccionar(TSegmento& Segmento, double Dt) {
    calculador_->ReaccionarSegmento(Segmento, Dt, kb_);
}

void TTanqueGenericoCalAgua::MezclaCompleta(const std::string& Variable, double Dt) {
    TSegmento& s = *segmentos_.front();
    const double qi = tanque_.GetCaudalEntradaActual();
    const double qo = tanque_.GetCaudalSalidaActual();
    const double cin = GetConcentracion(Variable);
    // Taken before the reaction, so the increment rests on the concentration at the start of the
    // sub-step, and before volumen_ is updated, so the share refers to the starting volume.
    const double delta =
        qi > 0 ? CalcularIncremento(volumen_, s.GetConcentracion(Variable), cin, qi, Dt) : 0.0;
    Reaccionar(s, Dt);
    s.SetConcentracion(Variable, s.GetConcentracion(Variable) + delta);
    volumen_ += Dt * (qi - qo);
    s.SetVolumen(volumen_);
    SetVariable(Variable, s.GetConcentracion(Variable));
}

void TTanqueGenericoCalAgua::MezclaPila(const std::string& Variable, double Dt, bool Fifo) {
    const double qo = tanque_.GetCaudalSalidaActual();
    const double vin = GetVolumen();
    const double cin = GetConcentracion(Variable);
    // Reacting first means the water withdrawn below leaves with its reacted concentration; the
    // inflow segment is added later and does not react in this sub-step.
    for (TSegmento* s : segmentos_) Reaccionar(*s, Dt);
    double w = 0;
    double masa = 0;
    if (qo > 0) {
        w = qo * Dt;
        double resto = w;
        // Takes whole segments until the rest fits in one. With FIFO segments of 30 at 0.4 and 50
        // at 0.8 and w = 40, the first goes with mass 12, the second gives 10 with mass 8 and
        // keeps 40, so the outflow concentration is 20 / 40 = 0.5.
        while (resto > 0 && !segmentos_.empty()) {
            TSegmento* s = Fifo ? segmentos_.front() : segmentos_.back();
            const double c = s->GetConcentracion(Variable);
            // The comparison is strict, so a segment exactly used up is removed rather than left
            // with zero volume.
            if (resto < s->GetVolumen()) {
                s->SetVolumen(s->GetVolumen() - resto);
                masa += resto * c;
                resto = 0;
            } else {
                masa += s->GetVolumen() * c;
                resto -= s->GetVolumen();
                if (Fifo)
                    segmentos_.pop_front();
                else
                    segmentos_.pop_back();
                // Released only after its volume and concentration have been used and it has left
                // the deque.
                pool_.LiberarSegmento(s);
            }
        }
    }
    // Added after the withdrawal, so water that enters in this sub-step cannot leave in it, not
    // even under LIFO.
    if (vin > 0) NuevoSegmento(Variable, vin, cin);
    if (qo > 0) SetVariable(Variable, masa / w);
    volumen_ += vin - w;
}

// The first segment is the mixing zone, with capacity vm, and the second holds the water beyond
// it. Volumes are worked out in vmz and vsz and written back at the end; cmz and csz keep the
// concentrations from before the reaction, while sumar adds its increment to the current, already
// reacted one.
void TTanqueGenericoCalAgua::DobleCompartimiento(const std::string& Variable, double Dt) {
    TSegmento& s1 = *segmentos_[0];
    TSegmento& s2 = *segmentos_[1];
    const double qi = tanque_.GetCaudalEntradaActual();
    const double qo = tanque_.GetCaudalSalidaActual();
    const double vin = GetVolumen();
    const double cin = GetConcentracion(Variable);
    const double vm = tanque_.GetVolumenMaximo() * tanque_.GetFraccionMezcla();
    double vmz = s1.GetVolumen();
    double vsz = s2.GetVolumen();
    const double cmz = s1.GetConcentracion(Variable);
    const double csz = s2.GetConcentracion(Variable);
    auto M = CalcularIncremento;
    auto sumar = [&](double Inc) { s1.SetConcentracion(Variable, s1.GetConcentracion(Variable) + Inc); };

    if (vin > 0) {
        if (vmz < vm) {
            // Without an inflow rate the zone never fills: infinity avoids a division by zero and
            // selects the branch for the whole sub-step.
            const double tf = qi > 0 ? (vm - vmz) / qi : std::numeric_limits<double>::infinity();
            Reaccionar(s1, Dt);
            if (tf >= Dt) {
                sumar(M(vmz, cmz, cin, qi, Dt));
                vmz += (qi - qo) * Dt;
            } else {
                const double inc1 = M(vmz, cmz, cin, qi, tf);
                const double vmz1 = vmz + (qi - qo) * tf;
                sumar(inc1 + M(vmz1, cmz + inc1, cin, qi, Dt - tf));
                s2.SetConcentracion(Variable, s1.GetConcentracion(Variable));
                vmz = vmz1;
                vsz = (qi - qo) * (Dt - tf);
            }
        } else if (qi > qo) {
            // The zone is full and inflow exceeds outflow, so vmz stays as it is and the surplus
            // goes to the second compartment.
            Reaccionar(s1, Dt);
            if (vsz > 0) Reaccionar(s2, Dt);
            sumar(M(vmz, cmz, cin, qi, Dt));
            vsz += (qi - qo) * Dt;
        } else if (vsz > 0) {
            // Time until the second compartment runs dry while it covers the outflow that the
            // inflow does not. With vsz = 30, qo = 8 and qi = 5 it is 10; a Dt of 4 is shorter, so
            // vsz falls by 12 to 18.
            const double te = vsz / (qo - qi);
            if (te >= Dt) {
                Reaccionar(s2, Dt);
                Reaccionar(s1, Dt);
                // The zone receives both the inflow and the water drawn from the second
                // compartment, together qo, which keeps its volume constant.
                sumar(M(vmz, cmz, cin, qi, Dt) + M(vmz, cmz, csz, qo - qi, Dt));
                vsz += (qi - qo) * Dt;
            } else {
                Reaccionar(s1, te);
                sumar(M(vmz, cmz, cin, qi, te) + M(vmz, cmz, csz, qo - qi, te));
                Reaccionar(s1, Dt - te);
                vmz -= qo * (Dt - te);
                vsz = 0;
            }
        } else {
            Reaccionar(s1, Dt);
            sumar(M(vmz, cmz, cin, qi, Dt));
            vmz += (qi - qo) * Dt;
        }
    } else if (qo > 0 && vsz > 0) {
        // With no inflow the second compartment supplies the whole outflow first. For vsz = 12, qo
        // = 6 and Dt = 5 it lasts 2, and the remaining 3 take 18 from the zone.
        const double te = vsz / qo;
        if (te >= Dt) {
            Reaccionar(s2, Dt);
            Reaccionar(s1, Dt);
            // Reads s2 after its reaction, so the order of these calls matters.
            sumar(M(vmz, cmz, s2.GetConcentracion(Variable), qo, Dt));
            vsz -= qo * Dt;
        } else {
            Reaccionar(s2, te);
            Reaccionar(s1, te);
            sumar(M(vmz, cin, csz, qo, te));
            Reaccionar(s1, Dt - te);
            vmz -= qo * (Dt - te);
            vsz = 0;
        }
    } else {
        Reaccionar(s1, Dt);
        if (qo > 0)
            vmz -= qo * Dt;
        else if (vsz > 0)
            Reaccionar(s2, Dt);
    }
    s1.SetVolumen(vmz);
    s2.SetVolumen(vsz);
    volumen_ = vmz + vsz;
    // The mixing zone alone sets the concentration the union shows.
    SetVariable(Variable, s1.GetConcentracion(Variable));
}
