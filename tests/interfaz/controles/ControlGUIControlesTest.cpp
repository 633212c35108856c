// The GUI controller's fills of controls and the list, combo and grid routines, on widgets.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include "PruebaKit.h"
#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/servicios/ServicioPortapapeles.h"
#include "logica/red/ControlVariable.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// An unsorted list of items with these IDs; the items go with it.
class TListaPrueba {
public:
    explicit TListaPrueba(const std::vector<std::string>& IDs) : lista_(TListaOrdenadaFabrica::GetInstance()->CrearLista()) {
        // Sorting is switched off before the first Add, so the list keeps the order given and a
        // sorted result must come from the routine under test.
        lista_->SetOrdenada(false);
        for (const std::string& id : IDs) {
            items_.push_back(std::make_unique<TItem>(id));
            // The list gets a plain pointer; ownership stays with items_. Growing the vector moves
            // the owners but not the items, so the pointers handed over earlier stay valid.
            lista_->Add(items_.back().get());
        }
    }
    TListaGenerica& operator*() { return *lista_; }

private:
    // Declared before lista_ and therefore destroyed after it, so the items outlive the list that
    // points to them.
    std::vector<std::unique_ptr<TItem>> items_;
    std::unique_ptr<TListaGenerica> lista_;
};

class ControlGUIControles : public PruebaKit {
protected:
    // Both controls are single instances shared by the whole test program, so the variables are
    // reset before each test.
    ControlGUIControles() : gui(TControlGUI::GetInstance()) { TControlVariable::GetInstance().Restablecer(); }
    TControlGUI& gui;
};

TEST_F(ControlGUIControles, IDsSortNumbersAsNumbersAndTextsAfter) {
    TListaPrueba ids({"10", "9", "A", "2"});
    QListWidget lista;
    gui.LlenarListaIDs(lista, *ids);
    // Plain text order would put "10" before "2"; here 2 < 9 < 10 by value, and "A", which is no
    // number, goes last.
    EXPECT_EQ(TUtilidadesInterfaz::GetItemsLista(lista), (std::vector<std::string>{"2", "9", "10", "A"}));
    EXPECT_EQ(lista.currentRow(), 0);
    TListaPrueba vacia({});
    // Filling replaces the contents: the four entries from before are gone, even though the new
    // list is empty.
    gui.LlenarListaIDs(lista, *vacia);
    EXPECT_EQ(lista.count(), 0);
    EXPECT_TRUE(TControlGUI::EsIDMenor("9", "10"));
    EXPECT_FALSE(TControlGUI::EsIDMenor("A", "10"));
    // "9a" counts as text because not all of it is a number, so it comes after 10 in spite of the
    // leading 9.
    EXPECT_TRUE(TControlGUI::EsIDMenor("10", "9a"));
}

TEST_F(ControlGUIControles, AllAndNoneOnAnEmptyBox) {
    QListWidget lista;
    QCheckBox todos, ninguno;
    // The boxes start in the opposite state, so the routine has to change both. An empty list
    // counts as all chosen, not as none.
    ninguno.setChecked(true);
    TUtilidadesInterfaz::ActualizarChecksTodosNinguno(lista, todos, ninguno);
    EXPECT_TRUE(todos.isChecked());
    EXPECT_FALSE(ninguno.isChecked());
}

TEST_F(ControlGUIControles, GridOnTheClipboard) {
    TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetFixedRows(1);
    grid.SetCelda(0, 0, "a");
    grid.SetCelda(1, 0, "b");
    grid.SetCelda(0, 1, "c");
    grid.SetCelda(1, 1, "d");
    TServicioPortapapelesGuion portapapeles;
    TUtilidadesInterfaz::CopiarGridPortapapeles(grid, portapapeles);
    // Cells are joined by tabs and every row ends in a line break, the last one too; the fixed
    // title row is copied along.
    EXPECT_EQ(portapapeles.Textos(), (std::vector<std::string>{"a\tb\r\nc\td\r\n"}));
    TUtilidadesInterfaz::LimpiarGrid(grid);
    // Clearing reaches the fixed title row as well.
    EXPECT_EQ(grid.Celda(0, 0), "");
}

