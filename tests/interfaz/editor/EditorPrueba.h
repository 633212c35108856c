#pragma once
// Fixture of the network editor's tests: the GUI controller on a network with every element
// kind, the scripted services, and helpers that find controls and read the model's tables.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "interfaz/controles/StringGrid.h"
#include "interfaz/editor/FormEditarRed.h"
#include "interfaz/servicios/ServicioPortapapeles.h"
#include "tests/interfaz/ControlGUIPrueba.h"
#include "tests/interfaz/controles/PruebaKit.h"

template <class Control>
Control& Hijo(QWidget& ventana, const char* nombre) {
    auto* control = ventana.findChild<Control*>(nombre);
    if (control == nullptr) throw std::runtime_error(std::string("no control ") + nombre);
    return *control;
}

inline void Pulsar(QWidget& ventana, const char* boton) { QTest::mouseClick(&Hijo<QPushButton>(ventana, boton), Qt::LeftButton); }

using TTablaModelo = std::vector<std::vector<std::string>>;

class EditorPrueba : public ControlGUIPrueba, protected TServiciosPrueba {
protected:
    using TPagina = PaginasEditarRed::TPagina;

    // Reservoir E1 and junctions N1-N8; cylinder tank K1 (diameter 10) and prism tank K2
    // (4 x 5); pipes T1 E1-N1 (100 mm, 100 m), T2 N1-N2, T3 N2-K1, T4 N1-K2; valves VRP1,
    // VCC1, VPG1, VPG2, VRC1 (curve C1), VBP1 and check valves CH1-CH3; pump B1 E1-N8.
    void RedEditor() {
        gui.AddEmbalse("E1", false, 0, 0, 90, 100);
        for (int i = 1; i <= 8; ++i)
            gui.AddNodo("N" + std::to_string(i), false, 100.0 * i, 10.0 * (i % 3), 10, 1);
        gui.AddTanque("K1", "COMPENSACION", 300, 200, 40, false);
        gui.SetFormaTanque("K1", "CILINDRO");
        gui.SetDiametroTanque("K1", 10);
        gui.AddTanque("K2", "COMPENSACION", 400, 200, 40, false);
        gui.SetFormaTanque("K2", "PRISMA_PLANO");
        gui.SetDimensionesTanque("K2", 4, 5);
        gui.AddTubo("T1", "E1", "N1", 0.1, 100, 0.0001, 0, false);
        gui.AddTubo("T2", "N1", "N2", 0.2, 100, 0.0001, 0, false);
        gui.AddTubo("T3", "N2", "K1", 0.2, 100, 0.0001, 0, false);
        gui.AddTubo("T4", "N1", "K2", 0.2, 100, 0.0001, 0, false);
        gui.AddCurva("C1");
        gui.AddPuntoCurva("C1", 0, 0);
        gui.AddPuntoCurva("C1", 100, 1);
        const std::vector<std::array<const char*, 4>> valvulas{
            {"VRP", "VRP1", "N2", "N3"}, {"VCC", "VCC1", "N3", "N4"}, {"VPG", "VPG1", "N4", "N5"},
            {"VPG", "VPG2", "N5", "N6"}, {"VRC", "VRC1", "N6", "N7"}, {"VBP", "VBP1", "N7", "N8"},
            {"CHEQUE", "CH1", "N1", "N4"}, {"CHEQUE", "CH2", "N2", "N5"}, {"CHEQUE", "CH3", "N3", "N6"}};
        for (const auto& v : valvulas) gui.AddValvulaNueva(v[0], v[1], v[2], v[3], 0.2, 10, 0.0001, 0, false);
        gui.AddBombaTubo("B1", "E1", "N8", 30, 25, 15, 5, 10, 15, 0.2, 10, 0.0001, 0);
    }

    // The model's table of a page, as the editor loads it.
    TTablaModelo Tabla(TPagina pagina) {
        TMatriz matriz;
        PaginasEditarRed::Paginas().at(pagina).cargar(gui, matriz);
        TTablaModelo tabla;
        for (matriz.First(); !matriz.Eof(); matriz.Next()) {
            tabla.emplace_back();
            for (int c = 0; c <= matriz.GetNumColumnas(); ++c) tabla.back().push_back(matriz.GetCelda(c));
        }
        return tabla;
    }

    // The model's value of one element under a column title.
    std::string Valor(TPagina pagina, const std::string& id, const std::string& titulo) {
        const int columna = PaginasEditarRed::Columna(pagina, titulo);
        for (const auto& fila : Tabla(pagina))
            if (fila.at(0) == id) return fila.at(columna);
        return "(no existe)";
    }

    // The grid's texts of one column, from row 0.
    static std::vector<std::string> TextosColumna(const TStringGrid& grid, int columna) {
        std::vector<std::string> textos;
        for (int f = 0; f < grid.RowCount(); ++f) textos.push_back(grid.Celda(columna, f));
        return textos;
    }

    // Shows the editor (loading every grid) on the page given.
    void Mostrar(TFormEditarRed& editor, TPagina pagina) {
        editor.show();
        Hijo<QTabWidget>(editor, "PgcEditar").setCurrentIndex(pagina);
    }

    // Selects the cell, which runs its handler (a popup answers by the next scripted action).
    static void Seleccionar(TStringGrid& grid, int columna, int fila) {
        grid.SetCeldaActual(0, 0);
        grid.SetCeldaActual(columna, fila);
    }

    // A click on a cell of the grid's viewport.
    static void Clic(TStringGrid& grid, int columna, int fila) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.RectanguloCelda(columna, fila).center());
    }

    // Ends the grid's editing as the event loop would: commits the text and removes the editor.
    static void Entregar() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Row of an ID in the grid, -1 when none.
    static int FilaDe(const TStringGrid& grid, const std::string& id) {
        for (int f = 2; f < grid.RowCount(); ++f)
            if (grid.Celda(0, f) == id) return f;
        return -1;
    }

    // Writes a cell of the element's row, as typed.
    static void Escribir(TFormEditarRed& editor, TPagina pagina, const std::string& id, const std::string& titulo,
                         const std::string& texto) {
        TStringGrid& grid = editor.Grilla(pagina);
        grid.SetCelda(PaginasEditarRed::Columna(pagina, titulo), FilaDe(grid, id), texto);
    }

    static std::string Celda(TFormEditarRed& editor, TPagina pagina, const std::string& id, const std::string& titulo) {
        TStringGrid& grid = editor.Grilla(pagina);
        return grid.Celda(PaginasEditarRed::Columna(pagina, titulo), FilaDe(grid, id));
    }

    // A scripted action that records the popup's name, sets a combo box's text and presses Enter.
    TServicioVentanasGuion::TAccion Elegir(const char* combo, const char* texto) {
        return [this, combo, texto](QDialog& v) {
            mostrada = v.objectName().toStdString();
            auto& c = Hijo<QComboBox>(v, combo);
            c.setCurrentIndex(c.findText(texto));
            emit c.activated(c.currentIndex());
            if (v.isVisible()) QTest::keyClick(&c, Qt::Key_Return);
        };
    }

    TServicioPortapapelesGuion portapapeles;
    std::string mostrada;  //!< object name of the last popup a scripted action ran on
};
