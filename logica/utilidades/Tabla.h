#pragma once
// In-memory table of named text columns with its plain-text form and conditional queries.
// Text form: "[" + name + "]", "<" + column names joined by TAB + ">", one line a row with
// its cells joined by TAB, "[FIN " + name + "]"; lines end CR LF.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/Columna.h"
#include "logica/utilidades/MatrizGenerica.h"

class TTabla {
public:
    // Empty table (column 0 only, named "0", not counted).
    explicit TTabla(std::string Nombre);
    // LoadFromFile: reads one table from the lector, which stands on its label line. Rows are
    // split at Separador; an empty cell keeps its column, a run of separators that gives more
    // cells than columns counts as one, missing trailing cells are empty. A failure while reading
    // rows reads "[TTabla.LoadFromFile]" + reason + "\n\r" + "Line: " + line.
    TTabla(TArchivoTextoLectura& Lector, std::string_view Separador);

    // Writes the text form. A cell holding TAB, CR or LF, a row line that would read as a label
    // (it holds "]", a damaged "[", or reads as the closing line) and a name the form cannot
    // hold are refused before anything is written.
    void SaveToFile(TArchivoTextoEscritura& Escritor) const;
    // The same given FilasNoLlanas() of the table as it stands.
    void SaveToFile(TArchivoTextoEscritura& Escritor, const std::vector<int>& NoLlanas) const;
    // At least the bytes SaveToFile writes.
    size_t BytesTexto() const;

    const std::string& GetNombre() const { return nombre_; }
    int GetNumColumnas() const { return static_cast<int>(columnas_.size()) - 1; }
    // Cell count of column 1 (0 without columns).
    int GetNumFilas() const { return GetNumColumnas() > 0 ? columnas_[1].GetCount() : 0; }
    // Name of column I (1-based).
    const std::string& GetNombreColumna(int I) const { return Columna(I).GetNombre(); }
    // Position of the last column with that exact name; -1 when none.
    int GetIndiceColumna(std::string_view Nombre) const;
    void AddColumna(std::string Nombre);
    // Column I goes; the last column takes its place.
    void DeleteColumna(int I);

    // Splits Fila at Separador keeping empty cells (a final separator ends an empty last cell)
    // and appends cell k-1 to column k; fewer cells than columns fail with TokenizerException
    // and add nothing; surplus cells are ignored.
    void InsertRow(std::string_view Fila, std::string_view Separador);
    // The same with the row already split into its cells.
    void InsertarValores(std::vector<std::string> Celdas);
    // InsertarValores of each row of Origen, a table whose columns all have the same rows, its
    // cells being those of Origen's Columnas (distinct, 0..count) in that order. The cells move:
    // those columns of Origen are left without cells.
    void AnexarFilas(TTabla& Origen, const std::vector<int>& Columnas);
    // Row I (1-based) goes from every column; the last row takes its place.
    void EliminarFila(int I);
    // Column C in 0..count and row F (GetCelda 1..rows, SetCelda 0..rows).
    const std::string& GetCelda(int C, int F) const { return Columna(C).GetRow(F); }
    // The rows (1..rows, in order) with a cell that holds TAB, CR, LF, "[" or "]": every other
    // row's line reads as that row.
    std::vector<int> FilasNoLlanas() const;
    void SetCelda(int C, int F, std::string&& Texto) { Columna(C).SetRow(F, std::move(Texto)); }
    void SetCelda(int C, int F, const std::string& Texto) { Columna(C).SetRow(F, Texto); }
    // Every column, column 0 included, resized to N rows.
    void SetNumFilas(int N);

    // Conditions: Columnas, Operadores and Valores split at Separador without merging; condition
    // i is Comparar(cell of column i, operator i, value i without double quotes). A column the
    // table lacks is refused.
    bool CumpleCondiciones(int F, std::string_view Columnas, std::string_view Operadores,
                           std::string_view Valores, std::string_view Separador) const;
    // Byte-wise text comparison under "=", ">", ">=", "<", "<=".
    static bool Comparar(const std::string& Celda, std::string_view Operador, const std::string& Valor);
    // Deletes every row that meets the conditions.
    void DeleteRow(std::string_view Columnas, std::string_view Operadores, std::string_view Valores,
                   std::string_view Separador);
    // In every row that meets the conditions sets each listed column to its value.
    void UpdateRow(std::string_view CondColumnas, std::string_view CondOperadores, std::string_view CondValores,
                   std::string_view Columnas, std::string_view Valores, std::string_view Separador);
    // Fills Matriz with the listed columns (titles in row 0) of the rows that meet the conditions.
    void LoadView(TMatrizGenerica& Matriz, std::string_view CondColumnas, std::string_view CondOperadores,
                  std::string_view CondValores, std::string_view Columnas, std::string_view Separador) const;
    // Fills Matriz with the whole table; column ColumnaClave also becomes the row labels.
    void LoadMatriz(TMatrizGenerica& Matriz, int ColumnaClave) const;
    // The same into Destino, the table of a new TMatriz, copying whole columns; for a table whose
    // columns all have the same rows.
    void LoadMatrizEn(TTabla& Destino, int ColumnaClave) const;
    bool ColumnasParejas() const;

private:
    struct Condicion {
        int columna;
        std::string operador;
        std::string valor;
    };
    std::vector<Condicion> LeerCondiciones(std::string_view Columnas, std::string_view Operadores,
                                           std::string_view Valores, std::string_view Separador) const;
    bool Cumple(int F, const std::vector<Condicion>& Condiciones) const;
    // Positions of the listed columns; a column the table lacks is refused.
    std::vector<int> IndicesColumnas(const std::vector<std::string>& Nombres) const;
    // Inline: every cell access goes through them.
    void VerificarColumna(int I, int Minimo) const {
        if (I < Minimo || I > GetNumColumnas()) FaltaColumna(I);
    }
    [[noreturn]] void FaltaColumna(int I) const;
    const TColumna& Columna(int I) const {
        VerificarColumna(I, 0);
        return columnas_[static_cast<size_t>(I)];
    }
    TColumna& Columna(int I) { return const_cast<TColumna&>(std::as_const(*this).Columna(I)); }
    void AgregarFila(std::vector<std::string> Celdas);
    // Fewer cells than columns fail with TokenizerException.
    void VerificarCeldas(size_t N) const;
    void LeerFila(std::string_view Linea, std::string_view Separador);
    std::string EscribirEncabezado() const;
    // The line of row F into Linea.
    void EscribirFila(int F, std::string& Linea) const;
    void VerificarEscribible(const std::vector<int>& NoLlanas) const;

    std::string nombre_;
    std::vector<TColumna> columnas_;
};
