/*
 * Exercises the string grid from three sides: a matrix view that addresses its data cells, free
 * routines that fill, clear, size and copy it, and painting into images that are read back pixel
 * by pixel. Each test gets a fresh grid from the fixture and sets the fixed rows and columns it
 * needs before it addresses cells. Grid cells count from 0 with the column first, while matrix
 * data cells count from 1, and the tests check the shift between the two. Failures are compared by
 * the text of the raised error.
 */
#include <QImage>
#include <QPainter>

#include "PruebaKit.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/servicios/ServicioPortapapeles.h"
#include "interfaz/controles/GridMatrix.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesStringGrid.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

using namespace UtilidadesStringGrid;

class Grid : public PruebaKit {
protected:
    // 3 x 3 table: row r holds "rc" in column c.
    static std::unique_ptr<TMatriz> Tabla(int filas, int columnas) {
        auto tabla = std::make_unique<TMatriz>();
        // Rows and columns count from 1, so cell (3, 2) holds "23": row 2, column 3. Each text
        // tells where it came from, which shows up swapped or shifted cells.
        tabla->SetNumColumnas(columnas);
        tabla->SetNumFilas(filas);
        for (int r = 1; r <= filas; ++r)
            for (int c = 1; c <= columnas; ++c) tabla->SetCelda(c, r, std::to_string(r) + std::to_string(c));
        return tabla;
    }

    std::vector<std::string> Fila(int fila) const {
        std::vector<std::string> celdas;
        for (int c = 0; c < grid.ColCount(); ++c) celdas.push_back(grid.Celda(c, fila));
        return celdas;
    }

    TStringGrid grid;
};

TEST_F(Grid, MatrixAddressesDataCellsBelowAndRightOfTheFixedOnes) {
    grid.SetFixedCols(1);
    grid.SetFixedRows(2);
    TGridMatrix matriz(grid);
    // Sizes set through the matrix leave out the fixed part: 2 columns + 1 fixed = 3, and 3 rows +
    // 2 fixed = 5.
    matriz.SetNumColumnas(2);
    matriz.SetNumFilas(3);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.ColCount(), 3);
    // Data cell (1, 1) lands just past the fixed cells, at grid column 1, row 2. Column 0 of the
    // matrix reaches the fixed column, so (0, 3) becomes grid cell (0, 4).
    matriz.SetCelda(1, 1, "a");
    matriz.SetCelda(0, 3, "ID3");
    EXPECT_EQ(grid.Celda(1, 2), "a");
    EXPECT_EQ(grid.Celda(0, 4), "ID3");
    EXPECT_EQ(matriz.GetNumFilas(), 3);
    EXPECT_EQ(matriz.GetNumColumnas(), 2);
    // One fixed coordinate is enough: column 0 in the first check, row 1 in the second. Cell (1,
    // 2) is the first data cell.
    EXPECT_TRUE(grid.EsFija(0, 3));
    EXPECT_TRUE(grid.EsFija(2, 1));
    EXPECT_FALSE(grid.EsFija(1, 2));
}

TEST_F(Grid, MatrixCursorWalksTheDataRowsAndStopsAtTheLast) {
    grid.SetFixedCols(1);
    grid.SetFixedRows(2);
    TGridMatrix matriz(grid);
    // A new cursor does not report the end, even before data rows are set.
    EXPECT_FALSE(matriz.Eof());
    matriz.SetNumColumnas(1);
    matriz.SetNumFilas(3);
    for (int r = 1; r <= 3; ++r) matriz.SetCelda(1, r, "v" + std::to_string(r));
    // The second round shows that First also clears the end mark left by the round before.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        std::vector<std::string> vistas;
        for (matriz.First(); !matriz.Eof(); matriz.Next()) vistas.push_back(matriz.GetCelda(1));
        EXPECT_EQ(vistas, (std::vector<std::string>{"v1", "v2", "v3"}));
        // Next on the last row raises the end mark without moving on, so the cursor still reads v3
        // after the loop.
        EXPECT_EQ(matriz.GetCelda(1), "v3");
    }
    // Valid rows are 1 to 3; a move just outside either end is ignored and the cursor stays on row
    // 2.
    for (const int fuera : {0, 4}) {
        matriz.MoveTo(2);
        matriz.MoveTo(fuera);
        EXPECT_EQ(matriz.GetCelda(1), "v2") << fuera;
    }
    // Without data rows, First reports the end at once, so a loop written like the one above does
    // not enter its body.
    matriz.SetNumFilas(0);
    matriz.First();
    EXPECT_TRUE(matriz.Eof());
}

TEST_F(Grid, MatrixLoadsATable) {
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    TGridMatrix matriz(grid);
    matriz.Cargar(*Tabla(2, 3));
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.ColCount(), 4);
    // The table goes into the data cells only, and the fixed column stays empty.
    EXPECT_EQ(Fila(1), (std::vector<std::string>{"", "11", "12", "13"}));
    EXPECT_EQ(Fila(2), (std::vector<std::string>{"", "21", "22", "23"}));
}

