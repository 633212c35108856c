#pragma once
// A small list of integers with 1-based positions (position 0 is never used).
#include <vector>

namespace pelmar2b {

class TLista {
public:
    void Limpiar() { valores_.clear(); }
    void Agregar(int valor) { valores_.push_back(valor); }
    int Count() const { return static_cast<int>(valores_.size()); }
    int Item(int posicion) const;  // 1-based, checked
    // Copies positions 1 .. Count into positions 1 .. Count of the array (grown as needed).
    void CopiarA(std::vector<int>& destino) const;

private:
    std::vector<int> valores_;
};

}  // namespace pelmar2b
