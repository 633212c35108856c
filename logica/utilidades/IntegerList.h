#pragma once
// Growable arrays of 32-bit integers and of 64-bit reals, 0-based, with checked access.
#include <cstdint>
#include <string>
#include <vector>

#include "logica/utilidades/NalvoError.h"

template <class T>
class TListaNumerica {
public:
    void Add(T Valor) { valores_.push_back(Valor); }
    // Position I outside 0..Count-1 fails with "La posición I no existe".
    T Get(int I) const { return valores_[Indice(I)]; }
    int Count() const { return static_cast<int>(valores_.size()); }
    // Resizes to N entries (new ones 0).
    void SetCount(int N) { valores_.resize(N < 0 ? 0 : static_cast<size_t>(N)); }

protected:
    size_t Indice(int I) const {
        if (I < 0 || I >= Count()) throw NalvoError("La posición " + std::to_string(I) + " no existe");
        return static_cast<size_t>(I);
    }
    std::vector<T> valores_;
};

class TIntegerList : public TListaNumerica<int32_t> {
public:
    void SetValor(int I, int32_t Valor) { valores_[Indice(I)] = Valor; }
};

class TDoubleList : public TListaNumerica<double> {};
