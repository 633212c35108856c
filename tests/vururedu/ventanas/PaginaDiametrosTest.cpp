/*
 * Tests the page where the user picks pipe diameters from one of three sources: the built-in list,
 * a typed list, or groups saved in a text file. The fixture shows the page alone with a temporary
 * folder as the current one, and its helpers work through the page's own controls. A test usually
 * changes the source, saves or loads, and then compares the grids, the lines of the file, the
 * messages and the list handed to the design. The last test covers the conversion of that list
 * without any window.
 */
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <fstream>

#include "tests/logica/utilidades/MensajePrueba.h"
#include "PruebaVentanas.h"
#include "vururedu/Persistencia.h"
#include "vururedu/ventanas/DiametrosPagina.h"
#include "vururedu/ventanas/PaginaDiametros.h"

using namespace vururedu;

namespace {

// Reads the file from the current folder, without line endings. getline() cuts only at '\n', so a
// '\r' left from a "\r\n" ending is removed here. A file that does not exist gives an empty
// vector.
std::vector<std::string> LineasArchivo() {
    std::ifstream archivo(kArchivoDiametros);
    std::vector<std::string> lineas;
    for (std::string l; std::getline(archivo, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lineas.push_back(l);
    }
    return lineas;
}

// The page alone, in a temporary current folder that holds its "Diametros.txt".
class PaginaDiametrosPrueba : public PruebaVentanas {
protected:
    PaginaDiametrosPrueba() {
        // This counter lives outside the page, so it is reset for each test; otherwise what an
        // earlier test left in it could carry over.
        ReiniciarContadorDiametros();
        pagina.show();
        pagina.Preparar();
    }

    TGrillaCadenas& Grilla() { return Control<TGrillaCadenas>(pagina, "stgDiametros"); }
    TGrillaCadenas& Cargados() { return Control<TGrillaCadenas>(pagina, "stgDiametrosCargados"); }
    QSpinBox& Numero() { return Control<QSpinBox>(pagina, "speNumDiametros"); }

    // Saves the shown list under the name typed into the name dialog.
    void Guardar(const std::string& nombre) {
        // The answer has to be registered before the button is pressed, because the name dialog
        // opens and is answered during that click. The name is captured by value so that the
        // stored action keeps its own copy.
        ventanas.Actuar([nombre](QDialog& dialogo) {
            Escribir(dialogo, "txtNombreGrupo", nombre);
            Pulsar(dialogo, "btnAceptar");
        });
        Pulsar(pagina, "btnGuardarDiametros");
    }

    void GuardarTecleados(const std::vector<std::string>& valores, const std::string& unidad,
                          const std::string& nombre) {
        // The order matters: the typed source makes the count and the grid editable, and the count
        // creates the rows before they are filled. Row 0 is the heading, so value i goes to row i
        // + 1; four values need a grid of five rows.
        Pulsar(pagina, "rdbtnDiamUsuario");
        Numero().setValue(static_cast<int>(valores.size()));
        for (std::size_t i = 0; i < valores.size(); ++i) Grilla().FijarCelda(static_cast<int>(i) + 1, 0, valores[i]);
        Elegir(pagina, "cmbUnidadesDiametros", unidad);
        Guardar(nombre);
    }

    void Seleccionar(const std::vector<std::string>& nombres) {
        auto& lista = Control<QListWidget>(pagina, "listbxDiametrosGuardados");
        // Adds to the current selection without clearing it. Each name must be in the list, since
        // front() on an empty result is not valid.
        for (const std::string& n : nombres)
            lista.findItems(QString::fromStdString(n), Qt::MatchExactly).front()->setSelected(true);
    }

    // Declared before the page, so the current folder has already changed when the page is built
    // and still stands when the page is destroyed.
    TCarpetaActualTemporal carpeta_;
    TPaginaDiametros pagina{servicios, nullptr};
};

TEST_F(PaginaDiametrosPrueba, BuiltInListIsShownReadOnlyInMillimetres) {
    EXPECT_EQ(pagina.Fuente(), TFuenteDiametros::Programa);
    // One heading row plus 22 diameters, which is why the last one, 1800, is in row 22.
    EXPECT_EQ(Grilla().rowCount(), 23);
    EXPECT_EQ(Grilla().Celda(0, 0), "DIÁMETROS");
    EXPECT_EQ(Grilla().Celda(1, 0), "15");
    EXPECT_EQ(Grilla().Celda(22, 0), "1800");
    EXPECT_EQ(Grilla().editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(Numero().value(), 22);
    EXPECT_TRUE(Numero().isReadOnly());
    EXPECT_FALSE(Control<QComboBox>(pagina, "cmbUnidadesDiametros").isEnabled());
    EXPECT_EQ(Control<QComboBox>(pagina, "cmbUnidadesDiametros").currentText(), "Milímetros");
    EXPECT_FALSE(Control<QPushButton>(pagina, "btnCargar").isEnabled());
    const TListaDiametros lista = pagina.ObtenerDiametrosDiseno();
    EXPECT_EQ(lista.unidad, "Milímetros");
    EXPECT_EQ(lista.valores.size(), 22u);
    GuardarPantalla(pagina, "vururedu_diametros_programa");
}

TEST_F(PaginaDiametrosPrueba, SavingTheBuiltInListAndRefusedNames) {
    Guardar("Programa");
    std::vector<std::string> lineas = LineasArchivo();
    // Two heading lines plus 22 diameters. The identifiers start at 0, so line index 2 has 0 and
    // line index 23 has 21.
    ASSERT_EQ(lineas.size(), 24u);
    EXPECT_EQ(lineas[0], "[DIAMETROS]");
    EXPECT_EQ(lineas[2], "0\t15\tMilímetros\tPrograma");
    EXPECT_EQ(lineas[23], "21\t1800\tMilímetros\tPrograma");
    // A repeated name and an empty one are both refused, in that order, and the file must keep its
    // 24 lines.
    Guardar("Programa");
    Guardar("");
    EXPECT_EQ(mensajes.Errores(), (std::vector<std::string>{"Error al guardar los diámetros\nEse grupo ya existe",
                                                            "Error al guardar los diámetros\nDebe poner un nombre al grupo"}));
    EXPECT_EQ(LineasArchivo().size(), 24u);
}

TEST_F(PaginaDiametrosPrueba, TypedListKeepsItsValuesWhenTheCountGrows) {
    Pulsar(pagina, "rdbtnDiamUsuario");
    EXPECT_EQ(Grilla().rowCount(), 2);
    EXPECT_EQ(Grilla().Celda(1, 0), "");
    EXPECT_EQ(Numero().value(), 1);
    EXPECT_FALSE(Numero().isReadOnly());
    EXPECT_NE(Grilla().editTriggers(), QAbstractItemView::NoEditTriggers);
    Grilla().FijarCelda(1, 0, "100");
    // Going from 1 to 3 diameters takes the grid from 2 to 4 rows; the new rows come after the
    // value already typed.
    Numero().setValue(3);
    EXPECT_EQ(Grilla().rowCount(), 4);
    EXPECT_EQ(Grilla().Celda(1, 0), "100");
    GuardarPantalla(pagina, "vururedu_diametros_usuario");

    // Empty cells are dropped; a diameter of 0 or less is refused by its row.
    Grilla().FijarCelda(3, 0, "50");
    // Row 2 is still empty, so rows 1 and 3 give {100, 50}: typed order is kept and nothing is
    // sorted at this stage.
    EXPECT_EQ(pagina.ObtenerDiametrosDiseno().valores, (EstructuraVector{100, 50}));
    Grilla().FijarCelda(2, 0, "0");
    EXPECT_EQ(Mensaje([&] { pagina.ObtenerDiametrosDiseno(); }), "El diámetro de la fila 2 debe ser mayor a 0");
    Grilla().FijarCelda(1, 0, "");
    Grilla().FijarCelda(2, 0, "");
    Grilla().FijarCelda(3, 0, "");
    Guardar("vacío");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Error al guardar los diámetros\nDebe haber al menos un diámetro"});
    EXPECT_EQ(LineasArchivo().size(), 2u);  // the file was created with its two header lines
}

TEST_F(PaginaDiametrosPrueba, SavedGroupsLoadSideBySideAndChooseTheDesignList) {
    Pulsar(pagina, "rdbtnCargarDiametros");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"No hay diámetros para cargar"});
    EXPECT_EQ(Control<QListWidget>(pagina, "listbxDiametrosGuardados").count(), 0);
    // Clears the expected error so that the later check for no messages covers only saving and
    // loading.
    mensajes.Limpiar();

    GuardarTecleados({"4", "6", "8", "10"}, "Pulgadas", "Cuatro");
    GuardarTecleados({"100", "150", "200", "250", "300", "350", "400"}, "Milímetros", "Siete");
    Pulsar(pagina, "rdbtnCargarDiametros");
    EXPECT_EQ(Control<QListWidget>(pagina, "listbxDiametrosGuardados").count(), 2);
    Seleccionar({"Cuatro", "Siete"});
    Pulsar(pagina, "btnCargar");
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_TRUE(Cargados().isVisible());
    EXPECT_EQ(Cargados().columnCount(), 2);
    // The longer group sets the height: the heading row, the unit row and seven values make 9.
    // Values start in row 2, so the seventh, 400, is in row 8.
    EXPECT_EQ(Cargados().rowCount(), 9);
    EXPECT_EQ(Cargados().Celda(1, 0), "Pulgadas");
    EXPECT_EQ(Cargados().Celda(8, 1), "400");
    GuardarPantalla(pagina, "vururedu_diametros_guardados");

    EXPECT_EQ(pagina.ObtenerDiametrosDiseno().unidad, "Pulgadas");  // the first group until another is clicked
    // Only the column decides the group. Clicking row 3 of column 1 selects all seven values of
    // "Siete", not the single diameter in that cell.
    Cargados().setCurrentCell(3, 1);
    const TListaDiametros lista = pagina.ObtenerDiametrosDiseno();
    EXPECT_EQ(lista.unidad, "Milímetros");
    EXPECT_EQ(lista.valores.size(), 7u);
    EXPECT_NEAR(DiametrosParaDiseno(lista).back(), 0.4, 1e-12);

    Seleccionar({"Siete"});
    // The other group is taken out of the selection so that only "Siete" is deleted. The file goes
    // from 2 + 4 + 7 = 13 lines to 2 + 4 = 6.
    Control<QListWidget>(pagina, "listbxDiametrosGuardados").item(0)->setSelected(false);
    Pulsar(pagina, "btnEliminarGrupos");
    EXPECT_EQ(LineasArchivo().size(), 6u);
    EXPECT_EQ(Control<QListWidget>(pagina, "listbxDiametrosGuardados").count(), 1);
    // The group chosen is gone from the file: the design has no diameter.
    EXPECT_TRUE(pagina.ObtenerDiametrosDiseno().valores.empty());
}

TEST_F(PaginaDiametrosPrueba, AtMostFiveGroupsAreShown) {
    // Six groups are one over the limit. The load is refused as a whole instead of showing the
    // first five, so the grid stays hidden.
    for (const char* nombre : {"A", "B", "C", "D", "E", "F"}) GuardarTecleados({"100"}, "Milímetros", nombre);
    Pulsar(pagina, "rdbtnCargarDiametros");
    Seleccionar({"A", "B", "C", "D", "E", "F"});
    Pulsar(pagina, "btnCargar");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Se pueden ver máximo 5 grupos de diámetros"});
    EXPECT_FALSE(Cargados().isVisible());
}

// A line cut short is reported when the groups are listed, and a value that is no diameter
// refuses the load; both name the file, and no group is shown.
TEST_F(PaginaDiametrosPrueba, DamagedFilesAreReportedNamingTheFile) {
    const std::string cabecera = "[DIAMETROS]\r\nID\tVALOR\tUNIDADES\tGRUPO\r\n0\t110\tMilímetros\tPVC\r\n";
    // The fourth line stops inside the unit and has no group. Line numbers in the message count
    // from 1 and include the two headings. The intact third line still makes "PVC" available, so
    // one group is listed.
    std::ofstream(kArchivoDiametros, std::ios::binary) << cabecera + "1\t160\tMilí";
    Pulsar(pagina, "rdbtnCargarDiametros");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"La línea 4 del archivo de diámetros \"Diametros.txt\" está "
                                                          "dañada y se omite: 1\t160\tMilí"});
    EXPECT_EQ(Control<QListWidget>(pagina, "listbxDiametrosGuardados").count(), 1);
    mensajes.Limpiar();

    // This line has all four fields, so listing the groups accepts it and the bad value comes out
    // only on loading. Standard number parsing reads "nan" as a number, so a successful parse
    // alone does not make a valid diameter.
    std::ofstream(kArchivoDiametros, std::ios::binary) << cabecera + "1\tnan\tMilímetros\tPVC\r\n";
    // Leaving the saved source and returning to it makes the page read the rewritten file.
    Pulsar(pagina, "rdbtnDiamUsuario");
    Pulsar(pagina, "rdbtnCargarDiametros");
    Seleccionar({"PVC"});
    Pulsar(pagina, "btnCargar");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Error al cargar los diámetros\nNo se pudo leer el archivo "
                                                           "\"Diametros.txt\": La línea 4 del grupo \"PVC\" está "
                                                           "dañada: 'nan' no es un diámetro válido"});
    EXPECT_FALSE(Cargados().isVisible());
}

TEST(DiametrosPagina, AnEmptyListIsRefused) {
    EXPECT_EQ(Mensaje([] { DiametrosParaDiseno({"Milímetros", {}}); }), "Debe haber al menos un diámetro");
    // The conversion turns millimetres into metres and sorts upwards: 300 and 100 become 0.1 and
    // 0.3. This is why back() gives the largest diameter in the test of saved groups.
    EXPECT_EQ(DiametrosParaDiseno({"Milímetros", {300, 100}}), (EstructuraVector{0.1, 0.3}));
}

}  // namespace
