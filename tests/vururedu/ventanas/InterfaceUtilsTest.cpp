/*
 * Checks the helpers that move data between the windows' controls and the calculations: form
 * fields read by name, unit and fluid combos, one-column grids and list boxes. Text that cannot be
 * used is handled in two ways, and callers must be ready for both: LeerCampos returns the
 * description of the field that failed, while a fractional decimals value or a bad grid cell
 * raises an exception.
 */
#include <QListWidget>
#include <QTableWidget>

#include "PruebaVentanas.h"
#include "logica/utilidades/NalvoError.h"
#include "vururedu/HydraulicUtils.h"
#include "vururedu/ventanas/InterfaceUtils.h"
#include "vururedu/ventanas/NumericUtilsControles.h"
#include "vururedu/ventanas/StringUtils.h"

using namespace vururedu;

namespace {

// These two vectors are parallel: the position of a name gives both the description to report and
// the slot of its value in valores.
const std::vector<std::string> kNombres{"txtA", "txtB", "txtDec"};
const std::vector<std::string> kDescripciones{"dato a", "dato b", "decimales"};

TEST(LeerCampos, ValuesGoToThePositionsOfTheNamesWhateverTheOrderOnTheForm) {
    // The field "otro" is not among the names, so its text is ignored although it is not a number.
    const auto lectura = LeerCampos({{"txtDec", "6"}, {"otro", "x"}, {"txtB", "-2.5"}, {"txtA", "1.5E-6"}}, kNombres,
                                    kDescripciones);
    EXPECT_EQ(lectura.mensaje, "");
    EXPECT_EQ(lectura.valores, (std::vector<double>{1.5e-6, -2.5, 6}));
}

TEST(LeerCampos, FirstFieldThatIsNotANumberStopsTheReading) {
    struct Caso {
        std::vector<TCampoFormulario> campos;
        std::string mensaje;
        std::vector<double> valores;
    };
    // Reading follows the order of the fields, not of the names. In the first case 3 is stored,
    // "tres" stops the reading and "x" is not reached, so the later slots stay 0. Empty text
    // counts as not a number.
    const Caso casos[] = {
        {{{"txtA", "3"}, {"txtB", "tres"}, {"txtDec", "x"}}, "dato b", {3, 0, 0}},
        {{{"txtB", ""}, {"txtA", "x"}}, "dato b", {0, 0, 0}},
        {{{"txtA", "1"}, {"txtB", "2"}, {"txtDec", "seis"}}, "decimales", {1, 2, 0}},
    };
    for (const auto& c : casos) {
        const auto lectura = LeerCampos(c.campos, kNombres, kDescripciones);
        EXPECT_EQ(lectura.mensaje, c.mensaje);
        EXPECT_EQ(lectura.valores, c.valores);
    }
}

TEST(LeerCampos, DecimalsWithAFractionAreRaised) {
    try {
        LeerCampos({{"txtDec", "2.5"}}, kNombres, kDescripciones);
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "Los decimales deben ser un número entero");
    }
}

TEST(IndiceCadena, CountsOnlyTheFirstTexts) {
    const std::vector<std::string> textos{"a", "b", "c", "b"};
    EXPECT_EQ(IndiceCadena("b", textos, 4), 1);
    // "c" is at position 2, outside the first two texts, so it is not found. Of the two "b" above,
    // the first one wins.
    EXPECT_EQ(IndiceCadena("c", textos, 2), -1);
    EXPECT_EQ(IndiceCadena("z", textos, 4), -1);
    EXPECT_EQ(IndiceCadena("a", textos, 10), 0);
}

// Qt needs a QApplication before any widget is built, so the tests that create controls share this
// fixture, while those on plain text use TEST.
class ControlesVururedu : public PruebaVentanas {};

TEST_F(ControlesVururedu, FormEditsAreReadInCreationOrder) {
    // txtB is created first and both texts are invalid, so it is the one reported. Once it holds 4
    // the reading goes on to txtA, and the 4 sits in slot 1, its place among the names.
    QWidget formulario;
    (new QLineEdit("x", &formulario))->setObjectName("txtB");
    (new QLineEdit("y", &formulario))->setObjectName("txtA");
    EXPECT_EQ(LeerCamposFormulario(formulario, kNombres, kDescripciones).mensaje, "dato b");
    formulario.findChild<QLineEdit*>("txtB")->setText("4");
    const auto lectura = LeerCamposFormulario(formulario, kNombres, kDescripciones);
    EXPECT_EQ(lectura.mensaje, "dato a");
    EXPECT_EQ(lectura.valores[1], 4);
}

