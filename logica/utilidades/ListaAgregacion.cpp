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
    return items_[static_cast<size_t>(Pos - 1)];
}

TItem* TListaAgregacion::En(int Pos) const {
    if (Pos < 1 || Pos > Count()) throw NalvoError(MensajeIndiceLista(Pos - 1));
    return items_[static_cast<size_t>(Pos - 1)];
}

int TListaAgregacion::IndexOfID(const std::string& ID) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)]->GetID() == ID) return i + 1;
    return -1;
}

void TListaAgregacion::InsertAt(TItem* Item, int Pos) {
    if (Pos < 1) Pos = 1;
    if (Pos > Count()) items_.push_back(Item);
    else items_.insert(items_.begin() + (Pos - 1), Item);
}

TItem* TListaAgregacion::Extraer(int Pos) {
    TItem* item = En(Pos);
    items_.erase(items_.begin() + (Pos - 1));
    return item;
}
