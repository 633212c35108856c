// The insertion defaults dialog and the curve forms.
#include <QComboBox>
#include <QTabWidget>

#include "interfaz/controles/StringGrid.h"
#include "interfaz/dialogos/DialogoPropInsercion.h"
#include "interfaz/dialogos/FormCrearCurva.h"
#include "interfaz/dialogos/FormCurvas.h"
#include "interfaz/dialogos/FormEditarCurva.h"
#include "interfaz/dialogos/PuntosCurva.h"
#include "logica/utilidades/Matriz.h"
#include "tests/interfaz/dialogos/PruebaDialogos.h"

namespace {

using Insercion = PruebaDialogos;

// The controls are read straight after construction, with no earlier show(), so the constructor
// itself has to fill in the texts and units.
TEST_F(Insercion, OpensOnTheJunctionPageWithTheDefaultsAndUnits) {
    TDialogoPropInsercion dialogo(mensajes, nullptr);
    EXPECT_EQ(dialogo.windowTitle(), "Propiedades Inserción");
    const auto& paginas = Control<QTabWidget>(dialogo, "Paginas");
    EXPECT_EQ(paginas.tabText(paginas.currentIndex()), "Nudos");
    EXPECT_EQ(Texto(Control<QLineEdit>(dialogo, "TextBoxLGH")), "50");
    EXPECT_EQ(Texto(Control<QLineEdit>(dialogo, "TextBoxExpEmisor")), "0.5");
    EXPECT_EQ(Control<QComboBox>(dialogo, "ComboBoxDiametro").currentText(), "Metros");
    const auto& porLongitud = Control<QComboBox>(dialogo, "ComboBoxCoefMenorUnit");
    EXPECT_EQ(porLongitud.currentText(), "1/Metros");
    // findText gives -1 for a missing item, so this checks that the other unit is on offer without
    // fixing its place in the list.
    EXPECT_GE(porLongitud.findText("1/Kilometros"), 0);
    GuardarPantalla(dialogo, "dialogo_prop_insercion");
}

// The unit is chosen before the number is typed, and the number is taken as being in that unit:
// 150 typed under Milimetros is stored as 150, not converted from the metres the dialog opened
// with.
TEST_F(Insercion, ChosenUnitsChangeTheProgramsUnitsAndStoreTheNumbersTyped) {
    TDialogoPropInsercion dialogo(mensajes, nullptr);
    Control<QComboBox>(dialogo, "ComboBoxDiametro").setCurrentText("Milimetros");
    Escribir(Control<QLineEdit>(dialogo, "TextBoxDiametroTubo"), "150");
    Control<QComboBox>(dialogo, "ComboBoxCoefMenorUnit").setCurrentText("1/Kilometros");
    Escribir(Control<QLineEdit>(dialogo, "TextBoxCoefMenoresUnit"), "20");
    Escribir(Control<QLineEdit>(dialogo, "TextBoxZNodos"), "12.5");
    Pulsar(dialogo, "BtnAceptar");
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(gui.GetUnidadVariable("TUBO", "DIAMETRO"), "Milimetros");
    // The combo offers the inverse of a length, so choosing 1/Kilometros shows up as the pipe's
    // length unit changing to Kilometros.
    EXPECT_EQ(gui.GetUnidadVariable("TUBO", "LONGITUD"), "Kilometros");
    EXPECT_DOUBLE_EQ(gui.GetValorPredeterminado("TUBO", "DIAMETRO"), 150);
    EXPECT_NEAR(gui.GetValorPredeterminado("TUBO", "COEF_MENORES_UNIT"), 20, 1e-9);
    EXPECT_DOUBLE_EQ(gui.GetValorPredeterminado("NODO", "Z"), 12.5);
    EXPECT_TRUE(mensajes.Textos().empty());
}

// Escribir sends the focus events itself, so the exit check runs without the window having real
// focus. The refusal needs no accept button: -3 goes back to "0" as soon as the field is left.
TEST_F(Insercion, NegativeElevationIsRefusedOnLeavingTheField) {
    TDialogoPropInsercion dialogo(mensajes, nullptr);
    auto& z = Control<QLineEdit>(dialogo, "TextBoxZEmbalse");
    Escribir(z, "-3");
    EXPECT_EQ(Texto(z), "0");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"El valor de la celda debe ser positivo."});
}

