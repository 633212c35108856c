// The fractality and sectorisation windows on small networks read from .inp files, run in a
// private current directory where the engine writes its files.
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "interfaz/propiedades/FormVisualizacionPropiedades.h"
#include "interfaz/sectorizacion/FormFractalityDim.h"
#include "interfaz/sectorizacion/FormFractalitySec.h"
#include "interfaz/sectorizacion/FormModularitySec.h"
#include "interfaz/sectorizacion/SelectorFormas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "tests/interfaz/propiedades/PruebaPropiedades.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

using TSectores = std::map<std::string, int>;

// Runs the fractality and sectorisation windows on small networks and checks what a user and the
// map would see: messages, result files and the sector of each junction. A test loads a network
// with Cargar before creating a window, since the windows take their defaults at creation, then
// types with Escribir and clicks with Pulsar. UltimoMensaje, Archivo and Sectores read the outcome
// back. AnotarModales has to be called before the click that opens a modal window. The current
// directory belongs to the whole process, so it is switched for the test and put back afterwards.
class SectorizacionVentanas : public PruebaPropiedades, protected CarpetaPrivada {
protected:
    // The old directory is saved in the initialiser list, before the body changes it; the private
    // folder comes from a base class and so already exists.
    SectorizacionVentanas() : anterior_(std::filesystem::current_path()) { std::filesystem::current_path(carpeta_); }
    // Runs before the base classes are destroyed, so the private folder is no longer the current
    // directory when CarpetaPrivada is torn down.
    ~SectorizacionVentanas() override { std::filesystem::current_path(anterior_); }

    void Cargar(const char* archivo) { gui.ImportarInp(std::string(NALVO_TEST_DATA) + "/inp/" + archivo); }

    // Types key by key so that the edit's own input filter applies, which setText would bypass.
    // The old text is cleared first, and an empty texto just leaves the edit blank.
    static void Escribir(const QObject& ventana, const char* edit, const char* texto) {
        auto& e = Hijo<QLineEdit>(ventana, edit);
        e.clear();
        QTest::keyClicks(&e, texto);
    }
    static std::string TextoEdit(const QObject& ventana, const char* edit) {
        return Hijo<QLineEdit>(ventana, edit).text().toStdString();
    }
    // Every junction's "SECTOR" as the map reads it.
    TSectores Sectores() {
        TSectores sectores;
        const auto uniones = gui.GetListaUniones();
        for (uniones->First(); !uniones->Eof(); uniones->Next()) {
            const std::string id = uniones->GetActual()->GetID();
            // The value is read by kind as well as by ID, so the kind is asked for each junction
            // instead of being assumed.
            sectores[id] = static_cast<int>(gui.GetValorVariable(gui.GetTipoUnion(id), "SECTOR", id));
        }
        return sectores;
    }
    static std::vector<std::string> Lineas(const std::string& texto) {
        std::vector<std::string> lineas;
        size_t inicio = 0;
        // Steps over both characters of the line end. What follows the last CR LF is kept as an
        // entry too, even if empty: "a\r\nb\r\n" gives "a", "b" and "", while "a\r\nb" gives "a"
        // and "b".
        for (size_t fin; (fin = texto.find("\r\n", inicio)) != std::string::npos; inicio = fin + 2)
            lineas.push_back(texto.substr(inicio, fin - inicio));
        lineas.push_back(texto.substr(inicio));
        return lineas;
    }
    bool Existe(const char* archivo) const { return std::filesystem::exists(carpeta_ / archivo); }
    // The file's lines, each ended CR LF.
    std::vector<std::string> Archivo(const char* archivo) const {
        std::vector<std::string> lineas = Lineas(Leer(Ruta(archivo)));
        // An empty last entry means that the file ended in CR LF. It is dropped afterwards, so
        // that back() on the result is the last real line.
        EXPECT_EQ(lineas.back(), "") << archivo;
        lineas.pop_back();
        return lineas;
    }
    // The last plain message, line by line, with the running time checked and left out.
    std::vector<std::string> UltimoMensaje() {
        // Needs at least one message already shown, as back() on an empty list is undefined.
        std::vector<std::string> lineas = Lineas(mensajes.Textos().back());
        // The running time changes from run to run, so its line is found by its prefix and
        // removed. The lines after it move up, and the positions used by the tests count without
        // it.
        const auto tiempo = std::find_if(lineas.begin(), lineas.end(),
                                         [](const std::string& l) { return l.rfind("Tiempo de Ejecución: ", 0) == 0; });
        EXPECT_NE(tiempo, lineas.end());
        if (tiempo != lineas.end()) lineas.erase(tiempo);
        return lineas;
    }
    // Notes the title of each window shown modally.
    void AnotarModales(int n) {
        // One action is queued for each window, so n has to be the number of modal windows the
        // test will open.
        for (int i = 0; i < n; ++i)
            ventanas.Actuar([this](QDialog& v) { modales.push_back(v.objectName().toStdString() + " " + v.windowTitle().toStdString()); });
    }

