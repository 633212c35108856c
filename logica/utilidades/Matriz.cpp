/*
 * Implements the generic text grid over an owned table, with a row cursor that reads and saving
 * share. Access to the table passes through Tabla(), which fails once Liberar has dropped it;
 * Cargar installs a new table.
 */
#include "logica/utilidades/Matriz.h"

#include <utility>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/NalvoError.h"

TMatriz::TMatriz() : tabla_(std::make_unique<TTabla>("Tabla")) { tabla_->AddColumna("1"); }

const TTabla& TMatriz::Tabla() const {
    if (!tabla_) throw NalvoError("[TMatriz]: La matriz ya fue liberada");
    return *tabla_;
}

// as_const selects the const overload; without it this function would call itself endlessly.
TTabla& TMatriz::Tabla() { return const_cast<TTabla&>(std::as_const(*this).Tabla()); }

void TMatriz::SetNumColumnas(int N) {
    TTabla& tabla = Tabla();
    // The row count is taken before columns are added, then applied again after each one to size
    // the new column.
    const int filas = tabla.GetNumFilas();
    while (tabla.GetNumColumnas() < N) {
        tabla.AddColumna(std::to_string(tabla.GetNumColumnas() + 1));
        tabla.SetNumFilas(filas);
    }
    while (tabla.GetNumColumnas() > (N < 0 ? 0 : N)) tabla.DeleteColumna(tabla.GetNumColumnas());
}

void TMatriz::Cargar(TMatrizGenerica& Otra) {
    // The old table stays in place until the copy is complete, so a failure midway keeps it.
    // Titles are column numbers, not Otra's titles.
    auto nueva = std::make_unique<TTabla>("Tabla");
    const int columnas = Otra.GetNumColumnas();
    const int filas = Otra.GetNumFilas();
    for (int c = 1; c <= columnas; ++c) nueva->AddColumna(std::to_string(c));
    nueva->SetNumFilas(filas);
    int f = 0;
    for (Otra.First(); !Otra.Eof() && f < filas; Otra.Next()) {
        ++f;
        for (int c = 1; c <= columnas; ++c) nueva->SetCelda(c, f, Otra.GetCelda(c));
    }
    tabla_ = std::move(nueva);
}

void TMatriz::SaveToFile(const std::filesystem::path& Nombre) {
    std::string texto;
    // Moves the matrix's own cursor, which ends past the last row.
    for (First(); !Eof(); Next()) {
        std::string linea;
        for (int c = 0; c <= GetNumColumnas(); ++c) {
            const std::string celda = GetCelda(c);
            // Cells "", "a", "", "b" give "a", TAB, TAB, "b": only the leading empty cell
            // disappears.
            if (linea.empty()) linea = celda;
            else linea += "\t" + celda;
        }
        texto += linea + "\r\n";
    }
    GuardarArchivoAtomico(Nombre, texto);
}