// A text left in the focused edit (Enter skips its exit check) stores nothing at all.
TEST_F(Insercion, NonNumberOnAcceptStoresNothingAndKeepsTheDialogOpen) {
    TDialogoPropInsercion dialogo(mensajes, nullptr);
    // isVisible() is true only for a widget that was shown, so without this call the later check
    // that the dialog stays open would fail whatever the button did.
    dialogo.show();
    Control<QComboBox>(dialogo, "ComboBoxDiametro").setCurrentText("Milimetros");
    // This value and the unit above are both valid. They are there to show that every field is
    // checked before the first one is stored: after the refusal the diameter unit is still Metros
    // and Z is still 0.
    Control<QLineEdit>(dialogo, "TextBoxZNodos").setText("7");
    Control<QLineEdit>(dialogo, "TextBoxCoefReaccionPared").setText("abc");
    Pulsar(dialogo, "BtnAceptar");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"El valor de la celda debe ser numérico."});
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(gui.GetUnidadVariable("TUBO", "DIAMETRO"), "Metros");
    EXPECT_DOUBLE_EQ(gui.GetValorPredeterminado("NODO", "Z"), 0);
}

// The 80 is a valid number that has already passed its exit check, so only the cancel button keeps
// it and the chosen unit from reaching the controller.
TEST_F(Insercion, CancelKeepsDefaultsAndUnits) {
    TDialogoPropInsercion dialogo(mensajes, nullptr);
    Control<QComboBox>(dialogo, "ComboBoxLGH").setCurrentText("Pies");
    Escribir(Control<QLineEdit>(dialogo, "TextBoxLGH"), "80");
    Pulsar(dialogo, "BtnCancelar");
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    EXPECT_EQ(gui.GetUnidadVariable("EMBALSE", "LGH"), "Metros");
    EXPECT_DOUBLE_EQ(gui.GetValorPredeterminado("EMBALSE", "LGH"), 50);
}

// Supplies the two ends of a curve test: rows written into a form's grid, and stored points read
// back from the controller. The tests can then compare what was stored with what the form shows.
class Curvas : public PruebaDialogos {
protected:
    // The curve's points as (x, y).
    std::vector<std::pair<double, double>> Puntos(const std::string& ID) {
        TMatriz tabla;
        gui.GetTablaCurva(ID, tabla);
        std::vector<std::pair<double, double>> puntos;
        // Column 2 of the table holds the opening and column 1 the coefficient, so a grid row
        // {"2", "50"} comes back as the pair (50, 2). std::stod throws on an empty or non-numeric
        // cell.
        for (tabla.First(); !tabla.Eof(); tabla.Next())
            puntos.emplace_back(std::stod(tabla.GetCelda(2)), std::stod(tabla.GetCelda(1)));
        return puntos;
    }
    static void Filas(TStringGrid& Grid, const std::vector<TFilaCurva>& Filas) {
        // Row 0 is the heading, so three points need four rows and point i goes to row i + 1. A
        // shorter list also shrinks the grid, which drops rows left by an earlier call.
        Grid.SetRowCount(static_cast<int>(Filas.size()) + 1);
        for (size_t i = 0; i < Filas.size(); ++i) {
            Grid.SetCelda(0, static_cast<int>(i) + 1, Filas[i].coeficiente);
            Grid.SetCelda(1, static_cast<int>(i) + 1, Filas[i].apertura);
        }
    }
    bool ExisteCurva(const std::string& ID) { return gui.GetListaCurvas()->Existe(ID); }
};

