// The series selection frame: lists by kind, variable and element, import and export in the
// three file formats, deleting, the right-click menu, and the column-file options window.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "interfaz/calibracion/FormOpcionesExportacionSPP.h"
#include "interfaz/calibracion/FrameElegirSeries.h"
#include "interfaz/controles/FrameListaChequeoGenerica.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "tests/interfaz/calibracion/CalibracionPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// Fixture for the selection frame. The constructor puts two measured series in the model and then
// fills the frame from it. The tests work the frame's own controls through the helpers, queue the
// answers of the file dialog and options window beforehand, and check both the lists and the
// model, since an action has to change the two together.
class ElegirSeries : public CalibracionPrueba, protected CarpetaPrivada {
protected:
    // Measured pressures at junctions 1 and 2, then the frame.
    ElegirSeries() {
        RedPeriodoExtendido();
        // Read once at the start: the imports need it, and the file contents expected later are
        // built with it.
        unidad = gui.GetUnidadVariable("NODO", "PRESION");
        // Both series start at 00:00 but part afterwards, at 01:00 and 01:30. The column export
        // test depends on this difference to get two files.
        gui.ImportarSerieMedida(Escribir("1.val", "00:00\t30\r\n01:00\t31\r\n"), "1", "NODO", "PRESION", "", unidad);
        gui.ImportarSerieMedida(Escribir("2.val", "00:00\t20\r\n01:30\t21\r\n"), "2", "NODO", "PRESION", "", unidad);
        // Called after the imports, because the lists are filled here from the series the model
        // then holds.
        frame.Inicializar();
        Elegir("ComboBoxVariable", "PRESION");
    }

    QComboBox& Combo(const char* nombre) { return Hijo<QComboBox>(frame, nombre); }
    QListWidget& Series() { return frame.ListaSeries().Lista(); }
    void Elegir(const char* combo, const std::string& texto) { ElegirTexto(Combo(combo), texto); }
    void Pulsar(const char* boton) { QTest::mouseClick(&Hijo<QPushButton>(frame, boton), Qt::LeftButton); }
    // The filter number counts from 1 in the order of the dialog's filter text: 1 is ".ser", 2 is
    // ".dat" and 3 is ".spp". It selects the format to read, and Exportar uses the same numbers.
    void Importar(const std::string& archivo, int filtro) {
        dialogos.Responder(TArchivoElegido{archivo, filtro});
        Pulsar("BtnImportar");
    }
    // Exports the checked series; the options window, when it shows, is answered by the action.
    void Exportar(const std::string& nombre, int filtro, TServicioVentanasGuion::TAccion opciones = nullptr) {
        // Both answers are queued before the button is pressed, as the dialog and the options
        // window open during the click. Callers pass an action for filter 3 and none for filters 1
        // and 2.
        dialogos.Responder(TArchivoElegido{Ruta(nombre), filtro});
        if (opciones) ventanas.Actuar(std::move(opciones));
        Pulsar("BtnExportarSeries");
    }
    // Sets every entry, checked or not, so the result does not depend on earlier checks. A name
    // missing from the list is passed over without a failure.
    void Marcar(const std::vector<std::string>& series) {
        for (int i = 0; i < Series().count(); ++i)
            Series().item(i)->setCheckState(std::find(series.begin(), series.end(), Series().item(i)->text().toStdString()) !=
                                                    series.end()
                                                ? Qt::Checked
                                                : Qt::Unchecked);
    }
    std::string unidad;
    // Built before the constructor body runs, when there is no network yet; its lists get their
    // content from Inicializar.
    TFrameElegirSeries frame{servicios};
};

