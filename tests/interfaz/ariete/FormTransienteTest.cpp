// The transient form: checks and storing of the water-hammer settings, the pressure table and
// chart, the leak-search parameters, a leak-location run and the assignment of a configuration.
#include <QComboBox>
#include <QLineSeries>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <fstream>

#include "interfaz/ariete/FormTransiente.h"
#include "interfaz/controles/StringGrid.h"
#include "logica/diseno/ParamCalibracionGenetica.h"
#include "logica/red/Nodo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "tests/interfaz/ariete/PruebaAriete.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// `forma` is a member and so exists before this constructor's body stores the settings. It takes
// them up when shown, which is why `show` comes last; a setting changed after it would not be on
// the form's boxes.
class FormTransientePrueba : public PruebaAriete {
protected:
    FormTransientePrueba() {
        RedLinea();
        gui.SetNodoValvulaAriete("8");
        gui.SetNodoSenal("6");
        gui.SetTiempoCierre(0.5);
        gui.SetTiempoSimulacionAriete(2);
        gui.SetCeleridad(1000);
        gui.SetIntervaloAriete(100);
        forma.show();
    }
    // Types the four values without pressing anything. They reach the controller when the caller
    // presses the calculation button and the checks pass.
    void Parametros(const std::string& Cierre, const std::string& Analisis, const std::string& Celeridad,
                    const std::string& DeltaX) {
        Escribir(forma, "EditTiempoCierre", Cierre);
        Escribir(forma, "EditTiempoAnalisis", Analisis);
        Escribir(forma, "EditCeleridad", Celeridad);
        Escribir(forma, "EditDeltaX", DeltaX);
    }
    void PaginaFugas() { Control<QTabWidget>(forma, "PageControl").setCurrentIndex(1); }
    TStringGrid& Grid(const char* Nombre) { return Control<TStringGrid>(forma, Nombre); }
    QComboBox& Combo(const char* Nombre) { return Control<QComboBox>(forma, Nombre); }
    QRadioButton& Radio(const char* Nombre) { return Control<QRadioButton>(forma, Nombre); }
    // The coefficients follow the order of the calibrated nodes, so two results can be compared
    // element by element as long as that list has not changed between them.
    std::vector<double> CoeficientesCalibrados() const {
        std::vector<double> v;
        for (TNodo* nodo : TAG_Fugas::GetInstance().GetNodosCalibrados()) v.push_back(nodo->GetCoeficienteEmisor());
        return v;
    }
    // The signal file of node "6" from the pressures the form's table shows: time in ms, pressure.
    std::string SenalDelModelo() {
        // Runs the transient with the form's current settings and writes the pressures it shows as
        // if they had been measured, so the search gets a signal this network can produce. Call it
        // while the transient page is in front, because it presses that page's button. It also
        // leaves the calculation's message in `mensajes`, which callers have to clear before
        // checking their own.
        Pulsar(forma, "BtnCalculoTransiente");
        const std::string ruta = (privada.carpeta_ / "senal.txt").string();
        // Binary mode keeps the line ends written here as they are; in text mode Windows would
        // turn each "\r\n" into "\r\r\n". The stream closes on return, so the file is complete
        // before the form opens it.
        std::ofstream archivo(ruta, std::ios::binary);
        archivo << "0\t6\r\n";
        TStringGrid& grid = Grid("StringGridResultadosTransiente");
        // Row 0 is the heading and is skipped. The table shows seconds and the file needs
        // milliseconds: 0.5 in the table is written as 500.
        for (int f = 1; f < grid.RowCount(); ++f)
            archivo << FormatearReal(LeerReal(grid.Celda(0, f)) * 1000) << '\t' << grid.Celda(1, f) << "\r\n";
        return ruta;
    }

    CarpetaPrivada privada;
    TFormTransiente forma{servicios, reloj, nullptr};
};

TEST_F(FormTransientePrueba, MuestraLosAjustesGuardados) {
    EXPECT_EQ(Texto(forma, "EditTiempoCierre"), "0.5");
    EXPECT_EQ(Texto(forma, "EditTiempoAnalisis"), "2");
    EXPECT_EQ(Texto(forma, "EditCeleridad"), "1000");
    EXPECT_EQ(Texto(forma, "EditDeltaX"), "100");
    EXPECT_EQ(Combo("ComboBoxNodoValvula").currentText(), "8");
    EXPECT_EQ(Combo("ComboBoxNodoRespuesta").currentText(), "6");
    EXPECT_EQ(Combo("ComboBoxNodoValvula").count(), 10);
    EXPECT_EQ(Grid("StringGridMejoresConfiguraciones").Celda(2, 0), "Valor Función Objetivo");
}

