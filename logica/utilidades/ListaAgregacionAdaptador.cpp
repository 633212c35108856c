/*
 * Puts a cursor over the insertion-order store and turns list calls into positions. Walks start
 * with First, since Eof also holds at -1 and 0, and run until Next has moved past the last item.
 * Taking an item out leaves the cursor on the one before it. Only Delete and DeleteAt destroy an
 * item; the factory at the end hands out lists of this kind.
 */
#include "logica/utilidades/ListaAgregacionAdaptador.h"

#include "logica/utilidades/NalvoError.h"

template <class Copiar>
std::unique_ptr<TListaAgregacionAdaptador> TListaAgregacionAdaptador::CopiaCon(TListaGenerica& Lista,
                                                                               Copiar copiar) {
    auto* origen = dynamic_cast<TListaAgregacionAdaptador*>(&Lista);
    if (origen == nullptr)
        throw NalvoError("TListaAgregacionAdaptador.Copia: Lista1 No es TListaAgregacionAdaptador");
    auto copia = std::make_unique<TListaAgregacionAdaptador>();
    // MoveTo also moves the source's cursor; the copy's goes from -1 to 1 and then one step per
    // Add, so 3 items leave both at 3.
    for (int pos = 1; pos <= origen->Count(); ++pos) copia->Add(copiar(origen->MoveTo(pos)));
    return copia;
}

std::unique_ptr<TListaAgregacionAdaptador> TListaAgregacionAdaptador::Copia(TListaGenerica& Lista) {
    return CopiaCon(Lista, [](TItem* item) { return item->Clone(); });
}

std::unique_ptr<TListaAgregacionAdaptador> TListaAgregacionAdaptador::CopiaReferencias(TListaGenerica& Lista) {
    return CopiaCon(Lista, [](TItem* item) { return item; });
}

void TListaAgregacionAdaptador::Add(TItem* Item) {
    items_.Add(Item);
    const int cursor = items_.GetCursor();
    items_.SetCursor(cursor == -1 ? 1 : cursor + 1);
}

void TListaAgregacionAdaptador::Delete() {
    const int cursor = items_.GetCursor();
    // Throws for a cursor at -1, 0 or past the end, before anything is taken out.
    items_.MoveTo(cursor);
    delete items_.Extraer(cursor);
    items_.SetCursor(cursor - 1);
}

void TListaAgregacionAdaptador::DeleteAt(int Pos) {
    MoveTo(Pos);
    Delete();
}

void TListaAgregacionAdaptador::Remove() {
    const int cursor = items_.GetCursor();
    if (cursor <= 0) throw NalvoError("No se puede eliminar un elemento fuera de los limites de la Lista.");
    items_.Extraer(cursor);
    items_.SetCursor(cursor - 1);
}

void TListaAgregacionAdaptador::RemoveAt(int Pos) {
    MoveTo(Pos);
    Remove();
}

TItem* TListaAgregacionAdaptador::GetActual() const {
    if (items_.GetCursor() == -1) throw NalvoError("No hay elementos en la Lista");
    // Cursor 0 passes the check above and fails here with index -1.
    return items_.En(items_.GetCursor());
}

TItem* TListaAgregacionAdaptador::Find(const std::string& ID) {
    const int pos = items_.IndexOfID(ID);
    // Thrown before MoveTo, so a failed search keeps the cursor.
    if (pos < 0) throw NalvoError("El Item con ID = " + ID + " NO está en la Lista");
    return items_.MoveTo(pos);
}

void TListaAgregacionAdaptador::Insert(TItem* Item) {
    // In front of the current item, which stays current; at the front when the cursor stands
    // before the first item, at the end when it stands past the last.
    const int cursor = items_.GetCursor();
    items_.InsertAt(Item, cursor);
    // InsertAt has already raised Count(). With 3 items and cursor 2, the new item takes position
    // 2 and the cursor follows the old one to 3; with cursor 4 the item is appended at 4, 4 < 4
    // fails, and the cursor is now on the new item.
    if (cursor >= 1 && cursor < Count()) items_.SetCursor(cursor + 1);
}

void TListaAgregacionAdaptador::First() {
    if (Count() > 0) items_.SetCursor(1);
}

bool TListaAgregacionAdaptador::Eof() const {
    const int cursor = items_.GetCursor();
    return cursor <= 0 || Count() == 0 || cursor > Count();
}

bool TListaAgregacionAdaptador::Next() {
    const bool fin = Eof();
    if (!fin) items_.SetCursor(items_.GetCursor() + 1);
    return fin;
}

bool TListaAgregacionAdaptador::Bof() const { return items_.GetCursor() <= 0 || Count() == 0; }

bool TListaAgregacionAdaptador::Prior() {
    const bool inicio = Bof();
    if (!inicio) items_.SetCursor(items_.GetCursor() - 1);
    return inicio;
}

void TListaAgregacionAdaptador::Clear() {
    items_.Clear();
    items_.SetCursor(0);
}

TListaAgregacionFabrica* TListaAgregacionFabrica::GetInstance() {
    // Built at the first call and kept by the function; callers must not delete the pointer.
    static TListaAgregacionFabrica instancia;
    return &instancia;
}

std::unique_ptr<TListaGenerica> TListaAgregacionFabrica::CrearLista() const {
    return std::make_unique<TListaAgregacionAdaptador>();
}

std::unique_ptr<TListaGenerica> TListaAgregacionFabrica::CrearCopia(TListaGenerica& Lista) const {
    return TListaAgregacionAdaptador::Copia(Lista);
}

std::unique_ptr<TListaGenerica> TListaAgregacionFabrica::CrearCopiaReferencias(TListaGenerica& Lista) const {
    return TListaAgregacionAdaptador::CopiaReferencias(Lista);
}
