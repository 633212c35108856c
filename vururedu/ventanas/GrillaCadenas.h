#pragma once
// The string grid of the calculators: the first rows and columns are fixed cells (headers and
// row numbers), the others hold texts; rows keep their cells when the row count changes.
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

namespace vururedu {

class TGrillaCadenas : public QTableWidget {
    Q_OBJECT
public:
    // What the cell editor keeps of a text on each change: row, column, text typed.
    using TFiltroEdicion = std::function<std::string(int, int, const std::string&)>;

    TGrillaCadenas(const char* nombre, QWidget* padre, bool editable, int filasFijas = 1, int columnasFijas = 1);

    std::string Celda(int fila, int columna) const;
    // Grows the grid when the cell lies beyond it.
    void FijarCelda(int fila, int columna, const std::string& texto);
    // Sizes the grid to the header's columns and n + 1 rows, writes the header into row 0 and,
    // with a fixed column, numbers rows 1..n in column 0; typed cells stay.
    void Preparar(const std::vector<std::string>& encabezado, int n);
    // The texts of the columns after the fixed ones, of rows 1..n (cells beyond the grid read as
    // empty).
    std::vector<std::vector<std::string>> Filas(int n) const { return Filas(n, columnasFijas_); }
    // The same from the column `desde` on.
    std::vector<std::vector<std::string>> Filas(int n, int desde) const;
    void FiltrarEdicion(TFiltroEdicion filtro) { filtro_ = std::move(filtro); }
    void PermitirEdicion(bool permitir);

private:
    class TEditorCeldas;

    void AjustarAltura();

    int filasFijas_;
    int columnasFijas_;
    TFiltroEdicion filtro_;
};

}  // namespace vururedu