    std::vector<std::string> modales;

private:
    std::filesystem::path anterior_;
};

TEST_F(SectorizacionVentanas, DefaultsAtCreation) {
    struct Caso {
        const char* archivo;
        std::string lb, n, lbMin;
    };
    // The larger network gets a larger default box, 5 against 3, while the smallest size stays 3.
    // n is the number of junctions, 6 and 25, and is the default for the most sectors allowed.
    for (const Caso& c : {Caso{"sectores_a.inp", "3", "6", "3"}, Caso{"sectores_b.inp", "5", "25", "3"}}) {
        // Drops the previous network, so that the defaults of the second case come from its own
        // junctions alone.
        gui.NuevaRed();
        Cargar(c.archivo);
        TFormFractalityDim dimension(servicios, nullptr);
        TFormFractalitySec cajas(servicios, nullptr);
        TFormModularitySec comunidades(servicios, nullptr);
        EXPECT_EQ(TextoEdit(dimension, "EditLBmax"), c.lb) << c.archivo;
        EXPECT_EQ(TextoEdit(dimension, "EditLBmin"), c.lbMin) << c.archivo;
        EXPECT_EQ(TextoEdit(cajas, "EditLB"), c.lb) << c.archivo;
        EXPECT_EQ(TextoEdit(cajas, "EditMax"), c.n) << c.archivo;
        EXPECT_EQ(TextoEdit(comunidades, "EditMin"), "1") << c.archivo;
        EXPECT_EQ(TextoEdit(comunidades, "EditMax"), c.n) << c.archivo;
        for (QDialog* forma : std::initializer_list<QDialog*>{&dimension, &cajas})
            EXPECT_TRUE(Hijo<QRadioButton>(*forma, "Topo").isChecked());
        EXPECT_EQ(Hijo<QProgressBar>(cajas, "ProgressBar1").maximum(), 1000);
        // Screens are saved for one of the two networks only, as both turns would use the same
        // names.
        if (c.n == "25") {
            dimension.show();
            cajas.show();
            comunidades.show();
            GuardarPantalla(dimension, "fractalidad_dimension");
            GuardarPantalla(cajas, "sectores_cajas");
            GuardarPantalla(comunidades, "sectores_comunidades");
        }
    }
}

TEST_F(SectorizacionVentanas, EditsTakeDigitsAndALeadingMinusOnly) {
    Cargar("sectores_a.inp");
    TFormFractalitySec cajas(servicios, nullptr);
    // Keys are refused one by one, not the text as a whole: the point and the letter are lost and
    // the remaining characters give -157.
    Escribir(cajas, "EditLB", "-1.5a7");
    EXPECT_EQ(TextoEdit(cajas, "EditLB"), "-157");
}

