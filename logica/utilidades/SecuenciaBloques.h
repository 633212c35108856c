#pragma once
// Ordered sequence of item references kept in blocks of a few hundred: inserting or taking out
// at any place moves one block and the table of block starts, and a position is found by a
// binary search over that table (a walk from one position to the next finds its block at once).
#include <cstddef>
#include <vector>

class TItem;

class TSecuenciaBloques {
public:
    int Count() const { return n_; }
    // Item at the 0-based place I, 0 <= I < Count().
    TItem* En(int I) const;
    // Puts Item before the 0-based place I, 0 <= I <= Count().
    void Insertar(int I, TItem* Item);
    void Agregar(TItem* Item) { Insertar(n_, Item); }
    // Takes the item at place I out and returns it.
    TItem* Extraer(int I);
    void Clear();
    // Every item in order, and the sequence made anew from a list.
    std::vector<TItem*> Todos() const;
    void Asignar(const std::vector<TItem*>& Items);
    // 0-based place of that very object, or -1.
    int IndiceDe(const TItem* Item) const;

private:
    static constexpr size_t kTamanoBloque = 256;

    // Block holding place I (I < Count(), or I == Count() for the end) and its start.
    size_t Bloque(int I) const;
    void MoverInicios(size_t Desde, int Cambio);
    void Partir(size_t B);

    std::vector<std::vector<TItem*>> bloques_;
    std::vector<int> inicios_;
    int n_ = 0;
    mutable size_t ultimo_ = 0;
};