TEST_F(FormTransientePrueba, LasComprobacionesVanEnOrdenYNoGuardanNada) {
    struct Caso {
        std::string cierre, analisis, celeridad, deltaX, mensaje;
    };
    // In the first four rows the boxes before the refused one are valid and those after it are
    // wrong, so the message proves the order. In the second row, for example, analysis time, wave
    // speed and delta X are all bad, yet only the analysis time is named. The last row shows that
    // text which is no number is refused with its own message.
    const Caso casos[] = {
        {"0", "-1", "-1", "-1", "El tiempo de cierre debe ser positivo"},
        {"1", "0", "-1", "-1", "El tiempo de análisis debe ser positivo"},
        {"1", "3", "-5", "-1", "La celeridad debe ser positiva"},
        {"1", "3", "800", "-10", "El delta X debe ser positivo"},
        {"1", "3", "8x", "10", "'8x' is not a valid floating point value"},
    };
    for (const Caso& c : casos) {
        mensajes.Limpiar();
        Parametros(c.cierre, c.analisis, c.celeridad, c.deltaX);
        Pulsar(forma, "BtnCalculoTransiente");
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{c.mensaje}) << c.mensaje;
        // Still the fixture's values. The closing time of 1 was valid in four of the cases, but it
        // must not be stored when a later box is refused.
        EXPECT_EQ(gui.GetTiempoCierre(), 0.5);
        EXPECT_EQ(gui.GetTiempoSimulacionAriete(), 2);
        EXPECT_EQ(gui.GetCeleridad(), 1000);
        EXPECT_EQ(gui.GetIntervaloAriete(), 100);
    }
    EXPECT_EQ(Grid("StringGridResultadosTransiente").Celda(1, 1), "");
}

TEST_F(FormTransientePrueba, LaTablaYElGraficoTienenUnaFilaPorPaso) {
    // The time step is delta X over wave speed: 10 / 1000 = 0.01 s. Two seconds give 200 steps, so
    // 201 points with time 0, and 202 table rows with the heading.
    Parametros("0.5", "2", "1000", "10");
    Combo("ComboBoxNodoRespuesta").setCurrentText("7");
    reloj.Avanzar(0);
    Pulsar(forma, "BtnCalculoTransiente");
    ASSERT_EQ(mensajes.Errores(), std::vector<std::string>{});
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Transiente Calculado Tiempo de Cálculo = 0seg"});
    EXPECT_EQ(gui.GetIntervaloAriete(), 10);
    // The fixture stored node 6; choosing 7 in the box takes effect with the calculation.
    EXPECT_EQ(gui.GetNodoSenal(), "7");
    TStringGrid& grid = Grid("StringGridResultadosTransiente");
    EXPECT_EQ(grid.Celda(0, 0), "Tiempo (s)");
    EXPECT_EQ(grid.Celda(1, 0), "Presión (M.C.A)");
    ASSERT_EQ(grid.RowCount(), 202);
    EXPECT_EQ(grid.Celda(0, 1), "0");
    EXPECT_EQ(grid.Celda(0, 2), "0.01");
    EXPECT_EQ(grid.Celda(0, 201), "2");
    QLineSeries& serie = forma.SerieCabezas();
    ASSERT_EQ(serie.count(), 201);
    EXPECT_EQ(serie.color(), QColor(Qt::red));
    // Point i of the chart is row i + 1 of the table, so point 200 is compared with row 201.
    EXPECT_DOUBLE_EQ(serie.at(200).x(), 2);
    EXPECT_DOUBLE_EQ(serie.at(200).y(), LeerReal(grid.Celda(1, 201)));
    // The pressure moves once the valve closes.
    EXPECT_NE(grid.Celda(1, 1), grid.Celda(1, 120));
    GuardarPantalla(forma, "FormTransiente");
}

