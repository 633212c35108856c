#pragma once
// The string grid of the main program's windows: text cells addressed (column, row) from 0,
// fixed title columns at the left and fixed rows at the top (styled, not editable), a current
// cell, a selection and owner drawing of cells through a delegate.
#include <QRect>
#include <QTableWidget>
#include <functional>
#include <string>

class QPainter;

// A cell's place on the screen: its top-left corner in screen coordinates, the column's width
// and the row's height.
struct TLugarCelda {
    int izquierda = 0;
    int arriba = 0;
    int ancho = 0;
    int alto = 0;
};

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    // Draws one cell by hand on the grid's viewport; the rectangle is in viewport coordinates.
    using TDibujoCelda = std::function<void(QPainter& lienzo, int columna, int fila, const QRect& rectangulo)>;
    // Runs on every change of a cell's text while the user types it.
    using TEdicionCelda = std::function<void(int columna, int fila, const std::string& texto)>;

    explicit TStringGrid(QWidget* padre = nullptr);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    void SetColCount(int n) { setColumnCount(n); }
    void SetRowCount(int n) { setRowCount(n); }
    int FixedCols() const { return fijasColumnas_; }
    int FixedRows() const { return fijasFilas_; }
    void SetFixedCols(int n);
    void SetFixedRows(int n);
    bool EsFija(int columna, int fila) const { return columna < fijasColumnas_ || fila < fijasFilas_; }

    // Cells outside the counts are not shown: they read empty and writes to them are dropped.
    std::string Celda(int columna, int fila) const;
    void SetCelda(int columna, int fila, const std::string& texto);

    int Col() const { return currentColumn(); }
    int Row() const { return currentRow(); }
    void SetCeldaActual(int columna, int fila) { setCurrentCell(fila, columna); }

    // The cell's rectangle in viewport coordinates and its place on the screen.
    QRect RectanguloCelda(int columna, int fila) const;
    TLugarCelda LugarCelda(int columna, int fila) const;

    // Cells drawn by hand; an empty routine gives back the standard drawing.
    void SetDibujoCelda(TDibujoCelda dibujo) { dibujo_ = std::move(dibujo); viewport()->update(); }
    const TDibujoCelda& DibujoCelda() const { return dibujo_; }
    void SetEdicionCelda(TEdicionCelda edicion) { edicion_ = std::move(edicion); }
    const TEdicionCelda& EdicionCelda() const { return edicion_; }

private:
    int fijasColumnas_ = 0;
    int fijasFilas_ = 0;
    TDibujoCelda dibujo_;
    TEdicionCelda edicion_;
};
