/*
 * Runs one cursor list in two modes chosen by ordenada_: off, items stay as added and lookups use
 * the ID index; on, an added item goes to its place by ID and lookups are binary. cursor_ is a
 * 0-based index from -1 to Count(), while MoveTo and GetPosicion speak in 1-based positions.
 * Removals step the cursor back one, and Clear and Remove leave the items alive.
 */
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

#include "logica/utilidades/NalvoError.h"

const TListaOrdenadaAdaptador& TListaOrdenadaAdaptador::Verificada(const TListaGenerica& Lista) {
    const auto* lista = dynamic_cast<const TListaOrdenadaAdaptador*>(&Lista);
    if (lista == nullptr)
        throw NalvoError("TListaOrdenadaAdaptador.Copia: Lista1 No es TListaOrdenadaAdaptador");
    return *lista;
}

std::unique_ptr<TListaOrdenadaAdaptador> TListaOrdenadaAdaptador::Copia(TListaGenerica& Lista) {
    auto copia = CopiaReferencias(Lista);
    // Replaces the shared references with clones; the source keeps its own items.
    copia->items_ = TListaOrdenada::CreateCopia(copia->items_);
    return copia;
}

std::unique_ptr<TListaOrdenadaAdaptador> TListaOrdenadaAdaptador::CopiaReferencias(TListaGenerica& Lista) {
    const auto& origen = Verificada(Lista);
    auto copia = std::make_unique<TListaOrdenadaAdaptador>();
    copia->items_ = TListaOrdenada::CreateCopiaReferencias(origen.items_);
    // The copy is left with sorting off, so Add appends until SetOrdenada(true). Cursor 0 in an
    // empty copy still counts as Eof, as 0 >= Count().
    copia->cursor_ = 0;
    return copia;
}

void TListaOrdenadaAdaptador::SetOrdenada(bool Ordenada) {
    // An already sorted list is not sorted again, as Add and Insert keep the order.
    if (!ordenada_ && Ordenada) Ordenar();
    if (!Ordenada) items_.OlvidarIDs();
    ordenada_ = Ordenada;
}

void TListaOrdenadaAdaptador::Ordenar() {
    items_.Ordenar();
    ordenada_ = true;
}

void TListaOrdenadaAdaptador::Add(TItem* Item) {
    if (ordenada_) items_.AddOrdenado(Item);
    else items_.Add(Item);
    // One step wherever the item landed: in sorted "A", "C" with the cursor on "C" (1), adding "B"
    // at 1 puts the cursor at 2, still on "C".
    ++cursor_;
    Item->SetNumeroSecuencia(IncrementarContador());
}

TItem* TListaOrdenadaAdaptador::Extraer() {
    if (Eof()) return nullptr;
    TItem* item = items_.Extraer(cursor_);
    --cursor_;
    return item;
}

// Extraer gives nullptr without a current item, and deleting that does nothing.
void TListaOrdenadaAdaptador::Delete() { delete Extraer(); }

void TListaOrdenadaAdaptador::DeleteAt(int Pos) {
    MoveTo(Pos);
    Delete();
}

void TListaOrdenadaAdaptador::Remove() { Extraer(); }

void TListaOrdenadaAdaptador::RemoveAt(int Pos) {
    MoveTo(Pos);
    Remove();
}

TItem* TListaOrdenadaAdaptador::MoveTo(int Pos) {
    if (Pos < 1 || Pos > Count())
        throw NalvoError("[TListaOrdenadaAdaptador.MoveTo]: Index(" + std::to_string(Pos) +
                         ") Fuera del rango.");
    cursor_ = Pos - 1;
    return items_.Get(cursor_);
}

TItem* TListaOrdenadaAdaptador::GetActual() const { return items_.Get(cursor_); }

int TListaOrdenadaAdaptador::Buscar(const std::string& ID) const {
    return ordenada_ ? items_.BuscarBinario(ID) : items_.BuscarLineal(ID);
}

bool TListaOrdenadaAdaptador::Existe(const std::string& ID) const {
    return ordenada_ ? items_.ContieneOrdenado(ID) : items_.BuscarLineal(ID) >= 0;
}

TItem* TListaOrdenadaAdaptador::Find(const std::string& ID) {
    TItem* item = Localizar(ID);
    if (!item) throw NalvoError("No se encontró el Item con ID = " + ID);
    return item;
}

TItem* TListaOrdenadaAdaptador::Localizar(const std::string& ID) {
    const int i = Buscar(ID);
    if (i < 0) return nullptr;
    cursor_ = i;
    return items_.Get(i);
}

// An absent object gives -1, so MoveTo(0) throws the range error.
TItem* TListaOrdenadaAdaptador::FindObjeto(TItem* Item) { return MoveTo(items_.IndiceDe(Item) + 1); }

void TListaOrdenadaAdaptador::Insert(TItem* Item) {
    if (ordenada_) {
        // No sequence number is stamped here, unlike in Add.
        items_.AddOrdenado(Item);
        return;
    }
    // In front of the current item, which stays current; appended without one.
    if (Eof()) {
        items_.Add(Item);
    } else {
        items_.InsertAt(Item, cursor_);
        ++cursor_;
    }
}

int TListaOrdenadaAdaptador::GetPosicionID(const std::string& ID) const {
    const int i = Buscar(ID);
    return i < 0 ? -1 : i + 1;
}

void TListaOrdenadaAdaptador::First() {
    if (Count() > 0) cursor_ = 0;
}

bool TListaOrdenadaAdaptador::Next() {
    const bool fin = Eof();
    // Moves from -1 as well, so Next after removing index 0 reaches the item that followed it,
    // though it returns true.
    if (cursor_ < Count()) ++cursor_;
    return fin;
}

bool TListaOrdenadaAdaptador::Prior() {
    const bool inicio = Bof();
    if (cursor_ >= 0) --cursor_;
    return inicio;
}

void TListaOrdenadaAdaptador::Clear() {
    items_.Clear();
    // The add counter is not reset, so later sequence numbers go on from the old ones.
    cursor_ = -1;
}

TListaOrdenadaFabrica* TListaOrdenadaFabrica::GetInstance() {
    static TListaOrdenadaFabrica instancia;
    return &instancia;
}

std::unique_ptr<TListaGenerica> TListaOrdenadaFabrica::CrearLista() const {
    return std::make_unique<TListaOrdenadaAdaptador>();
}

std::unique_ptr<TListaGenerica> TListaOrdenadaFabrica::CrearCopia(TListaGenerica& Lista) const {
    return TListaOrdenadaAdaptador::Copia(Lista);
}

std::unique_ptr<TListaGenerica> TListaOrdenadaFabrica::CrearCopiaReferencias(TListaGenerica& Lista) const {
    return TListaOrdenadaAdaptador::CopiaReferencias(Lista);
}
