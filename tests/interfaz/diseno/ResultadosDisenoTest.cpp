/*
 * Walks the design assistant from a method's option form to its result windows and checks what
 * they show against figures read from the same network. Dialogs are answered by scripts queued
 * before the action that opens them, and a log of shown windows tells which form came up and
 * whether it was modal. The label, cost and diameter checks compare against values asked of gui
 * after the run, so no design result is written into the tests. The scale window test skips the
 * run and calls the results form directly, working on a shared instance that holds the windows.
 */
#include <QLabel>
#include <algorithm>

#include "PruebaDiseno.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/diseno/FormDisenoParaGeneral.h"
#include "interfaz/diseno/FormOpcionesDiseno.h"
#include "interfaz/diseno/FormResultadoDiseno.h"
#include "interfaz/diseno/FormResultadosAlgoGeneticos.h"
#include "interfaz/diseno/FormValoresAlgoritmosGene.h"
#include "interfaz/diseno/OpcionesDiseno.h"
#include "interfaz/propiedades/EscalasColor.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

class ResultadosDiseno : public PruebaDiseno {
protected:
    TAsistenteDiseno asistente{servicios, nullptr};

    // From the method's option form through the general form's "Siguiente", with Hanoi's preset
    // when it is the network.
    void Recorrer(const std::string& Clave, bool Hanoi = false) {
        // The script is queued before Iniciar because the option form is modal: the call does not
        // return until the form closes, so a script queued later would come too late to press its
        // button.
        ventanas.Actuar([&](QDialog& v) {
            if (Hanoi) Elegir(v, "RgEcuacionHidraulica", "Hazen-Williams");
            Pulsar(v, "BtnSiguiente");
        });
        asistente.Iniciar(Clave);
        TFormDisenoParaGeneral& general = asistente.FormParaGeneral();
        if (Hanoi) ClickEnLista(Control<QListWidget>(general, "ListBoxDiametrosGuardados"), "Benchmarck Hanoi");
        Pulsar(general, "BitBtnSiguiente");
    }
    void Hanoi() { gui.ImportarInp(std::string(NALVO_TEST_DATA) + "/hanoi.inp"); }
    std::string Etiqueta(const char* Nombre) {
        return Control<QLabel>(asistente.FormResultado(), Nombre).text().toStdString();
    }
    // How many times the scripted service showed a scale window.
    long Escalas() const {
        // Keeping one named copy makes begin and end belong to the same vector. The match is
        // exact, so an entry with " modal" added or one for a freed window is not counted.
        const std::vector<std::string> mostradas = Mostradas();
        return std::count(mostradas.begin(), mostradas.end(), "FormEscala");
    }
    std::vector<double> Diametros() {
        std::vector<double> d;
        // The IDs are the texts "1" to "34" that Hanoi's pipes carry, so this does not fit the
        // mesh, whose pipes are named like "T1". Two results compare position by position, so one
        // changed diameter makes them differ.
        for (int i = 1; i <= 34; ++i) d.push_back(gui.GetValorVariable("TUBO", "DIAMETRO", std::to_string(i)));
        return d;
    }
};

TEST_F(ResultadosDiseno, QuickDesignShowsRunsCostAndLowestPressureWithoutModality) {
    RedMalla();
    Recorrer(kClaveRapido);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(mensajes.Textos().empty()) << mensajes.Textos().front();
    EXPECT_EQ(Mostradas().back(), "FormResultadoDiseno") << "without modality";
    TFormResultadoDiseno& resultado = asistente.FormResultado();
    EXPECT_EQ(resultado.windowTitle().toStdString(), "Resultados");
    EXPECT_GT(std::stoi(Etiqueta("LabelSimulacionesNum")), 0);
    EXPECT_EQ(Etiqueta("LabelCosto"), TUtilidadesNumericas::FormatearMiles(",", ".", gui.GetCostoRed()));
    // Solves the network with the diameters the design left, so the minimum read next belongs to
    // the finished design and not to an earlier calculation.
    gui.CalcularHidraulica();
    EXPECT_EQ(Etiqueta("LabelPminNum"),
              TUtilidadesNumericas::RedondearATexto(2, gui.GetValorMinimo("NODO", "PRESION")) + " m.c.a");
    EXPECT_EQ(Etiqueta("LabelNota"), "");
    EXPECT_FALSE(asistente.FormParaGeneral().isVisible());
    GuardarPantalla(resultado, "FormResultadoDiseno");

    // "Atrás" after a quick design shows the results form again.
    Pulsar(resultado, "BitBtn1");
    EXPECT_TRUE(resultado.isVisible());
    EXPECT_EQ(Mostradas().back(), "FormResultadoDiseno");
}

TEST_F(ResultadosDiseno, FailingRunShowsItsErrorAndNoResults) {
    RedMalla(true);
    Recorrer(kClaveRapido);
    EXPECT_EQ(mensajes.Textos().size(), 1u);
    EXPECT_NE(mensajes.Textos().front().find("algoritmos genéticos"), std::string::npos) << mensajes.Textos().front();
    EXPECT_FALSE(asistente.FormResultado().isVisible());
    EXPECT_EQ(Etiqueta("LabelSimulacionesNum"), "");
    EXPECT_EQ(Mostradas(), (std::vector<std::string>{"FormDisenoRapido modal", "FormDisenoParaGeneral"}));
}