TEST_F(SectorizacionVentanas, FractalDimensionStaysOpenAndLeavesSectorsAtZero) {
    Cargar("sectores_b.inp");
    TFormModularitySec comunidades(servicios, nullptr);
    // Gives the junctions sectors first, so that the zeros checked below come from the fractal
    // calculation and not from a network that never had any.
    Pulsar(comunidades, "Button1");
    TFormFractalityDim dimension(servicios, nullptr);
    dimension.show();
    Pulsar(dimension, "Calcular");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{});
    EXPECT_EQ(UltimoMensaje(), (std::vector<std::string>{"La Dimensión Fractal de la red es: 1.0059",
                                                          "El R2 de la regresión es: 0.9992"}));
    EXPECT_TRUE(Existe("Fractality.txt"));
    // The last two figures are the base-10 logarithms of the second and third: log10(1) = 0 and
    // log10(25) = 1.39794.
    EXPECT_EQ(Archivo("Fractality.txt").at(2), "0 1 25 0 1.39794000867204");
    for (const auto& [id, sector] : Sectores()) EXPECT_EQ(sector, 0) << id;
    EXPECT_TRUE(dimension.isVisible());
    // Empty edits read as 0 and fall back to the default sizes.
    Escribir(dimension, "EditLBmax", "");
    Pulsar(dimension, "Calcular");
    EXPECT_EQ(UltimoMensaje().front(), "La Dimensión Fractal de la red es: 1.0059");
}

TEST_F(SectorizacionVentanas, BoxCoveringSectorsThenThePropertyDialogAndARedraw) {
    Cargar("sectores_a.inp");
    TFormFractalitySec cajas(servicios, nullptr);
    cajas.show();
    // A box of size 1 holds one junction, so the six junctions give the six sectors reported
    // before merging; the maximum of 2 then forces them down to two.
    Escribir(cajas, "EditLB", "1");
    Escribir(cajas, "EditMax", "2");
    std::vector<int> barra;
    // Connected before the click, to record the whole run. valueChanged is emitted only when the
    // value differs, so two zeros in barra mean that the bar moved in between.
    QObject::connect(&Hijo<QProgressBar>(cajas, "ProgressBar1"), &QProgressBar::valueChanged, [&](int v) { barra.push_back(v); });
    AnotarModales(1);
    // Empties the map, so that the six points found at the end prove that the window redrew it.
    gui.LimpiarSeries();
    Pulsar(cajas, "BtnCalcularSect");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{});
    // The message rounds to four decimals what the file holds in full: 0.3571 here is
    // 0.357142857142857 in SectoresBoxCovFin.txt.
    EXPECT_EQ(UltimoMensaje(), (std::vector<std::string>{"La modularidad (Q) es 0.3571", "Número de sectores final: 2",
                                                          "Modularidad (Q) antes de reagrupar: -0.1735",
                                                          "Número de sectores antes de reagrupar: 6"}));
    EXPECT_EQ(Sectores(), (TSectores{{"1", 1}, {"2", 1}, {"3", 1}, {"4", 2}, {"5", 2}, {"6", 2}}));
    EXPECT_EQ(Archivo("SectoresBoxCovPre.txt").front(), "ID Sector");
    EXPECT_EQ(Archivo("SectoresBoxCovFin.txt").at(7), "Q = 0.357142857142857");
    EXPECT_FALSE(cajas.isVisible());
    EXPECT_EQ(modales, std::vector<std::string>{"FormVisualizacionPropiedades Visualización de propiedades"});
    // The series were cleared above, so the pointer is checked before it is followed.
    ASSERT_TRUE(gui.GetSeriesMapa().nodos);
    EXPECT_EQ(gui.GetSeriesMapa().nodos->Puntos().size(), 6u);
    // The bar: up to 1000 while covering, 0 when merging starts and when it ends, 1000 after the numbering.
    ASSERT_FALSE(barra.empty());
    EXPECT_EQ(barra.back(), 1000);
    // Searched from the end, so this is a reverse iterator to the last zero; it must not be rend()
    // for the arithmetic below to hold.
    const auto ultimoCero = std::find(barra.rbegin(), barra.rend(), 0);
    ASSERT_NE(ultimoCero, barra.rend());
    const auto primerCero = std::find(barra.begin(), barra.end(), 0);
    // The right side turns the reverse iterator into a forward index. For 500, 1000, 0, 700, 0,
    // 1000 the first zero is at 2 and the last at 6 - 1 - 1 = 4; equal indexes would mean a single
    // zero.
    EXPECT_NE(primerCero - barra.begin(), barra.rend() - ultimoCero - 1) << "two zeros: merging starts and ends";
    // base() points just past the last zero, so this covers the final stretch alone, where the bar
    // may not go back.
    EXPECT_TRUE(std::is_sorted(ultimoCero.base(), barra.end()));
}