// One form goes through two refusals, a creation and further row changes, so it must stay usable
// after each press of BTNAceptar.
TEST_F(Curvas, CreatingNeedsANameAndKeepsTheOpeningWithinBounds) {
    TFormCrearCurva form(mensajes, nullptr);
    EXPECT_EQ(form.windowTitle(), "Crear un curva");
    auto& grid = Control<TStringGrid>(form, "SGRPuntos");
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Celda(0, 0), "COEF_MENORES");
    EXPECT_EQ(grid.Celda(1, 0), "% APERTURA");
    // The heading and one row are the least the grid keeps; removing a row at that size changes
    // nothing.
    Pulsar(form, "BTNRemoverFila");
    EXPECT_EQ(grid.RowCount(), 2);
    // The name is checked ahead of the rows: the single row is still blank here, yet the only
    // error is about the ID.
    Pulsar(form, "BTNAceptar");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Tiene que poner un ID a la curva."});
    mensajes.Limpiar();
    Control<QLineEdit>(form, "TXTNombre").setText("V1");
    // The bad opening sits between two valid rows, so this also shows that the valid first row
    // does not leave a partial curve behind.
    Filas(grid, {{"0.5", "0"}, {"2", "101"}, {"9", "100"}});
    Pulsar(form, "BTNAceptar");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Los porcentajes de apertura deben ser menores de 100%"});
    EXPECT_FALSE(ExisteCurva("V1"));
    mensajes.Limpiar();
    // A row with an empty coefficient is skipped, not refused: these four rows give three points,
    // and the opening 70 is missing from the stored curve.
    Filas(grid, {{"0.5", "0"}, {"2", "50"}, {"", "70"}, {"9", "100"}});
    GuardarPantalla(form, "form_crear_curva");
    Pulsar(form, "BTNAceptar");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"La curva ha sido creada"});
    EXPECT_EQ(Puntos("V1"), (std::vector<std::pair<double, double>>{{0, 0.5}, {50, 2}, {100, 9}}));
    // Creating the curve leaves the grid as it was, skipped row included: the heading and four
    // rows make 5, so adding gives 6 and removing goes back to 5.
    Pulsar(form, "BTNAgregarFila");
    EXPECT_EQ(grid.RowCount(), 6);
    Pulsar(form, "BTNRemoverFila");
    EXPECT_EQ(grid.RowCount(), 5);
}

// Calls CrearCurva directly, with no form, and compares the message each refusal gives. The limits
// are exclusive of the valid edges: 0 is accepted for both values, while -1 and -0.1 are not.
TEST_F(Curvas, CreatingRefusesRowsThatAreNoPointOfACurve) {
    const struct {
        TFilaCurva fila;
        const char* mensaje;
    } casos[] = {
        {{"1", "-1"}, "Los porcentajes de apertura deben ser mayores a 0%"},
        {{"-0.1", "10"}, "Los coeficientes de pérdidas menores deben ser positivos"},
        {{"1", "diez"}, "'diez' is not a valid floating point value"},
    };
    for (const auto& caso : casos) {
        // A valid point comes before the bad one, so the refusal happens on the second row and the
        // curve must still not exist afterwards.
        EXPECT_EQ(Mensaje([&] { CrearCurva(gui, "V2", {{"0", "0"}, caso.fila}); }), caso.mensaje);
        EXPECT_FALSE(ExisteCurva("V2"));
    }
    // The point list is empty, so it is the reserved name that is refused and not a row.
    EXPECT_EQ(Mensaje([&] { CrearCurva(gui, "CONSTANTE", {}); }), "No se pueden crear cuvas con Id = 0");
}

