/*
 * Keeps a pipe's segments in flow order and knows which end union is upstream. Orientar sets flow
 * and direction for a step, and the segment methods then work from the downstream end. Segments
 * are held by pointer and not freed here.
 */
#include "logica/calculoHidraulico/TuboCalAgua.h"

#include <algorithm>

#include "logica/calculoHidraulico/Segmento.h"
#include "logica/calculoHidraulico/UnionCalAgua.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/NalvoError.h"

// The volume is read once, so later changes to the network pipe do not reach volumen_.
TTuboCalAgua::TTuboCalAgua(TTubo& Tubo, TUnionCalAgua& Ini, TUnionCalAgua& Fin)
    : TItem(Tubo.GetID()),
      tubo_(Tubo),
      ini_(Ini),
      fin_(Fin),
      aguasArriba_(&Ini),
      aguasAbajo_(&Fin),
      volumen_(Tubo.GetValor("VOLUMEN")) {}

void TTuboCalAgua::VerificarPosicion(int Pos) const {
    // Tested before calling Verificar so that the message text is built only on failure.
    if (Pos < 1 || Pos > GetNumSegmentos()) Verificar(false,
              "[TTuboCalAgua] Posicion de segmento fuera de rango: " + std::to_string(Pos));
}

TSegmento* TTuboCalAgua::GetSegmento(int Pos) const {
    VerificarPosicion(Pos);
    return segmentos_[primero_ + Pos - 1];
}

TSegmento* TTuboCalAgua::QuitarSegmento(int Pos) {
    VerificarPosicion(Pos);
    TSegmento* s = segmentos_[primero_ + Pos - 1];
    if (Pos > 1) {
        // Removing the downstream segment usually just advances primero_, without moving the
        // others. With four slots, the first removal leaves primero_ at 1; the second makes it 2,
        // half the vector, and both slots are erased.
        segmentos_.erase(segmentos_.begin() + (primero_ + Pos - 1));
    } else if (++primero_ * 2 >= segmentos_.size()) {
        segmentos_.erase(segmentos_.begin(), segmentos_.begin() + primero_);
        primero_ = 0;
    }
    return s;
}

void TTuboCalAgua::AnticiparTren() const {
    if (GetNumSegmentos() == 0) return;
    __builtin_prefetch(segmentos_.data() + primero_);
    __builtin_prefetch(&segmentos_.back());
}

void TTuboCalAgua::AnticiparSegmentos() const {
    for (const TSegmento* s : GetSegmentos()) s->Anticipar();
}

void TTuboCalAgua::AnticiparExtremos() const {
    aguasArriba_->Anticipar();
    aguasAbajo_->Anticipar();
    if (GetNumSegmentos() == 0) return;
    segmentos_[primero_]->Anticipar();
    segmentos_.back()->Anticipar();
}

double TTuboCalAgua::GetValor(const std::string& Variable) const {
    if (Variable == "CAUDAL") return caudal_;
    if (Variable == "VOLUMEN") return volumen_;
    return tubo_.GetValor(Variable);
}

const std::string& TTuboCalAgua::GetIDNodoInicial() const { return aguasArriba_->GetID(); }
const std::string& TTuboCalAgua::GetIDNodoFinal() const { return aguasAbajo_->GetID(); }

void TTuboCalAgua::Orientar(int Paso) {
    caudal_ = tubo_.GetValorEnPaso("CAUDAL", Paso);
    // Zero flow counts as reverse, which puts fin_ upstream.
    const bool directo = caudal_ > 0;
    const bool antesDirecto = aguasArriba_ == &ini_;
    aguasArriba_ = directo ? &ini_ : &fin_;
    aguasAbajo_ = directo ? &fin_ : &ini_;
    // The first orientation leaves the order of the train alone. Later reversals start at
    // primero_, so slots already taken out do not return to the train.
    if (orientado_ && directo != antesDirecto && GetNumSegmentos() > 1)
        std::reverse(segmentos_.begin() + primero_, segmentos_.end());
    orientado_ = true;
}