TEST_F(FormTransientePrueba, ParametrosDeFugasIdaYVueltaYPorDefecto) {
    PaginaFugas();
    auto& control = TAG_Fugas::GetInstance();
    TParamCalibracionGenetica& p = gui.GetParametrosAGFugas();
    // Both calls must give the very same object, not an equal copy. `p` is a reference to it, so
    // the checks after the press see what the form stored without asking again.
    EXPECT_EQ(&p, &control.GetParametros());
    Escribir(forma, "EditTamanyoPoblacion", "7");
    Escribir(forma, "EditNumeroGeneraciones", "4");
    Escribir(forma, "EditProbabilidadMutacion", "0.2");
    Escribir(forma, "EditConstanteReproduccion", "3");
    Escribir(forma, "EditCoeficienteMinimo", "0.0001");
    Escribir(forma, "EditCoeficienteMaximo", "0.002");
    Combo("ComboBoxIdNodoCalibracion").setCurrentText("6");
    Combo("ComboBoxIdNodoZona").setCurrentText("3");
    Marcar(forma, "RadioButtonProbSinEscalar");
    Marcar(forma, "RadioButtonBasada");
    // Searching the whole network makes the zone controls useless, so they are disabled. The zone
    // node chosen above is nevertheless stored, as the check for "3" shows.
    Marcar(forma, "RadioButtonNodosRed");
    // Zone controls follow the radios.
    EXPECT_FALSE(Combo("ComboBoxIdNodoZona").isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(forma, "EditNumFugas").isEnabled());
    EXPECT_FALSE(Radio("RadioButtonProbEscalar").isChecked());
    EXPECT_FALSE(Radio("RadioButtonAleatoria").isChecked());

    // No signal file has been chosen, so the run is refused, but the parameters are stored before
    // that check. The getters below therefore read the new values even though no search took
    // place.
    Pulsar(forma, "BtnCorrerAlgoritmoGenetico");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"El archivo de calbración no existe\r"});
    EXPECT_EQ(p.GetTamanoPoblacion(), 7);
    EXPECT_EQ(p.GetNumeroGeneraciones(), 4);
    EXPECT_EQ(p.GetProbabilidadMutacion(), 0.2);
    EXPECT_EQ(p.GetConstanteReproduccion(), 3);
    EXPECT_EQ(p.GetNodoCalibracion(), "6");
    EXPECT_EQ(p.GetNodoZona(), "3");
    EXPECT_FALSE(p.GetGenotipoZona());
    EXPECT_FALSE(p.GetProbabilidadesEscaladas());
    EXPECT_TRUE(p.GetProbabilidadesSinEscalar());
    EXPECT_FALSE(p.GetGeneracionAleatoria());
    EXPECT_EQ(gui.GetMinimoCoeficienteFugas(), 0.0001);
    EXPECT_EQ(gui.GetMaximoCoeficienteFugas(), 0.002);
    // The progress bar's range is population times generations, 7 x 4 = 28, and it is set even on
    // a refused run.
    EXPECT_EQ(Control<QProgressBar>(forma, "ProgressBarAGFugas").maximum(), 28);
    EXPECT_FALSE(Control<QAbstractButton>(forma, "BtnAsignarCoeficientes").isEnabled());

    // Shown again, the form reads what was stored.
    forma.hide();
    forma.show();
    EXPECT_EQ(Texto(forma, "EditTamanyoPoblacion"), "7");
    EXPECT_TRUE(Radio("RadioButtonNodosRed").isChecked());
    EXPECT_TRUE(Radio("RadioButtonBasada").isChecked());
    EXPECT_TRUE(Radio("RadioButtonProbSinEscalar").isChecked());

    // The defaults replace the stored choices on the form, radios included, and make the zone node
    // selectable again.
    Pulsar(forma, "BtnParametrosDefecto");
    EXPECT_EQ(Texto(forma, "EditTamanyoPoblacion"), "10");
    EXPECT_EQ(Texto(forma, "EditNumeroGeneraciones"), "15");
    EXPECT_EQ(Texto(forma, "EditProbabilidadMutacion"), "0.08");
    EXPECT_EQ(Texto(forma, "EditConstanteReproduccion"), "6");
    EXPECT_EQ(Texto(forma, "EditNumFugas"), "5");
    // The number of leaks is shown but cannot be typed, even with the zone option chosen.
    EXPECT_TRUE(Control<QLineEdit>(forma, "EditNumFugas").isReadOnly());
    EXPECT_TRUE(Radio("RadioButtonProbEscalar").isChecked());
    EXPECT_TRUE(Radio("RadioButtonAleatoria").isChecked());
    EXPECT_TRUE(Radio("RadioButtonGenotipoZona").isChecked());
    EXPECT_TRUE(Combo("ComboBoxIdNodoZona").isEnabled());
    // The coefficient limits are not part of the defaults: the value typed earlier stays.
    EXPECT_EQ(Texto(forma, "EditCoeficienteMaximo"), "0.002");
}

