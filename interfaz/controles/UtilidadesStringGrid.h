#pragma once
// Filling, emptying, sizing and copying string grids, and drawing one cell's text by hand.
#include <string>
#include <vector>

class QPainter;
class IServicioPortapapeles;
class TMatrizGenerica;
class TStringGrid;

namespace UtilidadesStringGrid {

// Font style of a hand-drawn cell: any of the flags below, combined.
enum TEstiloFuente : int { Normal = 0, Negrita = 1, Cursiva = 2, Subrayado = 4, Tachado = 8 };

// Titles in row 0, the table's rows below; the table's column c lands in grid column c - 1.
// A title count other than the column count raises "Deben ser N títulos" and leaves the grid.
void LlenarGrilla(TStringGrid& grid, TMatrizGenerica& tabla, const std::vector<std::string>& titulos);
// Every cell, fixed ones included, becomes empty; the sizes stay.
void LimpiarGrilla(TStringGrid& grid);
// The whole grid as text: a line a row (fixed ones included), cells joined by TAB, each line
// ended CR LF. Any failure raises "No se ha logrado exportar los datos al portapapeles".
void CopiarAlPortapapeles(const TStringGrid& grid, IServicioPortapapeles& portapapeles);
// Top row of the selection rectangle.
int GetFilaSeleccionada(const TStringGrid& grid);
// Row count first, then column count.
void SetDimensiones(TStringGrid& grid, int columnas, int filas);
// Fills the cell with the painter's brush and draws its text 4 pixels below the top edge,
// aligned by the flags (Qt::Alignment).
void DibujarCeldaTexto(const TStringGrid& grid, QPainter& lienzo, int columna, int fila, int banderas);
// Fills the cell with the painter's brush and draws its text in the style, its top-left corner
// at the cell's top-left corner.
void DibujarCeldaEstilo(const TStringGrid& grid, QPainter& lienzo, int columna, int fila, int estilo);

}  // namespace UtilidadesStringGrid