TEST_F(ResultadosDiseno, IncreaseDecreaseBackOnlyCloses) {
    RedMalla();
    Recorrer(kClaveAYDD);
    TFormResultadoDiseno& resultado = asistente.FormResultado();
    ASSERT_TRUE(resultado.isVisible()) << (mensajes.Textos().empty() ? "" : mensajes.Textos().front());
    // Taken before the click, since going back to another form, or showing this one again, would
    // lengthen the log.
    const std::size_t mostradas = Mostradas().size();
    Pulsar(resultado, "BitBtn1");
    EXPECT_FALSE(resultado.isVisible());
    EXPECT_EQ(Mostradas().size(), mostradas);
    resultado.show();
    Pulsar(resultado, "BitBtn2");
    EXPECT_FALSE(resultado.isVisible());
}

TEST_F(ResultadosDiseno, OpusAndSoghRunInsideTheResultsAndGoBackToTheirValues) {
    Hanoi();
    for (const char* clave : {kClaveOPUS, kClaveSOGH}) {
        Recorrer(clave, true);
        ASSERT_TRUE(mensajes.Textos().empty()) << mensajes.Textos().front();
        QWidget* valores = ventanas.Ultima();
        ASSERT_NE(valores, nullptr);
        // Read anew in each turn, because the network is imported once and the second method
        // starts from the diameters the first one left.
        const std::vector<double> antes = Diametros();
        Pulsar(*valores, "BitBtnDisenar");
        ASSERT_TRUE(mensajes.Textos().empty()) << clave << mensajes.Textos().front();
        EXPECT_EQ(Mostradas().back(), "FormResultadoDiseno modal");
        EXPECT_NE(Diametros(), antes) << clave << " designed inside the results form";
        // Zero is accepted; what matters is that the label holds a number, as std::stoi throws on
        // other text.
        EXPECT_GE(std::stoi(Etiqueta("LabelSimulacionesNum")), 0) << clave;
        EXPECT_EQ(Etiqueta("LabelCosto"), TUtilidadesNumericas::FormatearMiles(",", ".", gui.GetCostoRed()));
        EXPECT_NE(Etiqueta("LabelCosto").find(','), std::string::npos) << Etiqueta("LabelCosto");
        TFormResultadoDiseno& resultado = asistente.FormResultado();
        resultado.show();
        Pulsar(resultado, "BitBtn1");
        EXPECT_EQ(Mostradas().back(), valores->objectName().toStdString()) << "back to the value form";
        EXPECT_TRUE(valores->isVisible());
        valores->close();
    }
}

TEST_F(ResultadosDiseno, EliteDesignsAreListedAndAssigned) {
    Hanoi();
    Recorrer(kClaveGenetico, true);
    ASSERT_TRUE(mensajes.Textos().empty()) << mensajes.Textos().front();
    TFormValoresAlgoritmosGene& genetico = asistente.FormValoresGenetico();
    Escribir(genetico, "EditTamanoPoblacion", "10");
    Escribir(genetico, "EditNumeroGeneraciones", "2");
    Pulsar(genetico, "BitBtnDisenar");
    ASSERT_TRUE(mensajes.Textos().empty()) << mensajes.Textos().front();
    TFormResultadosAlgoGeneticos& elite = asistente.FormResultadosAG();
    ASSERT_TRUE(elite.isVisible());
    TStringGrid& grid = elite.Grid();
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 11) << "a title row and the ten elite designs";
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(grid.Celda(c, 0), (std::array<const char*, 5>{"Individuo", "Generación", "Costo constructivo",
                                                                 "Déficit Presión (m)", "Nodos con Déficit"}[c]));
    EXPECT_EQ(grid.Celda(0, 1), "1");
    EXPECT_EQ(grid.Celda(0, 10), "10");
    EXPECT_EQ(grid.columnWidth(2), 125);
    GuardarPantalla(elite, "FormResultadosAlgoGeneticos");

    // Row 3 gives the network design 3, whose cost the grid shows.
    grid.SetCeldaActual(2, 3);
    // The grid's own calls take the column first, so (2, 3) is column 2 of row 3, while Qt's range
    // takes top, left, bottom, right: row 3, columns 1 to 4. Swapping the two orders would pick
    // other cells.
    grid.setRangeSelected(QTableWidgetSelectionRange(3, 1, 3, 4), true);
    Pulsar(elite, "BtnAsignar");
    ASSERT_TRUE(mensajes.Textos().empty()) << mensajes.Textos().front();
    // The cost is read back from text, which may carry fewer digits than the stored number, hence
    // the tolerance.
    EXPECT_NEAR(gui.GetCostoRed(), LeerReal(grid.Celda(2, 3)), 1e-3);
    EXPECT_EQ(Mostradas().back(), "FormResultadoDiseno modal");
    EXPECT_EQ(std::stoi(Etiqueta("LabelSimulacionesNum")), gui.GetNumeroCalculosDisenoAG());
    const std::string tiempo = "El tiempo en segundos fue de : " + FormatearReal(gui.GetTiempoDisenoAG());
    EXPECT_EQ(Etiqueta("LabelNota"), tiempo);
    // Below the minimum pressure the note also says how many junctions, the lowest and where.
    const double minima = gui.GetPresionMinimaDiseno();
    // A minimum of 1000 m.c.a is beyond what the junctions reach, so the deficit text must count
    // every junction. The earlier value is put back once the note is checked.
    gui.SetPresionMinimaDiseno(1000);
    asistente.FormResultado().MostrarResultados(kClaveGenetico);
    const std::string deficit = gui.DescribirDeficitPresion();
    const std::string cuantos = std::to_string(gui.GetNumeroNodos()) + " nodos con presión menor que la mínima";
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // lowest pressure and its junction open.
    EXPECT_EQ(deficit.rfind(cuantos + " de 1000 m.c.a; la menor es ", 0), 0u) << deficit;
    EXPECT_EQ(Etiqueta("LabelNota"), tiempo + "\nEl diseño No es factible.\n" + deficit);
    gui.SetPresionMinimaDiseno(minima);
    const std::vector<double> asignados = Diametros();

    // "Atrás" goes back to the genetic value form, not to the elite designs.
    TFormResultadoDiseno& resultado = asistente.FormResultado();
    Pulsar(resultado, "BitBtn1");
    EXPECT_EQ(Mostradas().back(), "FormValoresAlgoritmosGene");

    // "Ignorar" leaves the diameters; a network that lost a pipe cannot take a design.
    Pulsar(elite, "BtnClose");
    EXPECT_FALSE(elite.isVisible());
    EXPECT_EQ(Diametros(), asignados);
    elite.show();
    // Taking away pipe 34 leaves 33 pipes, while the listed designs were made for 34.
    gui.DelTubo("34");
    Pulsar(elite, "BtnAsignar");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"No se ha podido asignar el individuo"});
}

