/*
 * Passes the table's name to the base item and renders its columns as one TAB-ended text.
 */
#include "persistencia/ItemTabla.h"

#include <utility>

TItemTabla::TItemTabla(std::string Nombre, std::vector<std::string> Campos)
    : TItem(std::move(Nombre)), campos_(std::move(Campos)) {}

std::string TItemTabla::GetCampos() const {
    std::string texto;
    for (const auto& campo : campos_) texto += campo + '\t';
    return texto;
}