TEST_F(ElegirSeries, ListsFollowKindVariableAndElement) {
    // Reservoirs are absent here, although the creation form offers them.
    EXPECT_EQ(TextosCombo(Combo("ComboBoxTipoElemento")), (std::vector<std::string>{"NODO", "TUBO"}));
    // An ASSERT, since the element and series lists below hold only for this variable.
    ASSERT_EQ(Combo("ComboBoxVariable").itemText(0).toStdString(), "PRESION") << "the elements are PRESION's";
    // Junctions 3 and 4 are in the network but have no pressure series, so they are not offered.
    EXPECT_EQ(TextosCombo(Combo("ComboBoxIdElemento")), (std::vector<std::string>{"Todos", "1", "2"}));
    EXPECT_EQ(TUtilidadesInterfaz::GetItemsLista(Series()), (std::vector<std::string>{M1, M2}));
    EXPECT_EQ(Hijo<QLabel>(frame.ListaSeries(), "LabelTitulo").text().toStdString(), "Series");
    Elegir("ComboBoxIdElemento", "2");
    EXPECT_EQ(TUtilidadesInterfaz::GetItemsLista(Series()), std::vector<std::string>{M2});
    GuardarPantalla(frame, "FrameElegirSeries");
    // "TUBO": variables, units, elements from "Todos", series.
    Elegir("ComboBoxTipoElemento", "TUBO");
    EXPECT_EQ(TextosCombo(Combo("ComboBoxVariable")), gui.GetVariablesSeries("TUBO"));
    EXPECT_EQ(Combo("ComboBoxUnidades").currentText().toStdString(),
              gui.GetUnidadVariable("TUBO", Combo("ComboBoxVariable").currentText().toStdString()));
    EXPECT_EQ(TextosCombo(Combo("ComboBoxIdElemento")), std::vector<std::string>{"Todos"});
    EXPECT_EQ(Series().count(), 0);
    // A unit is the program's.
    Elegir("ComboBoxTipoElemento", "NODO");
    Elegir("ComboBoxVariable", "PRESION");
    const std::vector<std::string> unidades = TextosCombo(Combo("ComboBoxUnidades"));
    // Picks a unit that differs from the current one wherever that stands in the list, so the
    // choice is a real change. If the current unit were the only one, at(1) would throw and fail
    // the test.
    const std::string otra = unidades[0] == unidad ? unidades.at(1) : unidades[0];
    Elegir("ComboBoxUnidades", otra);
    // The combo changes the unit in the model itself, not just the way this frame shows it.
    EXPECT_EQ(gui.GetUnidadVariable("NODO", "PRESION"), otra);
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(ElegirSeries, ImportsTheThreeFormats) {
    // One section describes the series and another holds its values, joined by the series name in
    // the first column. In the value row the hour stands before the number, which gives "00:00=8"
    // below.
    const std::string ser = "[SERIE]\r\n<ID\tDESCRIPCION\tESCENARIO\tELEMENTO_ID\tTIPO_ELEMENTO\tVARIABLE_ID\tUNIDAD>\r\n"
                            "X:PRESION:NODO:3\td\tX\t3\tNODO\tPRESION\t" + unidad +
                            "\r\n[FIN SERIE]\r\n\r\n[SERIE_VALOR]\r\n<ID\tVALOR\tHORA>\r\nX:PRESION:NODO:3\t00:00\t8\r\n"
                            "[FIN SERIE_VALOR]\r\n\r\n";
    Importar(Escribir("s.ser", ser), 1);
    EXPECT_EQ(ValoresSerie("X:PRESION:NODO:3"), std::vector<std::string>{"00:00=8"});
    // With "Seleccionar todos" checked the new series arrive checked.
    QTest::mouseClick(&Hijo<QCheckBox>(frame.ListaSeries(), "CheckBoxSeleccionarTodos"), Qt::LeftButton);
    // Checked before the import, so that the later check speaks of the new entry and not of the
    // box alone.
    EXPECT_TRUE(TUtilidadesInterfaz::TodosMarcados(Series()));
    // The second row has no junction before its tab, so it continues junction 4 and both values
    // land in one series. The file names no series, and the name is made with "Medida" in front.
    Importar(Escribir("d.dat", ";PRESION\r\n4\t00:00\t40\r\n\t01:00\t41\r\n"), 2);
    EXPECT_EQ(ValoresSerie("Medida:PRESION:NODO:4"), (std::vector<std::string>{"00:00=40", "01:00=41"}));
    // Two series from the constructor, one from the ".ser" file and one from this file.
    EXPECT_EQ(Series().count(), 4);
    EXPECT_TRUE(TUtilidadesInterfaz::TodosMarcados(Series()));
    // The heading of the column is the full series name and is kept as it stands. Junction 1
    // already has a measured pressure series; this one joins it, so the count rises to 5.
    Importar(Escribir("c.spp", "HORA\tY:PRESION:NODO:1\r\n00:00\t11\r\n02:00\t12\r\n"), 3);
    EXPECT_EQ(ValoresSerie("Y:PRESION:NODO:1"), (std::vector<std::string>{"00:00=11", "02:00=12"}));
    EXPECT_EQ(Series().count(), 5);
    EXPECT_TRUE(mensajes.Textos().empty());
    // The heading names one series but the row brings two values, so the whole file is refused and
    // not even the first value is stored.
    Importar(Escribir("m.spp", "HORA\tZ:PRESION:NODO:1\r\n00:00\t1\t2\r\n"), 3);
    EXPECT_EQ(mensajes.Errores(),
              std::vector<std::string>{"La línea \"00:00\t1\t2\" no tiene el mismo número de series que el encabezado"});
    EXPECT_FALSE(gui.ExisteSerie("Z:PRESION:NODO:1"));
    EXPECT_EQ(Series().count(), 5);
}

TEST_F(ElegirSeries, ExportsByFilterAndReimports) {
    Marcar({M1, M2});
    // One name has the extension and the other lacks it. It must be added to "y" but not doubled
    // on "x.ser".
    Exportar("x.ser", 1);
    Exportar("y", 1);
    EXPECT_TRUE(std::filesystem::exists(Ruta("x.ser")));
    EXPECT_TRUE(std::filesystem::exists(Ruta("y.ser")));
    EXPECT_FALSE(std::filesystem::exists(Ruta("x.ser.ser")));
    EXPECT_EQ(dialogos.Peticiones().back().peticion.filtro,
              "Archivos de series|*.ser|Archivos de series compatibles con epanet|*.dat|Archivos de series por columnas|*.spp");
    Exportar("d", 2);
    // rfind with position 0 gives 0 only when the file begins with this text, so just the heading
    // is compared here. The values are checked by the import at the end.
    EXPECT_EQ(Leer(Ruta("d.dat")).rfind(";PRESION (" + unidad + ")\r\n;ID\tHORA\tVALOR\r\n", 0), 0u);
    // Column files: plainly, then element by element on common or interpolated hours.
    Exportar("p", 3, [](QDialog& opciones) { QTest::mouseClick(&Hijo<QPushButton>(opciones, "BtnAceptar"), Qt::LeftButton); });
    // A column file has one hour column for all its series, so series with different hours go to
    // numbered files: 01:00 and 01:30 cannot share a table, hence two groups.
    EXPECT_TRUE(std::filesystem::exists(Ruta("pGrupo1.spp")));
    EXPECT_TRUE(std::filesystem::exists(Ruta("pGrupo2.spp"))) << "the two series have different hours";
    for (const char* horas : {"RadioButtonHorasComunes", "RadioButtonInterpolar"}) {
        Exportar(std::string("e") + horas, 3, [horas](QDialog& opciones) {
            // This click comes first because the choice of hours appears only once the box is
            // checked.
            QTest::mouseClick(&Hijo<QCheckBox>(opciones, "CheckBoxMantenerSeriesElementoJuntas"), Qt::LeftButton);
            QTest::mouseClick(&Hijo<QRadioButton>(opciones, horas), Qt::LeftButton);
            QTest::mouseClick(&Hijo<QPushButton>(opciones, "BtnAceptar"), Qt::LeftButton);
        });
        EXPECT_TRUE(std::filesystem::exists(Ruta(std::string("e") + horas + "Grupo1.spp"))) << horas;
    }
    // The file name has already been accepted when the options window is cancelled, and still
    // nothing may be written.
    Exportar("cancelada", 3, [](QDialog& opciones) { QTest::mouseClick(&Hijo<QPushButton>(opciones, "BtnCancelar"), Qt::LeftButton); });
    EXPECT_FALSE(std::filesystem::exists(Ruta("canceladaGrupo1.spp")));
    EXPECT_TRUE(mensajes.Textos().empty());
    // Deleted, then read back from each format.
    const std::vector<std::string> antes{ValoresSerie(M1)[1], ValoresSerie(M2)[1]};
    // Works on the checked entries, which are still those set by Marcar at the start of the test.
    Pulsar("BtnEliminarSeries");
    EXPECT_FALSE(gui.ExisteSerie(M1));
    EXPECT_EQ(Series().count(), 0);
    EXPECT_EQ(TextosCombo(Combo("ComboBoxIdElemento")), std::vector<std::string>{"Todos"});
    // The files of one export and the filter that reads them back. The column format needs both of
    // its files to recover the two series.
    struct Copia {
        std::vector<std::string> archivos;
        int filtro;
    };
    for (const Copia& copia : {Copia{{"x.ser"}, 1}, Copia{{"d.dat"}, 2}, Copia{{"pGrupo1.spp", "pGrupo2.spp"}, 3}}) {
        for (const std::string& archivo : copia.archivos) Importar(Ruta(archivo), copia.filtro);
        // An ASSERT, because the next line takes the second value of each series and would read
        // past the end if one were missing.
        ASSERT_TRUE(gui.ExisteSerie(M1) && gui.ExisteSerie(M2)) << copia.filtro;
        // The second value is the telling one: its hour differs between the two series, so
        // mixed-up columns or junctions would show.
        EXPECT_EQ((std::vector<std::string>{ValoresSerie(M1)[1], ValoresSerie(M2)[1]}), antes) << copia.filtro;
        // Each format must start with no pressure series, or it could pass on what the one before
        // had left.
        gui.EliminarSeries(gui.GetSeriesEscenario("NODO", "PRESION"));
    }
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(ElegirSeries, RightClickMenuDeletesTheEntryUnderThePointer) {
    QListWidget& lista = Series();
    QMenu& menu = Hijo<QMenu>(frame, "PopupMenuEliminarSerie");
    // The list needs a real layout before positions can be turned into entries.
    frame.show();
    // Three pixels above the lower edge of the list, well below its two entries; the ASSERT makes
    // sure that no entry lies there.
    const QPoint debajo(5, lista.viewport()->height() - 3);
    ASSERT_EQ(lista.itemAt(debajo), nullptr);
    // The click goes to the viewport, the widget inside the list that receives mouse events and
    // whose coordinates itemAt uses.
    QTest::mouseClick(lista.viewport(), Qt::RightButton, {}, debajo);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(lista.selectedItems().isEmpty());
    // Closed again so that the next visibility check can only be met by the second click.
    menu.hide();
    QTest::mouseClick(lista.viewport(), Qt::RightButton, {}, lista.visualItemRect(lista.item(1)).center());
    EXPECT_TRUE(menu.isVisible());
    ASSERT_EQ(lista.selectedItems().size(), 1);
    EXPECT_EQ(lista.selectedItems()[0]->text().toStdString(), M2);
    // Triggered directly, so the test does not depend on where the menu opened. The selected entry
    // is deleted, although no entry was checked in this test.
    menu.actions().front()->trigger();
    EXPECT_FALSE(gui.ExisteSerie(M2));
    EXPECT_EQ(TUtilidadesInterfaz::GetItemsLista(lista), std::vector<std::string>{M1});
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(ElegirSeries, ColumnFileOptions) {
    TFormOpcionesExportacionSPP opciones(nullptr);
    EXPECT_EQ(opciones.windowTitle().toStdString(), "FormOpcionesExportacionSPP");
    // isVisible is false for any control in a window that is not shown, so the checks on the group
    // would mean nothing without this.
    opciones.show();
    QGroupBox& horas = Hijo<QGroupBox>(opciones, "RadioGroupCreacionRegistros");
    QCheckBox& juntas = Hijo<QCheckBox>(opciones, "CheckBoxMantenerSeriesElementoJuntas");
    EXPECT_FALSE(horas.isVisible());
    // Starting values: elements are not kept together, and common hours are chosen although that
    // choice is still hidden.
    EXPECT_FALSE(opciones.GetMantenerJuntas());
    EXPECT_TRUE(opciones.GetHorasComunes());
    QTest::mouseClick(&juntas, Qt::LeftButton);
    EXPECT_TRUE(horas.isVisible());
    GuardarPantalla(opciones, "FormOpcionesExportacionSPP");
    QTest::mouseClick(&juntas, Qt::LeftButton);
    EXPECT_FALSE(horas.isVisible());
    // The answer is yes before any button is pressed, and closing the window leaves it so. A
    // caller gets no only after "Cancelar".
    EXPECT_TRUE(opciones.GetRespuesta());
    opciones.close();
    EXPECT_TRUE(opciones.GetRespuesta()) << "the close box answers yes";
    QTest::mouseClick(&Hijo<QPushButton>(opciones, "BtnCancelar"), Qt::LeftButton);
    EXPECT_FALSE(opciones.GetRespuesta());
}

}  // namespace