TEST_F(ControlGUIControles, LoadToGrid) {
    TStringGrid grid;
    // Mensaje gives the text of the raised error, so a null list must raise one instead of leaving
    // the grid empty.
    EXPECT_EQ(Mensaje([&] { TUtilidadesInterfaz::LoadToGrid(nullptr, grid); }), "[LoadToGrid]: La lista es NULA!");
    TListaPrueba vacia({});
    TUtilidadesInterfaz::LoadToGrid(&*vacia, grid);
    // An empty list leaves the title row alone, and that row is then not fixed; it becomes fixed
    // once items follow it, as with the two items below.
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.Celda(0, 0), "Index");
    TListaPrueba dos({"P", "Q"});
    TUtilidadesInterfaz::LoadToGrid(&*dos, grid);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    // Column 0 numbers the items from 1 and column 1 holds the ID, so "Q", the second item, is in
    // row 2 with index 2.
    EXPECT_EQ(grid.Celda(0, 2), "2");
    EXPECT_EQ(grid.Celda(1, 2), "Q");
}

TEST_F(ControlGUIControles, TimeTableOfAGrid) {
    TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetFixedRows(1);
    grid.SetCelda(0, 1, "01:30");
    // The only data row has a time but no value, and the result is an empty table. With a second
    // data row below, the same row does come through, so the blank value alone does not drop it.
    EXPECT_EQ(gui.GridAMatrizTiempo(grid, true)->GetNumFilas(), 0);
    grid.SetRowCount(3);
    grid.SetCelda(0, 2, "02:00");
    grid.SetCelda(1, 2, "1.5");
    auto tabla = gui.GridAMatrizTiempo(grid, true);
    ASSERT_EQ(tabla->GetNumFilas(), 2);
    tabla->First();
    // Times are handed over as minutes: 01:30 gives 90 and 02:00 gives 120, while the value column
    // keeps its text.
    EXPECT_EQ(tabla->GetCelda(0), "90");
    tabla->Next();
    EXPECT_EQ(tabla->GetCelda(0), "120");
    EXPECT_EQ(tabla->GetCelda(1), "1.5");
    auto celdas = gui.GridAMatriz(grid);
    // The fixed title row is left out: three grid rows give two.
    EXPECT_EQ(celdas->GetNumFilas(), 2);
}

TEST_F(ControlGUIControles, CombosSelectTheCurrentVariableAndUnit) {
    TListaGenerica& visibles = TControladora::GetInstance().GetVariablesVisibles("NODO");
    // With a single variable, the last would also be the first, and the check could not tell a
    // real selection from the default one.
    ASSERT_GT(visibles.Count(), 1);
    // Positions in the list start at 1, so moving to Count() reaches the last item.
    const std::string ultima = visibles.MoveTo(visibles.Count())->GetID();
    // The current variable is set before the fill, because the fill is what selects it in the
    // combo.
    gui.SetNodoProp(ultima);
    QComboBox variables, unidades;
    gui.LlenarComboVariables(variables, "NODO");
    EXPECT_EQ(variables.count(), visibles.Count());
    EXPECT_EQ(variables.currentText().toStdString(), ultima);
    const std::string unidad = gui.GetUnidadVariable("NODO", "PRESION");
    gui.LlenarComboUnidades(unidades, "NODO", "PRESION");
    EXPECT_EQ(unidades.currentText().toStdString(), unidad);
    EXPECT_GT(unidades.count(), 1);
}

TEST_F(ControlGUIControles, ListBoxRoutines) {
    QListWidget lista;
    // In this mode choosing "c" adds to the choice of "b" instead of replacing it, which the two
    // reads below depend on.
    lista.setSelectionMode(QAbstractItemView::MultiSelection);
    TUtilidadesInterfaz::AgregarALista(lista, {"a", "b", "c"});
    TUtilidadesInterfaz::SeleccionarEnLista(lista, "b");
    TUtilidadesInterfaz::SeleccionarEnLista(lista, "c");
    std::string seleccionado;
    TUtilidadesInterfaz::GetSeleccionado(lista, seleccionado);
    // With several entries chosen, the single read gives the first in list order.
    EXPECT_EQ(seleccionado, "b");
    EXPECT_EQ(TUtilidadesInterfaz::GetSeleccionados(lista), (std::vector<std::string>{"b", "c"}));
    TUtilidadesInterfaz::QuitarDeLista(lista, {"a", "c"});
    EXPECT_EQ(TUtilidadesInterfaz::GetItemsLista(lista), (std::vector<std::string>{"b"}));
    QComboBox combo;
    TUtilidadesInterfaz::LlenarComboStrings(combo, {"x", "y"});
    EXPECT_EQ(combo.currentIndex(), 0);
    TUtilidadesInterfaz::SeleccionarEnCombo(combo, "y");
    // A text the combo does not hold leaves the selection where it was, on "y".
    TUtilidadesInterfaz::SeleccionarEnCombo(combo, "z");
    EXPECT_EQ(combo.currentText(), "y");
}

}  // namespace
