/*
 * Keeps items in insertion order behind 1-based positions, converting them to the 0-based ones of
 * the sequence. Changes to items_ are reported to indice_, which answers the lookups by ID, so the
 * two must be changed together. The items themselves are never destroyed here.
 */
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
    // Reached only after both checks, so a refused position leaves the cursor alone.
    cursor_ = Pos;
    return items_.En(Pos - 1);
}

TItem* TListaAgregacion::En(int Pos) const {
    if (Pos < 1 || Pos > Count()) throw NalvoError(MensajeIndiceLista(Pos - 1));
    return items_.En(Pos - 1);
}

int TListaAgregacion::IndexOfID(const std::string& ID) const {
    const int i = indice_.Primera(ID, Count(), [this](int k) -> const std::string& { return items_.En(k)->GetID(); });
    return i < 0 ? -1 : i + 1;
}

void TListaAgregacion::Add(TItem* Item) {
    items_.Agregar(Item);
    indice_.Agregado(Item->GetID(), Count() - 1);
}

void TListaAgregacion::InsertAt(TItem* Item, int Pos) {
    if (Pos < 1) Pos = 1;
    if (Pos > Count()) {
        Add(Item);
        return;
    }
    items_.Insertar(Pos - 1, Item);
    indice_.Olvidar();
}

TItem* TListaAgregacion::Extraer(int Pos) {
    TItem* item = En(Pos);
    // Done before the removal, while Count() still includes the item: with 3 items, Pos 3 is
    // reported as the last.
    indice_.Quitado(item->GetID(), Pos - 1, Pos == Count());
    return items_.Extraer(Pos - 1);
}

void TListaAgregacion::Clear() {
    items_.Clear();
    indice_.Vaciar();
}
