/*
 * Stores a sequence of item pointers in blocks, with inicios_[b] holding the 0-based position of
 * the first item of block b. Bloque turns a position into a block, and En, Insertar and Extraer
 * then index inside it. The last two also shift the starts of all later blocks by one. ultimo_
 * remembers the block found last, which spares a walk in order the binary search. Items are stored
 * as bare pointers and are not deleted here.
 */
#include "logica/utilidades/SecuenciaBloques.h"

#include <algorithm>

size_t TSecuenciaBloques::Bloque(int I) const {
    const auto dentro = [&](size_t b) {
        return I >= inicios_[b] && I - inicios_[b] < static_cast<int>(bloques_[b].size());
    };
    // ultimo_ may be out of date after a change, so it is checked against the block count and the
    // block's range before use.
    if (ultimo_ < bloques_.size() && dentro(ultimo_)) return ultimo_;
    if (ultimo_ + 1 < bloques_.size() && dentro(ultimo_ + 1)) return ultimo_ = ultimo_ + 1;
    // The end position, used when appending, lies inside no block and goes to the last one.
    if (I >= n_) return ultimo_ = bloques_.size() - 1;
    // upper_bound finds the first block that starts after I, and the one before it holds I: with
    // starts 0, 256, 512 and I = 300 it gives 2, so block 1.
    const auto it = std::upper_bound(inicios_.begin(), inicios_.end(), I);
    return ultimo_ = static_cast<size_t>(it - inicios_.begin()) - 1;
}

TItem* TSecuenciaBloques::En(int I) const {
    const size_t b = Bloque(I);
    return bloques_[b][static_cast<size_t>(I - inicios_[b])];
}

void TSecuenciaBloques::MoverInicios(size_t Desde, int Cambio) {
    for (size_t b = Desde; b < inicios_.size(); ++b) inicios_[b] += Cambio;
}

void TSecuenciaBloques::Partir(size_t B) {
    std::vector<TItem*>& bloque = bloques_[B];
    const auto mitad = bloque.begin() + static_cast<std::ptrdiff_t>(bloque.size() / 2);
    std::vector<TItem*> segunda(mitad, bloque.end());
    bloque.erase(mitad, bloque.end());
    // Computed before the insertion below, which can move the blocks in memory and leave the
    // reference bloque dangling.
    const int inicio = inicios_[B] + static_cast<int>(bloque.size());
    bloques_.insert(bloques_.begin() + static_cast<std::ptrdiff_t>(B + 1), std::move(segunda));
    inicios_.insert(inicios_.begin() + static_cast<std::ptrdiff_t>(B + 1), inicio);
}

void TSecuenciaBloques::Insertar(int I, TItem* Item) {
    if (bloques_.empty()) {
        bloques_.emplace_back();
        inicios_.push_back(0);
    }
    const size_t b = Bloque(I);
    std::vector<TItem*>& bloque = bloques_[b];
    bloque.insert(bloque.begin() + (I - inicios_[b]), Item);
    ++n_;
    // Must come before Partir: the start that Partir adds already counts the new item, and
    // shifting it afterwards would count the item twice.
    MoverInicios(b + 1, +1);
    if (bloque.size() >= 2 * kTamanoBloque) Partir(b);
}

TItem* TSecuenciaBloques::Extraer(int I) {
    const size_t b = Bloque(I);
    std::vector<TItem*>& bloque = bloques_[b];
    const auto lugar = bloque.begin() + (I - inicios_[b]);
    TItem* item = *lugar;
    bloque.erase(lugar);
    --n_;
    MoverInicios(b + 1, -1);
    // An emptied block is dropped unless it is the only one, so a sequence that has had items
    // keeps a block to insert into until Clear.
    if (bloque.empty() && bloques_.size() > 1) {
        bloques_.erase(bloques_.begin() + static_cast<std::ptrdiff_t>(b));
        inicios_.erase(inicios_.begin() + static_cast<std::ptrdiff_t>(b));
        ultimo_ = 0;
    }
    return item;
}

void TSecuenciaBloques::Clear() {
    bloques_.clear();
    inicios_.clear();
    n_ = 0;
    ultimo_ = 0;
}

std::vector<TItem*> TSecuenciaBloques::Todos() const {
    std::vector<TItem*> todos;
    todos.reserve(static_cast<size_t>(n_));
    for (const auto& bloque : bloques_) todos.insert(todos.end(), bloque.begin(), bloque.end());
    return todos;
}

void TSecuenciaBloques::Asignar(const std::vector<TItem*>& Items) {
    Clear();
    for (size_t i = 0; i < Items.size(); i += kTamanoBloque) {
        const size_t fin = std::min(Items.size(), i + kTamanoBloque);
        bloques_.emplace_back(Items.begin() + static_cast<std::ptrdiff_t>(i),
                              Items.begin() + static_cast<std::ptrdiff_t>(fin));
        inicios_.push_back(static_cast<int>(i));
    }
    n_ = static_cast<int>(Items.size());
}

int TSecuenciaBloques::IndiceDe(const TItem* Item) const {
    for (size_t b = 0; b < bloques_.size(); ++b) {
        const auto it = std::find(bloques_[b].begin(), bloques_[b].end(), Item);
        if (it != bloques_[b].end()) return inicios_[b] + static_cast<int>(it - bloques_[b].begin());
    }
    return -1;
}
