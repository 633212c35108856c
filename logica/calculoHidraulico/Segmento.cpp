/*
 * Stores the quality values of water parcels and recycles the parcels through a pool. A parcel is
 * free while its owner text is empty: GetSegmento sets the owner, and LiberarSegmento clears it
 * and queues the parcel for reuse. The pool keeps ownership throughout, so callers hold plain
 * pointers that they must not delete.
 */
#include "logica/calculoHidraulico/Segmento.h"

#include <sys/mman.h>

#include <iterator>
#include <new>

#include "logica/utilidades/NalvoError.h"

int IndiceVariableCalidad(const std::string& Variable) {
    for (int i = 0; i < static_cast<int>(std::size(kVariablesCalidad)); ++i)
        if (Variable == kVariablesCalidad[i]) return i;
    return -1;
}

double& TSegmento::Valor(const std::string& Variable) {
    const int i = IndiceVariableCalidad(Variable);
    if (i < 0) throw NalvoError("Variable de Calidad no Definida: " + Variable);
    // Goes through the slot table because keywords and stored values are not one to one: positions
    // 1 and 3 both lead to slot 1, so writing either variable changes the other.
    return valores_[kRanuras[i]];
}

double TSegmento::GetConcentracion(const std::string& Variable) const {
    // The cast only shares the lookup; nothing is written through the reference.
    return const_cast<TSegmento*>(this)->Valor(Variable);
}

void TSegmento::SetConcentracion(const std::string& Variable, double Valor_) { Valor(Variable) = Valor_; }

void TSegmento::Limpiar() {
    volumen_ = 0;
    for (double& v : valores_) v = 0;
    tuboID_.clear();
}

template <class T>
T* TPoolSegementos::TAsignadorBloques<T>::allocate(std::size_t N) {
    // aligned_alloc needs a size that is a multiple of the alignment, so the request is rounded up
    // to whole 2 MB units; one byte over 2 MB takes 4 MB.
    const std::size_t bytes = (N * sizeof(T) + kBytesBloque - 1) / kBytesBloque * kBytesBloque;
    void* p = std::aligned_alloc(kBytesBloque, bytes);
    if (p == nullptr) throw std::bad_alloc();
    ::madvise(p, bytes, MADV_HUGEPAGE);  // only advice: without huge pages the block works the same
    return static_cast<T*>(p);
}

TPoolSegementos& TPoolSegementos::GetInstance() {
    static TPoolSegementos instancia;
    return instancia;
}

TSegmento* TPoolSegementos::GetSegmento(const std::string& TuboID) {
    TSegmento* s;
    if (libres_.empty()) {
        // The count reaches a multiple of kBloque exactly when the last block is full. When
        // bloques_ itself grows, the inner vectors are moved with their storage, so pointers
        // already handed out stay valid.
        if (numSegmentos_ % kBloque == 0) bloques_.emplace_back().reserve(kBloque);
        s = &bloques_.back().emplace_back(std::to_string(++numSegmentos_));
    } else {
        s = libres_.front();
        // A segment released twice sits in the list twice; the first taking gives it an owner and
        // the second is caught here.
        if (!s->EstaLibre())
            throw NalvoError("Segmento liberado incorrectamente con ID: " + s->GetID() + " y con TuboID: " +
                             s->GetTuboID());
        libres_.pop_front();
        // The free list is taken in order: the segment taken a few calls later is fetched now.
        if (libres_.size() > kAdelanto) libres_[kAdelanto]->Anticipar();
    }
    s->SetTuboID(TuboID);
    return s;
}

void TPoolSegementos::LiberarSegmento(TSegmento* Segmento) {
    Segmento->Limpiar();
    libres_.push_back(Segmento);
}

void TPoolSegementos::RecogerSegmentos() {
    // Emptied first so that already free segments are not listed twice. Segments still in use are
    // taken back too, so pointers kept from before must no longer be used. The new list follows
    // creation order.
    libres_.clear();
    for (auto& bloque : bloques_)
        for (TSegmento& s : bloque) {
            s.Limpiar();
            libres_.push_back(&s);
        }
}
