// The GUI controller's fills of combo boxes, list boxes and string grids.
#include <QComboBox>
#include <QListWidget>
#include <charconv>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "logica/utilidades/ManejoTiempo.h"

void TControlGUI::LlenarComboBox(QComboBox& Combo, TListaGenerica& Lista) {
    TUtilidadesInterfaz::LlenarComboLista(Combo, Lista);
}

void TControlGUI::LlenarComboBoxStrings(QComboBox& Combo, const std::vector<std::string>& Textos) {
    TUtilidadesInterfaz::LlenarComboStrings(Combo, Textos);
}

// The list counts from 1 and the combo from 0, so a match on the third item selects index 2. This
// needs a combo filled from the same list in the same order. Without a match the current selection
// stays.
void TControlGUI::SeleccionarItemEnCombo(QComboBox& Combo, TListaGenerica& Lista, const std::string& ID) {
    for (int i = 1; i <= Lista.Count(); ++i)
        if (Lista.MoveTo(i)->GetID() == ID) return Combo.setCurrentIndex(i - 1);
}

void TControlGUI::LlenarComboVariables(QComboBox& Combo, const std::string& Tipo) {
    LlenarComboBox(Combo, C().GetVariablesVisibles(Tipo));
    TUtilidadesInterfaz::SeleccionarEnCombo(Combo, GetVariableActual(Tipo));
}

void TControlGUI::LlenarComboUnidades(QComboBox& Combo, const std::string& Tipo, const std::string& Variable) {
    LlenarComboBox(Combo, GetUnidadesVariable(Tipo, Variable));
    TUtilidadesInterfaz::SeleccionarEnCombo(Combo, GetUnidadVariable(Tipo, Variable));
}

void TControlGUI::LlenarComboMateriales(QComboBox& Combo) {
    Combo.clear();
    TMatriz materiales;
    C().LlenarTablaMateriales(materiales);
    for (materiales.First(); !materiales.Eof(); materiales.Next())
        Combo.addItem(QString::fromStdString(materiales.GetCelda(1)));
    // Adding the first item to an empty combo makes it current, so the selection is cleared to
    // start with no material chosen.
    Combo.setCurrentIndex(-1);
}

void TControlGUI::LlenarComboEscenarios(QComboBox& Combo) { LlenarComboBox(Combo, GetListaEscenarios()); }

namespace {

bool EsEntero(const std::string& Texto, long long& Valor) {
    const char* fin = Texto.data() + Texto.size();
    // The whole text must be a number: "12" passes, while "12a" stops short of the end, and "+5"
    // or " 5" is rejected. A value too large for long long gives an error too.
    const auto [p, error] = std::from_chars(Texto.data(), fin, Valor);
    return !Texto.empty() && error == std::errc() && p == fin;
}

}  // namespace

// Two whole numbers compare by value, so "9" comes before "10". If either is not one, both compare
// as text, which puts "P10" before "P9".
bool TControlGUI::EsIDMenor(const std::string& A, const std::string& B) {
    long long a, b;
    if (EsEntero(A, a) && EsEntero(B, b)) return a < b;
    return A < B;
}

void TControlGUI::LlenarListaIDs(QListWidget& Lista, TListaGenerica& Items) {
    Lista.clear();
    for (Items.First(); !Items.Eof(); Items.Next()) {
        const std::string id = Items.GetActual()->GetID();
        // Insertion sort: the walk stops at the first entry greater than the new ID, so 10, 2, 7
        // ends as 2, 7, 10 and equal IDs keep their arrival order.
        int fila = 0;
        while (fila < Lista.count() && !EsIDMenor(id, Lista.item(fila)->text().toStdString())) ++fila;
        Lista.insertItem(fila, QString::fromStdString(id));
    }
    if (Lista.count() > 0) Lista.setCurrentRow(0);
}

namespace {

// Two columns below one fixed title row; a single empty row for an empty table.
void LlenarGridDosColumnas(TMatrizGenerica& Tabla, TStringGrid& Grid, int ColumnaX, int ColumnaY) {
    const int filas = Tabla.GetNumFilas();
    Grid.SetColCount(2);
    // One row more for the title: five data rows give 6, and an empty table gives 2.
    Grid.SetRowCount(std::max(filas, 1) + 1);
    Grid.SetFixedRows(1);
    int fila = 1;
    for (Tabla.First(); !Tabla.Eof(); Tabla.Next(), ++fila) {
        Grid.SetCelda(0, fila, Tabla.GetCelda(ColumnaX));
        Grid.SetCelda(1, fila, Tabla.GetCelda(ColumnaY));
    }
}

}  // namespace

void TControlGUI::LlenarGridPatron(TMatrizGenerica& Tabla, TStringGrid& Grid) { LlenarGridDosColumnas(Tabla, Grid, 2, 3); }

void TControlGUI::LlenarGridCurva(TMatrizGenerica& Tabla, TStringGrid& Grid) { LlenarGridDosColumnas(Tabla, Grid, 1, 2); }

// Copies the cells as text without the fixed rows and columns, shifting to the matrix's count from
// 1: with one fixed row and no fixed column, grid cell (0, 1) becomes matrix cell (1, 1).
std::unique_ptr<TMatrizGenerica> TControlGUI::GridAMatriz(const TStringGrid& Grid) {
    auto tabla = std::make_unique<TMatriz>();
    tabla->SetNumColumnas(Grid.ColCount() - Grid.FixedCols());
    tabla->SetNumFilas(Grid.RowCount() - Grid.FixedRows());
    for (int c = Grid.FixedCols(); c < Grid.ColCount(); ++c)
        for (int f = Grid.FixedRows(); f < Grid.RowCount(); ++f)
            tabla->SetCelda(c - Grid.FixedCols() + 1, f - Grid.FixedRows() + 1, Grid.Celda(c, f));
    return tabla;
}

std::unique_ptr<TMatrizGenerica> TControlGUI::GridAMatrizTiempo(const TStringGrid& Grid, bool Convertir) {
    auto tabla = std::make_unique<TMatriz>();
    tabla->SetNumColumnas(Grid.ColCount() - 1);  // columns 0 .. count - 1
    // A grid of fewer than three rows gives an empty matrix. That covers a title above the single
    // blank row that LlenarGridDosColumnas leaves for an empty table, and the rule goes by row
    // count, not by the cells' text.
    const int filas = Grid.RowCount() < 3 ? 0 : Grid.RowCount() - Grid.FixedRows();
    tabla->SetNumFilas(filas);
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < Grid.ColCount(); ++c) {
            std::string texto = Grid.Celda(c, f + Grid.FixedRows());
            // Just the first column holds times; with Convertir its text is replaced by the
            // integer time, and the other columns pass unchanged.
            if (Convertir && c == 0) texto = std::to_string(TManejoTiempo::GetTimeStringAsInteger(texto));
            // Columns keep the grid's count from 0 here, unlike in GridAMatriz, while rows count
            // from 1.
            tabla->SetCelda(c, f + 1, texto);
        }
    return tabla;
}
