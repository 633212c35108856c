/*
 * Builds a graph of quality objects that mirrors a hydraulic network, and keeps the step counter
 * of the quality run. SetRed stores the network and Construir wraps its unions before its pipes,
 * because a quality pipe is created from the quality unions at its two ends. The graph owns these
 * wrappers and only refers to the network. OrientarTubos uses the step left by SetPaso, which is
 * separate from the clock's counter. The clock reads its interval and step count from
 * TControlDinamico and writes each new step back there.
 */
#include "logica/calculoHidraulico/GrafoCalidad.h"

#include <algorithm>
#include <unordered_map>

#include "logica/calculoHidraulico/Segmento.h"
#include "logica/calculoHidraulico/TanqueGenericoCalAgua.h"
#include "logica/calculoHidraulico/TuboCalAgua.h"
#include "logica/calculoHidraulico/UnionCalAgua.h"
#include "logica/control/ControlDinamico.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/NalvoError.h"

TGrafoCalidad& TGrafoCalidad::GetInstance() {
    static TGrafoCalidad instancia;
    return instancia;
}

TGrafoCalidad::~TGrafoCalidad() { Liberar(); }

// Emptying the vectors after the deletes lets Construir and the destructor share this call without
// a double delete.
void TGrafoCalidad::Liberar() {
    for (TTuboCalAgua* t : tubos_) delete t;
    for (TUnionCalAgua* u : uniones_) delete u;
    tubos_.clear();
    uniones_.clear();
}

void TGrafoCalidad::SetRed(TRed& Red) {
    red_ = &Red;
    Construir();
}

// Pointers taken earlier from GetTubos or GetUniones are dangling after this call. Without a
// network the graph stays empty.
void TGrafoCalidad::Construir() {
    Liberar();
    if (red_ == nullptr) return;
    auto porID = [](const TItem* a, const TItem* b) { return TItem::CompararPorID(*a, *b) < 0; };
    // Finds the wrapper of a pipe's end by the address of the network union; at() below throws if
    // an end is not in the network's list.
    std::unordered_map<const TUnion*, TUnionCalAgua*> deUnion;
    TListaGenerica& uniones = red_->GetListaUniones();
    for (int i = 1; i <= uniones.Count(); ++i) {
        TItem* item = uniones.MoveTo(i);
        TUnionCalAgua* u;
        if (auto* n = dynamic_cast<TNodo*>(item))
            u = new TNodoCalAgua(*n);
        else if (auto* t = dynamic_cast<TTanque*>(item))
            u = new TTanqueGenericoCalAgua(*t, TPoolSegementos::GetInstance());
        else if (auto* e = dynamic_cast<TEmbalse*>(item))
            u = new TFuenteCalAgua(*e);
        else
            throw NalvoError("Tipo de Union no definida");
        uniones_.push_back(u);
        deUnion[static_cast<TUnion*>(item)] = u;
    }
    TListaGenerica& tubos = red_->GetListaTubos();
    for (int i = 1; i <= tubos.Count(); ++i) {
        auto* tubo = dynamic_cast<TTubo*>(tubos.MoveTo(i));
        Verificar(tubo != nullptr, "[TGrafoCalidad.Construir] Arco sin tubo");
        TUnionCalAgua* ini = deUnion.at(tubo->GetUnionIni());
        TUnionCalAgua* fin = deUnion.at(tubo->GetUnionFin());
        auto* t = new TTuboCalAgua(*tubo, *ini, *fin);
        tubos_.push_back(t);
        ini->AddTubo(t);
        fin->AddTubo(t);
    }
    // Sorting waits until the pipes are linked; it moves only pointers, so the links stay valid.
    std::sort(uniones_.begin(), uniones_.end(), porID);
    std::sort(tubos_.begin(), tubos_.end(), porID);
}

void TGrafoCalidad::OrientarTubos() {
    for (TTuboCalAgua* t : tubos_) t->Orientar(paso_);
}

// ---- Clock ------------------------------------------------------------------------------

TControlTiempoCalAgua& TControlTiempoCalAgua::GetInstance() {
    static TControlTiempoCalAgua instancia;
    return instancia;
}

double TControlTiempoCalAgua::GetIntervalo() const { return TControlDinamico::GetInstance().GetIntervalo(); }

int TControlTiempoCalAgua::GetNumPasos() const { return TControlDinamico::GetInstance().GetNumPasos(); }

void TControlTiempoCalAgua::Reiniciar() {
    paso_ = 0;
    TControlDinamico::GetInstance().SetPaso(0);
}

// With 24 steps the counter stops at 23, and further calls leave TControlDinamico untouched.
void TControlTiempoCalAgua::Avanzar() {
    if (paso_ < GetNumPasos() - 1) TControlDinamico::GetInstance().SetPaso(++paso_);
}
