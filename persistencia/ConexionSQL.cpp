/*
 * Serves a query result from one flat list of cells, which a record cursor walks row by row.
 */
#include "persistencia/ConexionSQL.h"

#include <utility>

#include "logica/utilidades/NalvoError.h"

TConsultaSQL::TConsultaSQL(int Campos, std::vector<std::string> Celdas) : campos_(Campos), celdas_(std::move(Celdas)) {}

int TConsultaSQL::GetNumRegistros() const {
    return campos_ > 0 ? static_cast<int>(celdas_.size()) / campos_ : 0;
}

const std::string& TConsultaSQL::GetCampo(int I) const {
    if (I < 0 || I >= campos_ || registro_ < 0 || registro_ >= GetNumRegistros())
        throw NalvoError("[TConsultaSQL] No hay campo " + std::to_string(I) + " en el registro " +
                         std::to_string(registro_ + 1));
    // Cells lie record by record: with 3 fields, field 1 at cursor 2 is cell 2 * 3 + 1 = 7.
    return celdas_[static_cast<size_t>(registro_) * campos_ + I];
}

void TConsultaSQL::Cerrar() {
    celdas_.clear();
    celdas_.shrink_to_fit();
    registro_ = 0;
}
