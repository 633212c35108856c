// The calibration form over the small extended-period network with one measured series: its
// pages, the captions it gives the frames, the frames made ready at creation, and the pages
// that re-read the model when shown.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "interfaz/calibracion/FormCalibracion.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "tests/interfaz/calibracion/CalibracionPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

using Textos = std::vector<std::string>;

// Fixture for the whole form. The model gets its network, one measured series and one scenario
// before the form is made, so the tests can tell what the frames read at creation from what they
// read later, when a page is shown. Control names repeat between frames, so the helpers look for a
// control inside a named frame.
class FormCalibracion : public CalibracionPrueba, protected CarpetaPrivada {
protected:
    FormCalibracion() {
        RedPeriodoExtendido();
        // Measured before the form exists: the creation test expects this series in the lists with
        // no page change.
        Medir("2");
        gui.AddEscenario("Base", "Sin cambios");
        // Made last, for the frames read the model while the form is being built.
        forma = std::make_unique<TFormCalibracion>(servicios, portapapeles);
    }

    // Gives a junction a short pressure series. The file takes the junction's name, so measuring
    // "2" and later "1" uses two files.
    void Medir(const std::string& nodo) {
        gui.ImportarSerieMedida(Escribir(nodo + ".val", "00:00\t20\r\n01:00\t21\r\n"), nodo, "NODO", "PRESION", "",
                                gui.GetUnidadVariable("NODO", "PRESION"));
    }
    QTabWidget& Paginas(const char* nombre) { return Hijo<QTabWidget>(*forma, nombre); }
    static Textos Titulos(const QTabWidget& paginas) {
        Textos titulos;
        for (int i = 0; i < paginas.count(); ++i) titulos.push_back(paginas.tabText(i).toStdString());
        return titulos;
    }
    // Object names are compared apart from the titles: the titles are what the user reads, the
    // names are what the other helpers search by.
    static Textos Nombres(const QTabWidget& paginas) {
        Textos nombres;
        for (int i = 0; i < paginas.count(); ++i) nombres.push_back(paginas.widget(i)->objectName().toStdString());
        return nombres;
    }
    // The list at the end of a path of control names.
    QListWidget& Lista(std::initializer_list<const char*> camino) {
        // Each name narrows the search to the control found before.
        // {"FrameCalibracionRestricciones", "ListBoxSeriesDisponibles"} finds the frame first and
        // then the list in it, while a search from the form could return the list of the genetic
        // algorithm frame, which has the same name. The path needs at least one name.
        QObject* control = forma.get();
        for (auto nombre = camino.begin(); nombre + 1 != camino.end(); ++nombre) control = &Hijo<QWidget>(*control, *nombre);
        // The last name is handled apart because it must be a list, while those before it may be
        // any widget.
        return Hijo<QListWidget>(*control, *(camino.end() - 1));
    }
    // The frame is needed because names such as "ComboBoxVariable" are used in more than one.
    QComboBox& Combo(const char* frame, const char* combo) { return Hijo<QComboBox>(Hijo<QWidget>(*forma, frame), combo); }
    static bool Contiene(const Textos& textos, const std::string& texto) {
        return std::find(textos.begin(), textos.end(), texto) != textos.end();
    }
    static Textos Entradas(const QListWidget& lista) { return TUtilidadesInterfaz::GetItemsLista(lista); }
    static Textos Entradas(const QComboBox& combo) { return TextosCombo(combo); }
    // Changing the page from code raises the same change signal as a click on the tab. Showing the
    // page that is already current raises none, so a test that waits for a new reading must come
    // from another page.
    void Mostrar(const char* paginas, const char* pagina) {
        Paginas(paginas).setCurrentWidget(&Hijo<QWidget>(*forma, pagina));
    }

    std::unique_ptr<TFormCalibracion> forma;
};