TEST_F(Grid, FillingPutsTitlesAboveTheTableAndChecksTheirCount) {
    grid.SetColCount(4);
    grid.SetRowCount(2);
    grid.SetCelda(3, 1, "viejo");
    // Three titles for four columns are refused before the grid is touched: it keeps its two rows
    // and the old text.
    EXPECT_EQ(Mensaje([&] { LlenarGrilla(grid, *Tabla(3, 4), {"A", "B", "C"}); }), "Deben ser 4 títulos");
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Celda(3, 1), "viejo");

    LlenarGrilla(grid, *Tabla(2, 4), {"ID", "B", "C", "D"});
    // One title row plus two data rows. Table row 2 is therefore grid row 2, although the table
    // counts from 1 and the grid from 0.
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(Fila(0), (std::vector<std::string>{"ID", "B", "C", "D"}));
    EXPECT_EQ(Fila(2), (std::vector<std::string>{"21", "22", "23", "24"}));

    // A table without rows leaves just the titles, and the rows of the fill before are removed.
    LlenarGrilla(grid, *Tabla(0, 4), {"ID", "B", "C", "D"});
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Celda(0, 0), "ID");
}

TEST_F(Grid, EmptyingSizingAndSelection) {
    SetDimensiones(grid, 3, 4);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.RowCount(), 4);
    grid.SetCelda(0, 0, "t");
    grid.SetCelda(2, 3, "x");
    // Column 3 is outside the columns 0 to 2: the write is dropped and reading it back gives an
    // empty text.
    grid.SetCelda(3, 0, "fuera");
    EXPECT_EQ(grid.Celda(3, 0), "");
    LimpiarGrilla(grid);
    EXPECT_EQ(grid.Celda(0, 0), "");
    EXPECT_EQ(grid.Celda(2, 3), "");
    // Emptying wipes the texts, titles included, but keeps the size.
    EXPECT_EQ(grid.RowCount(), 4);
    // The range is given as top, left, bottom, right, so rows 2 and 3 are selected and the upper
    // one is the answer.
    grid.setRangeSelected(QTableWidgetSelectionRange(2, 1, 3, 2), true);
    EXPECT_EQ(GetFilaSeleccionada(grid), 2);
}

TEST_F(Grid, ClipboardGetsEveryRowJoinedByTabs) {
    SetDimensiones(grid, 2, 2);
    grid.SetCelda(0, 0, "ID");
    grid.SetCelda(1, 0, "X");
    grid.SetCelda(0, 1, "1");
    grid.SetCelda(1, 1, "2.5");
    TServicioPortapapelesGuion portapapeles;
    CopiarAlPortapapeles(grid, portapapeles);
    EXPECT_EQ(portapapeles.Textos(), std::vector<std::string>{"ID\tX\r\n1\t2.5\r\n"});
    // The scripted clipboard now refuses the text, and the routine must turn that into an error
    // with its own message.
    portapapeles.Fallar(true);
    EXPECT_EQ(Mensaje([&] { CopiarAlPortapapeles(grid, portapapeles); }),
              "No se ha logrado exportar los datos al portapapeles");
}

// First row of the image with a dark pixel inside the rectangle, or -1.
int PrimeraFilaConTinta(const QImage& imagen, const QRect& rectangulo) {
    // Goes from the top down, so the first hit is the highest ink. The bottom and right of a QRect
    // lie inside it, hence the inclusive bounds.
    for (int y = rectangulo.top(); y <= rectangulo.bottom(); ++y)
        for (int x = rectangulo.left(); x <= rectangulo.right(); ++x)
            if (qGray(imagen.pixel(x, y)) < 128) return y;
    return -1;
}

TEST_F(Grid, HandDrawnTextSitsFourPixelsLowerThanStyledText) {
    SetDimensiones(grid, 2, 2);
    grid.resize(300, 200);
    grid.show();
    grid.setColumnWidth(1, 120);
    grid.setRowHeight(1, 40);
    grid.SetCelda(1, 1, "Tubo");
    const QRect celda = grid.RectanguloCelda(1, 1);
    const auto tinta = [&](const std::function<void(QPainter&)>& dibujar) {
        QImage imagen(grid.viewport()->size(), QImage::Format_RGB32);
        // The black ground shows whether the cell was filled: without a fill its corner stays
        // black, and the first row would count as ink. The corner check below guards the
        // measurement against that.
        imagen.fill(Qt::black);
        QPainter lienzo(&imagen);
        lienzo.setBrush(Qt::white);
        lienzo.setPen(Qt::black);
        dibujar(lienzo);
        lienzo.end();
        EXPECT_EQ(qGray(imagen.pixel(celda.bottomRight())), 255) << "the cell is filled with the brush";
        return PrimeraFilaConTinta(imagen, celda);
    };
    const int texto = tinta([&](QPainter& l) { DibujarCeldaTexto(grid, l, 1, 1, Qt::AlignLeft | Qt::AlignTop); });
    const int estilo = tinta([&](QPainter& l) { DibujarCeldaEstilo(grid, l, 1, 1, Normal); });
    // A result of -1 means no ink was found, and a difference built on it would say nothing about
    // the distance.
    ASSERT_GE(estilo, celda.top());
    EXPECT_EQ(texto - estilo, 4);

    // The handler gets the column before the row and paints the single cell (1, 1) yellow, so the
    // pixel read below also shows that the two are not mixed up with another cell.
    grid.SetDibujoCelda([](QPainter& l, int c, int r, const QRect& rect) {
        l.fillRect(rect, c == 1 && r == 1 ? Qt::yellow : Qt::white);
    });
    const QImage vista = grid.viewport()->grab().toImage();
    EXPECT_EQ(QColor(vista.pixel(celda.center())), QColor(Qt::yellow));
    GuardarPantalla(grid, "StringGrid");
}

}  // namespace