// The scale windows follow the switches: made left to right from the results form's corner,
// refreshed while on, freed when off.
TEST_F(ResultadosDiseno, ScaleWindowsFollowTheSwitchesLeftToRight) {
    RedMalla();
    TEscalasColor& escalas = TEscalasColor::Instancia();
    TFormResultadoDiseno& resultado = asistente.FormResultado();
    gui.SetMostrarEscalaNodos(true);
    gui.SetMostrarEscalaEmbalses(false);
    gui.SetMostrarEscalaTubos(true);
    resultado.MostrarResultados(kClaveRapido);
    TFormEscala* nodos = escalas.Ventana("NODO");
    TFormEscala* tubos = escalas.Ventana("TUBO");
    ASSERT_NE(nodos, nullptr);
    ASSERT_NE(tubos, nullptr);
    EXPECT_EQ(escalas.Ventana("EMBALSE"), nullptr);
    EXPECT_EQ(nodos->parentWidget(), &resultado);
    EXPECT_EQ(nodos->windowTitle().toStdString(), "NODO");
    EXPECT_EQ(tubos->windowTitle().toStdString(), "TUBO");
    const QPoint origen = resultado.mapToGlobal(QPoint(20, 20));
    EXPECT_EQ(nodos->pos(), origen);
    EXPECT_EQ(tubos->pos(), origen + QPoint(nodos->width(), 0));
    EXPECT_EQ(Escalas(), 2);

    // Junctions off, reservoirs on: the junction window goes, the pipe window is kept and shown
    // again, the reservoir window starts the row anew.
    gui.SetMostrarEscalaNodos(false);
    gui.SetMostrarEscalaEmbalses(true);
    // A QPointer turns null when its object is destroyed, whereas the raw pointer nodos would
    // dangle. After the next call nodos must not be dereferenced.
    const QPointer<TFormEscala> nodosAntes = nodos;
    resultado.MostrarResultados(kClaveRapido);
    EXPECT_TRUE(nodosAntes.isNull()) << "freed";
    EXPECT_EQ(escalas.Ventana("NODO"), nullptr);
    EXPECT_EQ(escalas.Ventana("TUBO"), tubos);
    ASSERT_NE(escalas.Ventana("EMBALSE"), nullptr);
    EXPECT_EQ(escalas.Ventana("EMBALSE")->pos(), origen);
    // Two windows were shown in the first pass and two in the second, which makes four; the freed
    // junction window's entry no longer counts, so three remain.
    EXPECT_EQ(Escalas(), 3) << "the first showing of the junction window now reads (liberada)";

    // All off: nothing is left.
    gui.SetMostrarEscalaEmbalses(false);
    gui.SetMostrarEscalaTubos(false);
    resultado.MostrarResultados(kClaveRapido);
    for (const char* tipo : TEscalasColor::kTipos) EXPECT_EQ(escalas.Ventana(tipo), nullptr) << tipo;
}

}  // namespace