TEST_F(FormCalibracion, PagesInOrderWithTheFormsCaptions) {
    EXPECT_EQ(forma->windowTitle(), "Calibración");
    QTabWidget& tipos = Paginas("PageControlTiposCalibracion");
    // Compared as whole lists, so a page added, removed or moved fails the test.
    EXPECT_EQ(Titulos(tipos),
              (Textos{"Series", "Calibración Manual", "Algoritmos Genéticos", "Restricciones", "Lógica Difusa"}));
    EXPECT_EQ(Nombres(tipos), (Textos{"TabSheetSeries", "TabSheetCalibracionManual", "TabSheetCalibracionAlgoritmosGeneticos",
                                      "TabSheetCalibracionRestricciones", "TabSheetCalibracionLogicaDifusa"}));
    EXPECT_EQ(Titulos(Paginas("PageControlSeries")), (Textos{"Visualizar Series", "Generar Series del Modelo"}));
    EXPECT_EQ(Titulos(Paginas("PageControlCalibracionManual")), (Textos{"Escenarios", "Generación de Modelos"}));
    // Each page with a frame it must hold. The search runs below the page and not below the form,
    // so a frame placed on the wrong page is caught.
    const std::pair<const char*, const char*> contenidos[] = {
        {"TabSheetVisualizarSeries", "FrameMostrarSeries"},
        {"TabSheetGenerarSeriesModelo", "FrameGenerarSeriesModelo1"},
        {"TabSheetEscenarios", "FrameEscenarios"},
        {"TabSheetGeneracionModelos", "FrameGenerarModelos"},
        {"TabSheetCalibracionAlgoritmosGeneticos", "FrameCalibracionAlgoritmosGeneticos"},
        {"TabSheetCalibracionRestricciones", "FrameCalibracionRestricciones"},
        {"TabSheetCalibracionLogicaDifusa", "FrameCalibracionLogicaDifusa1"},
    };
    for (const auto& [pagina, frame] : contenidos)
        EXPECT_NE(Hijo<QWidget>(*forma, pagina).findChild<QWidget*>(frame), nullptr) << pagina << " " << frame;

    // Captions of the frames as the form shows them; the constraint frame keeps its own.
    const auto textos = [](QWidget& raiz) {
        // findChildren goes down through all levels, so captions of nested frames are gathered
        // too. QAbstractButton takes in push buttons, check boxes, radio buttons and tool buttons
        // at once.
        Textos t;
        for (auto* c : raiz.findChildren<QLabel*>()) t.push_back(c->text().toStdString());
        for (auto* c : raiz.findChildren<QGroupBox*>()) t.push_back(c->title().toStdString());
        for (auto* c : raiz.findChildren<QAbstractButton*>()) t.push_back(c->text().toStdString());
        return t;
    };
    const auto tiene = [](const Textos& t, const std::string& texto) { return std::find(t.begin(), t.end(), texto) != t.end(); };
    // Only the listed captions are looked for, so other texts in a frame do not fail the test.
    const std::pair<const char*, Textos> casos[] = {
        {"FrameMostrarSeries",
         {"Elija el Tipo de Visualización Deseado", "Gráficas de Series", "Tipo de Elemento", "Crear Serie",
          "Importar Series", "Exportar Series", "Eliminar Series", "Seleccionar Todos", "Soltar Todos"}},
        {"FrameEscenarios", {"Crear más Grupos y Acciones", "Importar Archivo de DRAVOK"}},
        {"FrameCalibracionAlgoritmosGeneticos",
         {"Escoja Series a Calibrar", "Series Disponibles", "Series para Calibración",
          "Calcular Adaptabilidad Actual para Calibración con las Series Escogidas", "Adaptabilidad Actual",
          "Calcular Adaptabilidad", "Datos de la Simulación", "Tipo de Elemento a Calibrar", "Variable a Calibrar",
          "Algoritmo Genético"}},
        {"FrameCalibracionRestricciones",
         {"Escoja las series con las que desea calibrar", "Series disponibles", "Calcular Error", "Error actual",
          "Calibrar"}},
        {"FrameCalibracionLogicaDifusa1", {"Abrir Mediciones", "Abrir Reglas", "Calibrar Red"}},
    };
    for (const auto& [frame, esperados] : casos) {
        const Textos t = textos(Hijo<QWidget>(*forma, frame));
        // The frame and the text are printed because one failing line stands for many captions.
        for (const std::string& texto : esperados) EXPECT_TRUE(tiene(t, texto)) << frame << ": " << texto;
    }
}

TEST_F(FormCalibracion, FramesReadyAtCreationOnTheFirstPage) {
    // The form is not shown in this test, so what the lists hold below was read at creation and
    // not by a page being shown.
    EXPECT_EQ(Paginas("PageControlTiposCalibracion").currentWidget()->objectName(), "TabSheetSeries");
    EXPECT_EQ(Paginas("PageControlSeries").currentWidget()->objectName(), "TabSheetVisualizarSeries");
    EXPECT_EQ(Entradas(Combo("FrameMostrarSeries", "ComboBoxTipoElemento")), (Textos{"NODO", "TUBO"}));
    // Junction 2 is here because it has a measured series; the next line finds it in a list of
    // nodes that does not depend on measurements.
    EXPECT_TRUE(Contiene(Entradas(Combo("FrameMostrarSeries", "ComboBoxIdElemento")), "2"));
    EXPECT_TRUE(Contiene(Entradas(Lista({"FrameGenerarSeriesModelo1", "ListaChequeoIdsNodos", "CheckListBoxLista"})), "2"));
    EXPECT_EQ(Entradas(Combo("FrameEscenarios", "ComboEscenario")), Textos{"Base"});
    EXPECT_EQ(Entradas(Lista({"FrameGenerarModelos", "CheckListBoxEscenarios"})), Textos{"Base"});
    EXPECT_EQ(Combo("FrameCalibracionAlgoritmosGeneticos", "ComboBoxVariable").currentText(), "DIAMETRO");
    // The series carries the name that the import gave it. Both calibration frames must offer it,
    // each in its own list.
    EXPECT_EQ(Entradas(Lista({"FrameCalibracionAlgoritmosGeneticos", "ListBoxSeriesDisponibles"})),
              Textos{"Medida:PRESION:NODO:2"});
    EXPECT_EQ(Entradas(Lista({"FrameCalibracionRestricciones", "ListBoxSeriesDisponibles"})),
              Textos{"Medida:PRESION:NODO:2"});
    EXPECT_EQ(mensajes.Textos(), Textos{});
}