TEST_F(SectorizacionVentanas, BoxSizeZeroShowsTheNoticeAndAnEvenSizeIsTheNextOdd) {
    Cargar("sectores_b.inp");
    std::vector<std::string> resultados;
    // 5 is this network's default size and the reference. 4 has to give the same count as 5, and
    // so do 0 and an empty edit, after their notice.
    for (const char* lb : {"5", "4", "0", ""}) {
        // The messages are counted in each turn, so those of the turn before have to go.
        mensajes.Limpiar();
        TFormFractalitySec cajas(servicios, nullptr);
        Escribir(cajas, "EditLB", lb);
        Pulsar(cajas, "BtnCalcularSect");
        const std::vector<std::string> textos = mensajes.Textos();
        const bool aviso = std::string(lb) == "0" || std::string(lb).empty();
        // Two messages for a refused size show that the calculation still runs after the notice.
        ASSERT_EQ(textos.size(), aviso ? 2u : 1u) << lb;
        if (aviso) {
            EXPECT_EQ(textos.front(), "El tamaño de caja debe ser un entero mayor a cero.");
        }
        // The fourth line is the count before merging, which depends on the box size and not on
        // the maximum number of sectors.
        resultados.push_back(UltimoMensaje().at(3));
    }
    EXPECT_EQ(resultados, std::vector<std::string>(4, "Número de sectores antes de reagrupar: 5"));
}

TEST_F(SectorizacionVentanas, CommunityDetectionSectorsThenThePropertyDialog) {
    Cargar("sectores_a.inp");
    TFormModularitySec comunidades(servicios, nullptr);
    comunidades.show();
    AnotarModales(1);
    // The edits keep their defaults, 1 and 6, so the two sectors are found by the detection and
    // not forced by a limit.
    Pulsar(comunidades, "Button1");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{});
    EXPECT_EQ(UltimoMensaje(), (std::vector<std::string>{"La modularidad (Q) es 0.3571", "Número de sectores: 2",
                                                          "Número de sectores sugerido: 2"}));
    EXPECT_EQ(Sectores(), (TSectores{{"1", 1}, {"2", 1}, {"3", 1}, {"4", 2}, {"5", 2}, {"6", 2}}));
    EXPECT_EQ(Archivo("SectoresComDet.txt").back(), "Número de sectores sugerido: 2");
    EXPECT_FALSE(comunidades.isVisible());
    EXPECT_EQ(modales, std::vector<std::string>{"FormVisualizacionPropiedades Visualización de propiedades"});
}

// With boxes of one junction and no merging, each junction's sector is its rank by weight.
TEST_F(SectorizacionVentanas, FlowCriteriaRunTheHydraulicsAndWeighByInflows) {
    Cargar("sectores_bucle.inp");
    struct Caso {
        const char* criterio;
        TSectores sectores;
        bool hidraulica;
    };
    // Topo comes first because it expects the hydraulics not to be calculated; after Caudal that
    // flag is already true. The flow criteria swap J2 and J3 in the ranking, which shows that they
    // weigh differently from the topology.
    const Caso casos[] = {
        {"Topo", {{"J1", 1}, {"J2", 2}, {"J3", 3}, {"R", 4}}, false},
        {"Caudal", {{"J1", 1}, {"J3", 2}, {"J2", 3}, {"R", 4}}, true},
        {"QporH", {{"J1", 1}, {"J3", 2}, {"J2", 3}, {"R", 4}}, true},
    };
    for (const Caso& c : casos) {
        TFormFractalitySec cajas(servicios, nullptr);
        // Only the box size is typed. EditMax keeps its default, under which the four sectors stay
        // apart.
        Escribir(cajas, "EditLB", "1");
        Hijo<QRadioButton>(cajas, c.criterio).click();
        Pulsar(cajas, "BtnCalcularSect");
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{}) << c.criterio;
        EXPECT_EQ(Sectores(), c.sectores) << c.criterio;
        EXPECT_EQ(gui.GetHidraulicaCalculada(), c.hidraulica) << c.criterio;
    }
}