TEST_F(ControlesVururedu, ComboItemsByText) {
    QComboBox combo;
    LlenarComboUnidades(combo, "Longitud");
    EXPECT_EQ(combo.count(), 7);
    EXPECT_EQ(combo.currentText(), "Metros");
    EXPECT_FALSE(combo.isEditable());
    EXPECT_EQ(IndiceItemCombo(combo, "Millas"), 2);
    EXPECT_EQ(IndiceItemCombo(combo, "Leguas"), -1);
    SeleccionarItemCombo(combo, "Pies");
    EXPECT_EQ(combo.currentText(), "Pies");
    EXPECT_DOUBLE_EQ(ConvertirASIControl(combo, 10), 3.0483);
    // Looking up a missing text gives -1, but selecting one is treated as a programming error and
    // raises.
    EXPECT_THROW(SeleccionarItemCombo(combo, "Leguas"), NalvoAssertionError);
    // An unknown quantity neither empties the combo nor adds to it.
    LlenarComboUnidades(combo, "Cantidad desconocida");
    EXPECT_EQ(combo.count(), 7);
}

TEST_F(ControlesVururedu, FluidChoiceFillsAndLocksTheFluidFields) {
    QComboBox fluido, uDensidad, uViscosidad;
    QLineEdit densidad, viscosidad;
    LlenarComboUnidades(fluido, "Fluido");
    LlenarComboUnidades(uDensidad, "Densidad");
    LlenarComboUnidades(uViscosidad, "Viscosidad");
    EXPECT_EQ(fluido.count(), 23);
    EXPECT_EQ(fluido.currentText(), "Agua a 15ºC");
    // Moved off the first unit on purpose, so that the return to index 0 below shows. The fluid's
    // density is written in that first unit, and with another one selected 999.1 would be
    // converted wrongly.
    uDensidad.setCurrentIndex(2);
    SeleccionarFluido(fluido.currentText().toStdString(), densidad, viscosidad, uDensidad, uViscosidad);
    EXPECT_EQ(densidad.text(), "999.1");
    EXPECT_EQ(viscosidad.text(), "0.00114");
    EXPECT_EQ(uDensidad.currentIndex(), 0);
    EXPECT_TRUE(densidad.isReadOnly());
    EXPECT_FALSE(uViscosidad.isEnabled());
    SeleccionarFluido("Otro", densidad, viscosidad, uDensidad, uViscosidad);
    EXPECT_EQ(densidad.text(), "");
    EXPECT_EQ(viscosidad.text(), "");
    EXPECT_FALSE(viscosidad.isReadOnly());
    EXPECT_TRUE(uDensidad.isEnabled());
}

TEST_F(ControlesVururedu, VectorsInTheFirstColumnOfAGrid) {
    QTableWidget grilla(1, 2);
    LlenarGrillaVector(CargarDiametrosPrograma(), grilla);
    // Row 0 is kept out of the data, so 22 diameters need 23 rows and grid row r holds element r -
    // 1. That is why blanking row 2 below zeroes element 1.
    EXPECT_EQ(grilla.rowCount(), 23);
    EXPECT_EQ(grilla.item(1, 0)->text(), "15");
    EXPECT_EQ(grilla.item(22, 0)->text(), "1800");
    EXPECT_EQ(LeerVectorGrilla(grilla), CargarDiametrosPrograma());

    grilla.item(2, 0)->setText("");
    EXPECT_EQ(LeerVectorGrilla(grilla)[1], 0);
    grilla.item(3, 0)->setText("veinte");
    EXPECT_THROW(LeerVectorGrilla(grilla), NalvoError);

    // Only column 0 was filled, so column 1 needs items before its text can be read. Clearing
    // starts at row 5 of that column and leaves row 4 and column 0 alone.
    grilla.setItem(5, 1, new QTableWidgetItem("b"));
    grilla.setItem(4, 1, new QTableWidgetItem("a"));
    LimpiarGrilla(grilla, 5, 1);
    EXPECT_EQ(grilla.item(5, 1)->text(), "");
    EXPECT_EQ(grilla.item(4, 1)->text(), "a");
    EXPECT_EQ(grilla.item(5, 0)->text(), "60");

    // Only row 0 remains, which also removes the "veinte" that made the previous reading fail.
    grilla.setRowCount(1);
    EXPECT_TRUE(LeerVectorGrilla(grilla).empty());
}

TEST_F(ControlesVururedu, ListBoxHelpers) {
    QListWidget lista;
    // With the default single selection, choosing the second item would drop the first. The items
    // are selected last to first to show that the result follows list order.
    lista.setSelectionMode(QAbstractItemView::MultiSelection);
    AgregarItems(lista, {"G1", "G2", "G3"});
    lista.item(2)->setSelected(true);
    lista.item(0)->setSelected(true);
    EXPECT_EQ(ItemsSeleccionados(lista), (std::vector<std::string>{"G1", "G3"}));
    LimpiarListBox(lista);
    EXPECT_EQ(lista.count(), 0);
}

}  // namespace
