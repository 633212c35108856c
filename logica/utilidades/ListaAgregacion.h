#pragma once
// Store of the insertion-order list: a sequence of item references and a 1-based cursor
// (-1: no current item; 0: before the first item). Lookups by ID go through an index of first
// positions, made at the first lookup (a list only walked never hashes its IDs), kept while
// items are appended and made again after a change in the middle.
#include <string>
#include <vector>

#include "logica/utilidades/IndiceIDs.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/SecuenciaBloques.h"

class TListaAgregacion {
public:
    int Count() const { return items_.Count(); }
    int GetCursor() const { return cursor_; }
    void SetCursor(int Cursor) { cursor_ = Cursor; }

    // Cursor to Pos (1..Count) and its item; other positions fail with the list's messages.
    TItem* MoveTo(int Pos);
    // MoveTo(Pos), then the item at the cursor.
    TItem* GetItem(int Pos) { return MoveTo(Pos); }
    // Item at 1-based Pos without moving the cursor; outside fails with the index error.
    TItem* En(int Pos) const;
    // 1-based position of the first item with that ID, or -1.
    int IndexOfID(const std::string& ID) const;

    void Add(TItem* Item);
    // Inserts before the 1-based Pos, or appends when Pos is past the end.
    void InsertAt(TItem* Item, int Pos);
    // Takes the item at 1-based Pos out without destroying it.
    TItem* Extraer(int Pos);
    void Clear();

private:
    TSecuenciaBloques<TItem*> items_;
    int cursor_ = -1;
    TIndiceIDs indice_;
};
