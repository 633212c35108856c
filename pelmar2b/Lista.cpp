/*
 * Checked reading and copying, both turning 1-based positions into offsets of valores_.
 */
#include "pelmar2b/Lista.h"

#include <string>

#include "logica/utilidades/NalvoError.h"

namespace pelmar2b {

int TLista::Item(int posicion) const {
    Verificar(posicion >= 1 && posicion <= Count(),
              "Posición fuera de la lista: " + std::to_string(posicion));
    return valores_[posicion - 1];
}

void TLista::CopiarA(std::vector<int>& destino) const {
    if (valores_.empty()) return;
    // Three values need size 4; a larger array keeps its extra elements.
    if (destino.size() < valores_.size() + 1) destino.resize(valores_.size() + 1);
    for (int i = 1; i <= Count(); ++i) destino[i] = valores_[i - 1];
}

}  // namespace pelmar2b