TEST_F(FormCalibracion, PagesReadTheModelWhenShown) {
    // Shown before the model changes, so that the new scenario, series and junction can reach the
    // lists only through the page changes that follow.
    forma->show();
    gui.AddEscenario("Alto", "Demandas altas");
    Medir("1");
    gui.AddNodo("5", false, 300, 100, 0, 1);

    Mostrar("PageControlTiposCalibracion", "TabSheetCalibracionRestricciones");
    EXPECT_TRUE(Contiene(Entradas(Lista({"FrameCalibracionRestricciones", "ListBoxSeriesDisponibles"})),
                         "Medida:PRESION:NODO:1"));

    Mostrar("PageControlTiposCalibracion", "TabSheetCalibracionManual");
    // The combo puts "Alto" before "Base", although "Base" was added first. The check list of the
    // generation page keeps the order of adding, as the check after its own page is shown
    // confirms.
    EXPECT_EQ(Entradas(Combo("FrameEscenarios", "ComboEscenario")), (Textos{"Alto", "Base"}));
    // Its page is not the one in view, so it still shows the old scenarios. Each inner page reads
    // the model when it is shown itself, not when the outer page is.
    EXPECT_EQ(Entradas(Lista({"FrameGenerarModelos", "CheckListBoxEscenarios"})), Textos{"Base"});
    Mostrar("PageControlCalibracionManual", "TabSheetGeneracionModelos");
    EXPECT_EQ(Entradas(Lista({"FrameGenerarModelos", "CheckListBoxEscenarios"})), (Textos{"Base", "Alto"}));

    // The elements with measured series, and every node to make series of.
    EXPECT_FALSE(Contiene(Entradas(Combo("FrameMostrarSeries", "ComboBoxIdElemento")), "1"));
    // Up to here the combo lacked junction 1, though the model has had its series since the start
    // of the test. Coming back to the page brings it in.
    Mostrar("PageControlTiposCalibracion", "TabSheetSeries");
    EXPECT_TRUE(Contiene(Entradas(Combo("FrameMostrarSeries", "ComboBoxIdElemento")), "1"));
    // The path is kept because the same list is read before and after its page is shown.
    const char* nodos[] = {"FrameGenerarSeriesModelo1", "ListaChequeoIdsNodos", "CheckListBoxLista"};
    EXPECT_FALSE(Contiene(Entradas(Lista({nodos[0], nodos[1], nodos[2]})), "5"));
    // Returning to the outer page was not enough to bring junction 5; its own inner page has to be
    // shown.
    Mostrar("PageControlSeries", "TabSheetGenerarSeriesModelo");
    EXPECT_TRUE(Contiene(Entradas(Lista({nodos[0], nodos[1], nodos[2]})), "5"));
    EXPECT_EQ(mensajes.Errores(), Textos{});
}

TEST_F(FormCalibracion, FirstPageSelectedAtCreationOnly) {
    forma->show();
    // The last page is chosen because it cannot be mistaken for the starting one.
    Mostrar("PageControlTiposCalibracion", "TabSheetCalibracionLogicaDifusa");
    // Hiding and showing makes the form handle its show event a second time. Were the first page
    // selected there, the user would lose their place each time the form came back.
    forma->hide();
    forma->show();
    EXPECT_EQ(Paginas("PageControlTiposCalibracion").currentWidget()->objectName(), "TabSheetCalibracionLogicaDifusa");
}

TEST_F(FormCalibracion, PictureOfEveryPage) {
    // A fixed size keeps the pictures alike from run to run.
    forma->resize(1000, 700);
    forma->show();
    // The order matters: an inner page is seen only while its outer page is current, so each outer
    // page comes just before its inner one. The outer entry also gives the picture of its first
    // inner page, for example "TabSheetCalibracionManual" with the scenarios in view.
    const std::pair<const char*, const char*> paginas[] = {
        {"PageControlTiposCalibracion", "TabSheetSeries"},
        {"PageControlSeries", "TabSheetGenerarSeriesModelo"},
        {"PageControlTiposCalibracion", "TabSheetCalibracionManual"},
        {"PageControlCalibracionManual", "TabSheetGeneracionModelos"},
        {"PageControlTiposCalibracion", "TabSheetCalibracionAlgoritmosGeneticos"},
        {"PageControlTiposCalibracion", "TabSheetCalibracionRestricciones"},
        {"PageControlTiposCalibracion", "TabSheetCalibracionLogicaDifusa"},
    };
    for (const auto& [control, pagina] : paginas) {
        Mostrar(control, pagina);
        // Named after the page, so that no picture overwrites another.
        EXPECT_FALSE(GuardarPantalla(*forma, std::string("FormCalibracion_") + pagina).empty());
    }
    // Looks at errors alone: it proves that going through the pages raises none, not that no
    // message appears.
    EXPECT_EQ(mensajes.Errores(), Textos{});
}

}  // namespace
