/*
 * Stores item references beside a short key cut from each ID, and places or finds items by
 * comparing keys first. BuscarBinario, ContieneOrdenado and AddOrdenado need items already in ID
 * order, which the caller must ensure, by Ordenar or by adding only through AddOrdenado;
 * BuscarLineal works in any order through indice_. Changes to items_ are passed on to indice_, or
 * make it forget what it holds.
 */
#include "logica/utilidades/ListaOrdenada.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/NalvoError.h"

TListaOrdenada::TClave::TClave(const std::string& ID)
    : Prefijo(0), Largo(static_cast<uint8_t>(std::min(ID.size(), sizeof(Prefijo) + 1))) {
    // The first byte goes highest, missing bytes count as 0.
    std::memcpy(&Prefijo, ID.data(), std::min(ID.size(), sizeof(Prefijo)));
    // Makes integer order equal byte order: "AB" gives 0x4142000000000000. Unswapped, the last
    // byte would weigh most.
    if constexpr (std::endian::native == std::endian::little) Prefijo = __builtin_bswap64(Prefijo);
}

// "A" and "A" plus a zero byte share a prefix, so lengths 1 and 2 decide; an 8-byte ID goes before
// a longer one with the same start (8 < 9). Only two lengths of 9 need the full IDs.
int TListaOrdenada::TClave::Comparar(const std::string& ID, const TClave& Otra, const TItem& DeOtra) const {
    if (Prefijo != Otra.Prefijo) return Prefijo < Otra.Prefijo ? -1 : 1;
    // Equal first bytes: an ID that ends there goes before any other.
    if (Largo <= sizeof(Prefijo) || Otra.Largo <= sizeof(Prefijo))
        return Largo == Otra.Largo ? 0 : (Largo < Otra.Largo ? -1 : 1);
    return TItem::CompararID(ID, DeOtra.GetID());
}

bool TListaOrdenada::DespuesDelUltimo(const std::string& ID, const TClave& Clave) const {
    return Count() > 0 && CompararCon(ID, Clave, Count() - 1) > 0;
}

int TListaOrdenada::CompararCon(const std::string& ID, const TClave& Clave, int I) const {
    const TEntrada& e = items_.En(I);
    return Clave.Comparar(ID, e.Clave, *e.Item);
}

TListaOrdenada TListaOrdenada::CreateCopia(const TListaOrdenada& Otra) {
    std::vector<TEntrada> copias = Otra.items_.Todos();
    // The copied keys are kept, which relies on Clone giving an item with the same ID.
    for (TEntrada& entrada : copias) entrada.Item = entrada.Item->Clone();
    TListaOrdenada copia;
    copia.Asignar(std::move(copias));
    return copia;
}

TListaOrdenada TListaOrdenada::CreateCopiaReferencias(const TListaOrdenada& Otra) {
    TListaOrdenada copia;
    copia.items_ = Otra.items_;
    return copia;
}

TItem* TListaOrdenada::Get(int Index) const {
    if (Index < 0 || Index >= Count()) throw NalvoError(MensajeIndiceLista(Index));
    return items_.En(Index).Item;
}

void TListaOrdenada::Add(TItem* Item) {
    items_.Agregar(Entrada(Item));
    indice_.Agregado(Item->GetID(), Count() - 1);
}

void TListaOrdenada::InsertAt(TItem* Item, int Index) {
    if (Index >= Count()) return Add(Item);
    items_.Insertar(std::max(Index, 0), Entrada(Item));
    indice_.Olvidar();
}

void TListaOrdenada::Clear() {
    items_.Clear();
    indice_.Vaciar();
}

void TListaOrdenada::Asignar(std::vector<TEntrada> Entradas) {
    items_.Asignar(std::move(Entradas));
    indice_.Olvidar();
}

int TListaOrdenada::AddOrdenado(TItem* Item) {
    const int lugar = GetPosicionInsercion(Item->GetID());
    InsertAt(Item, lugar);
    return lugar;
}

TItem* TListaOrdenada::Extraer(int Index) {
    // Get checks the index before indice_ is touched.
    indice_.Quitado(Get(Index)->GetID(), Index, Index == Count() - 1);
    return items_.Extraer(Index).Item;
}

int TListaOrdenada::BuscarBinario(const std::string& ID) const {
    const TClave clave(ID);
    return items_.Buscar([&](const TEntrada& e) { return clave.Comparar(ID, e.Clave, *e.Item); });
}

bool TListaOrdenada::ContieneOrdenado(const std::string& ID) const {
    if (DespuesDelUltimo(ID, TClave(ID))) return false;
    return BuscarBinario(ID) >= 0;
}

int TListaOrdenada::BuscarLineal(const std::string& ID) const {
    return indice_.Primera(ID, Count(), [this](int i) -> const std::string& { return items_.En(i).Item->GetID(); });
}

int TListaOrdenada::IndiceDe(const TItem* Item) const {
    return items_.Primera([Item](const TEntrada& e) { return e.Item == Item; });
}

int TListaOrdenada::GetPosicionInsercion(const std::string& ID) const {
    const TClave clave(ID);
    if (DespuesDelUltimo(ID, clave)) return Count();
    // Duplicates are accepted. Among "A", "C", "E", a "D" gives 2; another "C" meets index 1 and
    // goes before the old one, while another "E" finds no match in the middle and ends at 3, after
    // the old one.
    return PosicionInsercion(Count(), [&](int i) { return CompararCon(ID, clave, i); });
}

void TListaOrdenada::Ordenar() {
    std::vector<TEntrada> todas = items_.Todos();
    // Stable, so items with equal IDs keep their order.
    std::stable_sort(todas.begin(), todas.end(),
                     [](const TEntrada& a, const TEntrada& b) {
                         return a.Clave.Comparar(a.Item->GetID(), b.Clave, *b.Item) < 0;
                     });
    Asignar(std::move(todas));
}
