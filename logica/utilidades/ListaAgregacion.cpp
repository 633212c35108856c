#include "logica/utilidades/ListaAgregacion.h"

#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/NalvoError.h"

TItem* TListaAgregacion::MoveTo(int Pos) {
    if (Pos > Count())
        throw NalvoError("La posición " + std::to_string(Pos) +
                         " está por encima del lìmite superior de la Lista");
    if (Pos <= 0)
        throw NalvoError("La posición " + std::to_string(Pos) +
                         " está por debajo del lìmite inferior de la Lista");
    cursor_ = Pos;
    return items_.En(Pos - 1);
}

TItem* TListaAgregacion::En(int Pos) const {
    if (Pos < 1 || Pos > Count()) throw NalvoError(MensajeIndiceLista(Pos - 1));
    return items_.En(Pos - 1);
}

void TListaAgregacion::Indexar() const {
    primeras_.clear();
    for (int i = 0; i < Count(); ++i) primeras_.emplace(items_.En(i)->GetID(), i + 1);
    indexada_ = true;
}

int TListaAgregacion::IndexOfID(const std::string& ID) const {
    if (!indexada_) Indexar();
    const auto it = primeras_.find(ID);
    return it == primeras_.end() ? -1 : it->second;
}

void TListaAgregacion::Add(TItem* Item) {
    items_.Agregar(Item);
    if (indexada_) primeras_.emplace(Item->GetID(), Count());
}

void TListaAgregacion::InsertAt(TItem* Item, int Pos) {
    if (Pos < 1) Pos = 1;
    if (Pos > Count()) {
        Add(Item);
        return;
    }
    items_.Insertar(Pos - 1, Item);
    indexada_ = false;
}

TItem* TListaAgregacion::Extraer(int Pos) {
    TItem* item = En(Pos);
    if (Pos == Count() && indexada_) {
        const auto it = primeras_.find(item->GetID());
        if (it != primeras_.end() && it->second == Pos) primeras_.erase(it);
    } else {
        indexada_ = false;
    }
    return items_.Extraer(Pos - 1);
}

void TListaAgregacion::Clear() {
    items_.Clear();
    primeras_.clear();
    indexada_ = false;
}