TEST_F(SectorizacionVentanas, ANetworkThatCannotBeSolvedWritesNothingAndKeepsTheSectors) {
    Cargar("sectores_a.inp");
    TFormModularitySec comunidades(servicios, nullptr);
    // A successful run first, so that there are sectors other than zero to be kept.
    Pulsar(comunidades, "Button1");
    // Removes the file of that run; the folder is then empty, and the check at the end can show
    // that the failed runs wrote nothing.
    std::filesystem::remove(Ruta("SectoresComDet.txt"));
    const TSectores antes = Sectores();
    EXPECT_EQ(antes.at("6"), 2);
    // The expected text is taken from the controller itself, so the windows must pass on its error
    // unchanged.
    const std::string errorCalculo = Mensaje([&] { gui.CalcularHidraulica(); });
    ASSERT_EQ(errorCalculo.rfind("Error en el cálculo.", 0), 0u);
    TFormFractalityDim dimension(servicios, nullptr);
    TFormFractalitySec cajas(servicios, nullptr);
    // The two windows name their calculate buttons differently, so each is paired with its own.
    const std::pair<QDialog*, const char*> formas[] = {{&dimension, "Calcular"}, {&cajas, "BtnCalcularSect"}};
    for (const auto& [forma, boton] : formas) {
        mensajes.Limpiar();
        forma->show();
        // Topo is the default and needs no hydraulics, as the flow criteria test shows; Caudal
        // makes the window run into the error.
        Hijo<QRadioButton>(*forma, "Caudal").click();
        Pulsar(*forma, boton);
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{errorCalculo}) << boton;
        EXPECT_EQ(mensajes.Textos().size(), 1u) << boton;
        // Unlike after a successful run, the sectorisation window stays open, so another criterion
        // can be chosen.
        EXPECT_TRUE(forma->isVisible()) << boton;
    }
    EXPECT_TRUE(std::filesystem::is_empty(carpeta_));
    EXPECT_EQ(Sectores(), antes);
    EXPECT_EQ(modales, std::vector<std::string>{});
}

TEST_F(SectorizacionVentanas, ChoosersOpenTheirFormsModally) {
    Cargar("sectores_a.inp");
    TFormFractality fractalidad(servicios, nullptr);
    TFormSectorizar sectorizar(servicios, nullptr);
    fractalidad.show();
    sectorizar.show();
    GuardarPantalla(fractalidad, "fractalidad");
    GuardarPantalla(sectorizar, "sectorizar");
    EXPECT_EQ(fractalidad.windowTitle(), "Fractalidad");
    EXPECT_EQ(sectorizar.windowTitle(), "Sectorización");
    // Four buttons are pressed below, each opening one window. SecFractal and BoxCovering lead to
    // the same form, which is why it is expected twice.
    AnotarModales(4);
    for (const char* boton : {"DimFractal", "SecFractal"}) Pulsar(fractalidad, boton);
    for (const char* boton : {"BoxCovering", "CommunityDetection"}) Pulsar(sectorizar, boton);
    EXPECT_EQ(modales, (std::vector<std::string>{"FormFractalityDim Dimensión Fractal",
                                                 "FormFractalitySec Generación de Sectores",
                                                 "FormFractalitySec Generación de Sectores",
                                                 "FormModularitySec Generación de Sectores"}));
    // The notes in modales hold names and titles only, so how the windows were shown is checked on
    // the service's own record.
    for (const TVentanaMostrada& v : ventanas.Mostradas()) EXPECT_TRUE(v.modal);
    EXPECT_EQ(Hijo<QPushButton>(fractalidad, "SecFractal").text(), "Posibles Sectores Hidráulicos");
}

}  // namespace