TEST_F(Curvas, EditingLoadsRewritesWithoutBoundsAndKeepsTheCurveOnABadRow) {
    // The curve is created before the form is built and shown, so that the form's list can include
    // it.
    CrearCurva(gui, "V1", {{"0.5", "0"}, {"2", "50"}});
    TFormEditarCurva form(mensajes, nullptr);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Editar Curva");
    auto& combo = Control<QComboBox>(form, "COMBOXIdCurvas");
    auto& grid = Control<TStringGrid>(form, "SGRPuntos");
    ASSERT_GE(combo.findText("V1"), 0);
    combo.setCurrentIndex(combo.findText("V1"));
    // Qt emits activated only when the user picks an item, not on setCurrentIndex, so the signal
    // is sent by hand to make the form load the curve.
    emit combo.activated(combo.currentIndex());
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Celda(0, 2), "2");
    EXPECT_EQ(grid.Celda(1, 2), "50");
    EXPECT_TRUE(Control<QPushButton>(form, "BTNAgregarFila").isEnabled());
    // The first row is valid and the second is not. The point (50, 2) surviving shows that the old
    // curve is not emptied until all the new rows have been read.
    Filas(grid, {{"0.5", "0"}, {"2", "x"}});
    Pulsar(form, "BTNGuardarCambios");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"'x' is not a valid floating point value"});
    EXPECT_EQ(Puntos("V1"), (std::vector<std::pair<double, double>>{{0, 0.5}, {50, 2}}));
    mensajes.Limpiar();
    // Creating a curve would refuse both values, the negative coefficient and the opening above
    // 100. Editing takes them, and this single row replaces both old points.
    Filas(grid, {{"-5", "150"}});
    Pulsar(form, "BTNGuardarCambios");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"La curva V1 ha sido actualizada"});
    EXPECT_EQ(Puntos("V1"), (std::vector<std::pair<double, double>>{{150, -5}}));
    GuardarPantalla(form, "form_editar_curva");
}

// The row count of this curve is fixed by disabling both row buttons, but its one row can still be
// filled in and saved.
TEST_F(Curvas, ConstantCurveShowsItsPointsWithoutAddingOrRemovingRows) {
    TFormEditarCurva form(mensajes, nullptr);
    form.show();
    auto& combo = Control<QComboBox>(form, "COMBOXIdCurvas");
    combo.setCurrentIndex(combo.findText("CONSTANTE"));
    emit combo.activated(combo.currentIndex());
    EXPECT_TRUE(mensajes.Errores().empty());
    EXPECT_FALSE(Control<QPushButton>(form, "BTNAgregarFila").isEnabled());
    EXPECT_FALSE(Control<QPushButton>(form, "BTNRemoverFila").isEnabled());
    auto& grid = Control<TStringGrid>(form, "SGRPuntos");
    EXPECT_EQ(grid.RowCount(), 2);
    grid.SetCelda(0, 1, "1");
    grid.SetCelda(1, 1, "50");
    Pulsar(form, "BTNGuardarCambios");
    EXPECT_EQ(Puntos("CONSTANTE"), (std::vector<std::pair<double, double>>{{50, 1}}));
    gui.LimpiarCurva("CONSTANTE");  // the built-in curve outlives the network
}

TEST_F(Curvas, WithNoCurveTheEditFormSaysSo) {
    // Removing this curve leaves none to list, and the form then reports it on opening, with no
    // action from the user.
    gui.DeleteCurva("CONSTANTE");
    TFormEditarCurva form(mensajes, nullptr);
    form.show();
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"No hay curvas disponibles"});
}

TEST_F(Curvas, TheCurvesWindowOpensTheFormAndCloses) {
    TFormCurvas form(servicios, nullptr);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Curvas");
    GuardarPantalla(form, "form_curvas");
    // The check is registered before the click because the child window is opened by the click
    // itself. It runs on that window and tells the two forms apart by title.
    ventanas.Actuar([](QDialog& hija) { EXPECT_EQ(hija.windowTitle(), "Crear un curva"); });
    Pulsar(form, "BTNCrearCurva");
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(ventanas.Mostradas().size(), 1u);
    // Opening a child hides this window, so it has to be shown again before the second button.
    // Mostradas() keeps adding up, which is why the count goes from 1 to 2.
    form.show();
    ventanas.Actuar([](QDialog& hija) { EXPECT_EQ(hija.windowTitle(), "Editar Curva"); });
    Pulsar(form, "BTNEditarCurva");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ventanas.Mostradas().size(), 2u);
}

}  // namespace
