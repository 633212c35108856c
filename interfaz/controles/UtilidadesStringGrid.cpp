/*
 * Fills, copies and measures string grids, and paints single cells for owner drawing. Reading and
 * writing go through the grid's own cell access, so cells never written come out as empty text and
 * writes outside the counts vanish. The drawing routines take their background from the painter's
 * current brush, which the caller must have set.
 */
#include "interfaz/controles/UtilidadesStringGrid.h"

#include <QPainter>

#include "interfaz/servicios/ServicioPortapapeles.h"
#include "interfaz/controles/StringGrid.h"
#include "logica/utilidades/MatrizGenerica.h"
#include "logica/utilidades/NalvoError.h"

namespace UtilidadesStringGrid {

namespace {

constexpr int MargenSuperiorTexto = 4;

std::string TextoGrilla(const TStringGrid& grid) {
    std::string texto;
    for (int fila = 0; fila < grid.RowCount(); ++fila) {
        for (int columna = 0; columna < grid.ColCount(); ++columna) {
            // The TAB goes before every cell but the first, so no row ends in a spare one and
            // empty cells keep their place.
            if (columna > 0) texto += '\t';
            texto += grid.Celda(columna, fila);
        }
        texto += "\r\n";
    }
    return texto;
}

void RellenarCelda(QPainter& lienzo, const QRect& rectangulo) { lienzo.fillRect(rectangulo, lienzo.brush()); }

}  // namespace

void LlenarGrilla(TStringGrid& grid, TMatrizGenerica& tabla, const std::vector<std::string>& titulos) {
    // Checked before anything changes, so a wrong count leaves the grid's rows and texts intact.
    if (static_cast<int>(titulos.size()) != grid.ColCount())
        throw NalvoError("Deben ser " + std::to_string(grid.ColCount()) + " títulos");
    grid.SetRowCount(tabla.GetNumFilas() + 1);
    // Changing the row count keeps the texts of surviving rows; clearing removes them, so a cell
    // the table does not fill shows nothing old.
    LimpiarGrilla(grid);
    for (int i = 0; i < static_cast<int>(titulos.size()); ++i) grid.SetCelda(i, 0, titulos[i]);
    tabla.First();
    for (int fila = 1; !tabla.Eof(); ++fila) {
        // The grid's column count is not adapted to the table: with 3 grid columns, a table's
        // fourth column is dropped by SetCelda.
        for (int c = 1; c <= tabla.GetNumColumnas(); ++c) grid.SetCelda(c - 1, fila, tabla.GetCelda(c));
        tabla.Next();
    }
}

// Deletes the cell items themselves, so any formatting set on them goes too.
void LimpiarGrilla(TStringGrid& grid) { grid.clearContents(); }

void CopiarAlPortapapeles(const TStringGrid& grid, IServicioPortapapeles& portapapeles) {
    try {
        portapapeles.CopiarTexto(TextoGrilla(grid));
    } catch (const std::exception&) {
        throw NalvoError("No se ha logrado exportar los datos al portapapeles");
    }
}

int GetFilaSeleccionada(const TStringGrid& grid) {
    const QList<QTableWidgetSelectionRange> rangos = grid.selectedRanges();
    // With nothing selected the current row answers, which is -1 when there is no current cell. Of
    // several ranges, just the first is looked at.
    return rangos.isEmpty() ? grid.Row() : rangos.front().topRow();
}

void SetDimensiones(TStringGrid& grid, int columnas, int filas) {
    grid.SetRowCount(filas);
    grid.SetColCount(columnas);
}

void DibujarCeldaTexto(const TStringGrid& grid, QPainter& lienzo, int columna, int fila, int banderas) {
    QRect rectangulo = grid.RectanguloCelda(columna, fila);
    RellenarCelda(lienzo, rectangulo);
    // Moves the top edge alone, after the full cell was filled: a rectangle 24 high leaves 20 for
    // the text, and vertical centring works within those 20.
    rectangulo.setTop(rectangulo.top() + MargenSuperiorTexto);
    lienzo.drawText(rectangulo, banderas, QString::fromStdString(grid.Celda(columna, fila)));
}

void DibujarCeldaEstilo(const TStringGrid& grid, QPainter& lienzo, int columna, int fila, int estilo) {
    const QRect rectangulo = grid.RectanguloCelda(columna, fila);
    RellenarCelda(lienzo, rectangulo);
    // Starts from the painter's font to keep its family and size. Each flag is switched on or off:
    // style 5 (1 + 4) is bold and underlined. The new font stays on the painter afterwards.
    QFont fuente = lienzo.font();
    fuente.setBold(estilo & Negrita);
    fuente.setItalic(estilo & Cursiva);
    fuente.setUnderline(estilo & Subrayado);
    fuente.setStrikeOut(estilo & Tachado);
    lienzo.setFont(fuente);
    lienzo.drawText(rectangulo, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(grid.Celda(columna, fila)));
}

}  // namespace UtilidadesStringGrid