TEST_F(FormTransientePrueba, UnaSenalQueFaltaSeNombra) {
    PaginaFugas();
    // The answer is queued before the press because the dialog service is scripted and replies
    // during it. Choosing a file that does not exist raises no message; the run is what checks it.
    dialogos.Responder(TArchivoElegido{(privada.carpeta_ / "no.txt").string(), 1});
    Pulsar(forma, "BtnSeriesCalibracion");
    ASSERT_EQ(dialogos.Peticiones().size(), 1u);
    EXPECT_EQ(dialogos.Peticiones()[0].peticion.filtro, "Series Medidas de Presión Calibracion a,Tc (*.txt)|*.txt|");
    Escribir(forma, "EditTamanyoPoblacion", "4");
    Pulsar(forma, "BtnCorrerAlgoritmoGenetico");
    // The path follows the carriage return of the fixed text. Exactly one message is expected, so
    // the choice of the file was silent.
    EXPECT_EQ(mensajes.Errores(),
              std::vector<std::string>{"El archivo de calbración no existe\r" + (privada.carpeta_ / "no.txt").string()});
    EXPECT_EQ(gui.GetParametrosAGFugas().GetTamanoPoblacion(), 4);
    Pulsar(forma, "BtnCorrerAlgoritmoGenetico");
    Escribir(forma, "EditTamanyoPoblacion", "4.5");
    mensajes.Limpiar();
    Pulsar(forma, "BtnCorrerAlgoritmoGenetico");
    // The population is read before the file is looked for: the file is still missing, yet the bad
    // number is the single message.
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"'4.5' is not a valid integer value"});
}

TEST_F(FormTransientePrueba, UnaCorridaMuestraLasMejoresYAsignaLaDeLaFila) {
    // Made before moving to the leak page, since it presses the button of the transient page.
    const std::string senal = SenalDelModelo();
    PaginaFugas();
    dialogos.Responder(TArchivoElegido{senal, 1});
    Pulsar(forma, "BtnSeriesCalibracion");
    Escribir(forma, "EditTamanyoPoblacion", "6");
    Escribir(forma, "EditNumeroGeneraciones", "3");
    Combo("ComboBoxIdNodoCalibracion").setCurrentText("6");
    Combo("ComboBoxIdNodoZona").setCurrentText("3");
    mensajes.Limpiar();
    Pulsar(forma, "BtnCorrerAlgoritmoGenetico");
    ASSERT_EQ(mensajes.Errores(), std::vector<std::string>{});
    // Population 6 times 3 generations.
    EXPECT_EQ(Control<QProgressBar>(forma, "ProgressBarAGFugas").maximum(), 18);
    EXPECT_EQ(Control<QTabWidget>(forma, "PageControlAG").currentIndex(), 1);
    EXPECT_TRUE(Control<QAbstractButton>(forma, "BtnAsignarCoeficientes").isEnabled());
    TStringGrid& grid = Grid("StringGridMejoresConfiguraciones");
    // The heading and at least two configurations, because row 2 is assigned below.
    ASSERT_GE(grid.RowCount(), 3);
    EXPECT_EQ(grid.Celda(0, 0), "Número");
    EXPECT_EQ(grid.Celda(1, 0), "Generación");
    const int ultima = grid.RowCount() - 1;
    for (int f = 1; f <= ultima; ++f) EXPECT_EQ(grid.Celda(0, f), std::to_string(f));
    // The best configuration comes first, and a lower objective value is better. The first and
    // last rows are compared.
    EXPECT_LE(LeerReal(grid.Celda(2, 1)), LeerReal(grid.Celda(2, ultima)));

    // Individuals count from 0 and rows from 1 below the heading, so individual 1 is row 2. Its
    // coefficients are recorded and individual 0 is then applied, so that the button has to change
    // the network; otherwise the comparison could pass on what was already there.
    TAG_Fugas::GetInstance().AplicarIndividuo(1);
    const std::vector<double> segundo = CoeficientesCalibrados();
    TAG_Fugas::GetInstance().AplicarIndividuo(0);
    grid.SetCeldaActual(1, 2);
    mensajes.Limpiar();
    Control<QTabWidget>(forma, "PageControlAG").setCurrentIndex(1);
    Pulsar(forma, "BtnAsignarCoeficientes");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Individuo 2 asignado"});
    EXPECT_EQ(CoeficientesCalibrados(), segundo);
    // Also rules out that the comparison above matched two empty lists.
    EXPECT_EQ(segundo.size(), 5u);
    GuardarPantalla(forma, "FormTransienteResultados");
}

}  // namespace
