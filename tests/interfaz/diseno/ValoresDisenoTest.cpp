/*
 * Types values into the forms for OPUS, SOGH, the genetic algorithm and harmony search, presses
 * the design button, and checks what reaches the design objects. A refused value must give one
 * message, leave the form open and change no parameter; an accepted set runs the design within the
 * click and brings up the next window. Inicializar comes before typing, since it decides which
 * fields are enabled and which values they hold. The fixture's constructor builds the mesh
 * network, and messages pile up in one list, so the loops that press the button clear it between
 * cases.
 */
#include <QLabel>
#include <QProgressBar>
#include <QTextDocument>

#include "PruebaDiseno.h"
#include "interfaz/diseno/FormResultadoDiseno.h"
#include "interfaz/diseno/FormResultadosAlgoGeneticos.h"
#include "interfaz/diseno/FormValoresAlgoritmosGene.h"
#include "interfaz/diseno/FormValoresBusArmonica.h"
#include "interfaz/diseno/FormValoresOPUS.h"
#include "interfaz/diseno/FormValoresSOGH.h"
#include "interfaz/diseno/ValoresDiseno.h"
#include "logica/diseno/Ecuacion2DFactory.h"
#include "logica/diseno/ParametrosDisenoGeneticoOV.h"

namespace {

class ValoresDiseno : public PruebaDiseno {
protected:
    TAsistenteDiseno asistente{servicios, nullptr};

    ValoresDiseno() { RedMalla(); }
    // The surface belongs to a factory shared through GetInstance, so its sag outlasts the form
    // and can still hold a value set by an earlier test. A test that expects it unchanged has to
    // set it first.
    static double FlechaCuadratica() { return TEcuacion2DFactory::GetInstance().GetCuadratica().GetFlecha(); }
    static TOpcionesDiseno Opciones(bool P0, bool P1, bool P2, bool P3) {
        TOpcionesDiseno o;
        // Flags go by position and their effect depends on the form: the third one enables the
        // power group in OPUS, the first one the sag field in SOGH.
        o.posiciones = {P0, P1, P2, P3};
        return o;
    }
    // The largest value the bar showed while it ran.
    static std::shared_ptr<int> Vigilar(QProgressBar& Barra) {
        // The lambda holds its own copy of the shared pointer, so the integer lives as long as the
        // connection even if the caller drops its copy. valueChanged fires only on a change, and a
        // result of 0 means that the bar reported no value above 0.
        auto mayor = std::make_shared<int>(0);
        QObject::connect(&Barra, &QProgressBar::valueChanged, [mayor](int v) { *mayor = std::max(*mayor, v); });
        return mayor;
    }
};

TEST_F(ValoresDiseno, SagLiesStrictlyInsideHalfUnits) {
    const std::string rango = "El valor de la flecha debe estar entre -0.5 y 0.5";
    const std::string numerico = "El valor de la flecha debe ser un valor numérico";
    // Both limits are excluded: 0.5 is refused and 0.4999 passes, likewise below zero. Empty text
    // counts as not numeric, and "(sin error)" stands for a read that raised nothing.
    const std::pair<const char*, std::string> casos[] = {
        {"0.5", rango},           {"-0.5", rango},           {"0.7", rango},  {"0.4999", "(sin error)"},
        {"-0.4999", "(sin error)"}, {"0", "(sin error)"}, {"x", numerico}, {"", numerico},
    };
    for (const auto& [texto, mensaje] : casos) EXPECT_EQ(Mensaje([&] { LeerFlecha(texto); }), mensaje) << texto;
}

TEST_F(ValoresDiseno, OpusPassesSagPowerAndRoundingAndDesignsInTheResults) {
    TFormValoresOPUS& opus = asistente.FormValoresOPUS();
    opus.Inicializar(Opciones(false, false, true, false), "Redondeo Potencial");
    opus.show();
    EXPECT_EQ(Texto(opus, "EditFlecha"), "0.1848");
    EXPECT_EQ(Texto(opus, "EditPotencia"), "2.6");
    EXPECT_TRUE(Control<QWidget>(opus, "GbRedondeoPotencial").isEnabled());
    GuardarPantalla(opus, "FormValoresOPUS");
    // The first pair drops the option and keeps the power rounding, the second does the reverse,
    // so together with the enabled case above they show that the group needs both.
    for (const auto& [opciones, redondeo] : {std::pair{Opciones(false, false, false, false), "Redondeo Potencial"},
                                            std::pair{Opciones(false, false, true, false), "Algoritmo Greedy"}}) {
        opus.Inicializar(opciones, redondeo);
        EXPECT_FALSE(Control<QWidget>(opus, "GbRedondeoPotencial").isEnabled()) << redondeo;
    }

    // Both fields are parsed before the range is tested: "0.7" with "x" reports the number error
    // although 0.7 is also out of range.
    for (const auto& [flecha, potencia, mensaje] :
         {std::tuple{"0.5", "2", "El valor de la flecha debe estar entre -0.5 y 0.5"},
          std::tuple{"0.2", "x", "El valor de la flecha debe ser un valor numérico"},
          std::tuple{"0.7", "x", "El valor de la flecha debe ser un valor numérico"}}) {
        mensajes.Limpiar();
        opus.show();
        Escribir(opus, "EditFlecha", flecha);
        // The last Inicializar was given "Algoritmo Greedy", which leaves the power group
        // disabled. A disabled widget receives no key events, so the text is set directly instead
        // of typed.
        Control<QLineEdit>(opus, "EditPotencia").setText(potencia);
        Pulsar(opus, "BitBtnDisenar");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{mensaje}) << flecha << potencia;
        EXPECT_TRUE(opus.isVisible());
        EXPECT_TRUE(diseno.GetMetodoAproximacion().empty()) << "nothing passed on";
    }

    const double antes = gui.GetValorVariable("TUBO", "DIAMETRO", "T1");
    Escribir(opus, "EditFlecha", "0.4999");
    Control<QLineEdit>(opus, "EditPotencia").setText("3.1");
    Pulsar(opus, "BitBtnDisenar");
    // The one message is left over from the last refused case, as the list was not cleared; the
    // accepted run added none.
    EXPECT_EQ(mensajes.Textos().size(), 1u) << mensajes.Textos().back();
    EXPECT_FALSE(opus.isVisible());
    EXPECT_EQ(diseno.GetNombreEcuacion2D(), "Cuadrática");
    EXPECT_EQ(FlechaCuadratica(), 0.4999);
    EXPECT_EQ(diseno.GetFlechaOPUS(), 0.4999);
    EXPECT_EQ(diseno.GetMetodoAproximacion(), "Algoritmo Greedy");
    EXPECT_EQ(diseno.GetExponenteAproximacion(), 3.1) << "passed also with its group disabled";
    EXPECT_EQ(Mostradas(), std::vector<std::string>{"FormResultadoDiseno modal"});
    EXPECT_NE(gui.GetValorVariable("TUBO", "DIAMETRO", "T1"), antes) << "OPUS ran inside the results form";
    EXPECT_FALSE(Control<QLabel>(asistente.FormResultado(), "LabelCosto").text().isEmpty());
}

TEST_F(ValoresDiseno, SoghSagIsCheckedAlwaysAndPassedOnlyForTheQuadraticSurface) {
    TFormValoresSOGH& sogh = asistente.FormValoresSOGH();
    // Puts a known sag in the shared surface, different from the form's 0.15, so that a value
    // passed on from the disabled field would show up as 0.15.
    gui.SetFlechaEcuacion(0.3);
    sogh.Inicializar(Opciones(false, false, false, false));
    sogh.show();
    EXPECT_EQ(Texto(sogh, "EditFlecha"), "0.15");
    EXPECT_FALSE(Control<QWidget>(sogh, "EditFlecha").isEnabled());
    GuardarPantalla(sogh, "FormValoresSOGH");
    Pulsar(sogh, "BitBtnDisenar");
    EXPECT_TRUE(mensajes.Textos().empty()) << mensajes.Textos().front();
    EXPECT_FALSE(sogh.isVisible());
    EXPECT_EQ(FlechaCuadratica(), 0.3) << "a disabled sag is not passed on";

    sogh.Inicializar(Opciones(true, false, false, false));
    sogh.show();
    EXPECT_TRUE(Control<QWidget>(sogh, "EditFlecha").isEnabled());
    Escribir(sogh, "EditFlecha", "-0.5");
    Pulsar(sogh, "BitBtnDisenar");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"El valor de la flecha debe estar entre -0.5 y 0.5"});
    EXPECT_TRUE(sogh.isVisible());
    Escribir(sogh, "EditFlecha", "0.25");
    Pulsar(sogh, "BitBtnDisenar");
    EXPECT_EQ(FlechaCuadratica(), 0.25);
    // One entry comes from the run with the sag disabled and one from the run with 0.25; the
    // refused -0.5 opened nothing.
    EXPECT_EQ(Mostradas(), std::vector<std::string>(2, "FormResultadoDiseno modal"));
}

TEST_F(ValoresDiseno, GeneticChecksInOrderAndKeepsTypedValues) {
    TFormValoresAlgoritmosGene& genetico = asistente.FormValoresGenetico();
    genetico.Inicializar(Opciones(true, false, true, false));
    genetico.show();
    EXPECT_EQ(Texto(genetico, "EditTamanoPoblacion"), "50");
    EXPECT_EQ(Texto(genetico, "EditNumeroGeneraciones"), "100");
    EXPECT_EQ(Texto(genetico, "EditProbabilidadMutacion"), "0.05");
    EXPECT_EQ(Texto(genetico, "EditPesoCostoDeficitPresion"), "100");
    EXPECT_EQ(Texto(genetico, "EditConstanteReproduccion"), "6");
    EXPECT_EQ(Control<QLabel>(genetico, "LabelNota").text().toStdString(),
              "*Los valores que aparecen por defecto son los valores predeterminados.");
    GuardarPantalla(genetico, "FormValoresAlgoritmosGene");

    struct Caso {
        std::vector<std::pair<const char*, const char*>> campos;
        const char* mensaje;
    };
    const char* numerico =
        "Todos los valores deben ser valores numéricos y enteros el tamaño de la póblación y el número de "
        "generaciones deben ser enteros.";
    // Pairs of bad values fix the order of the checks. 0 generations with mutation probability 2
    // reports the values not above 0, so that check precedes the probability range; 1.01 with a
    // population of 9 reports the probability, so it precedes the population minimum.
    const Caso casos[] = {
        {{{"EditTamanoPoblacion", "x"}}, numerico},
        {{{"EditNumeroGeneraciones", "2.5"}}, numerico},
        {{{"EditTamanoPoblacion", "10.5"}}, numerico},
        {{{"EditProbabilidadMutacion", "a"}}, numerico},
        {{{"EditNumeroGeneraciones", "0"}, {"EditProbabilidadMutacion", "2"}}, "Todos los valores deben ser mayores a 0"},
        {{{"EditPesoCostoDeficitPresion", "0"}}, "Todos los valores deben ser mayores a 0"},
        {{{"EditConstanteReproduccion", "-1"}}, "Todos los valores deben ser mayores a 0"},
        {{{"EditProbabilidadMutacion", "1.01"}, {"EditTamanoPoblacion", "9"}},
         "La probabilidad de mutación debe estar entre 0 y 1"},
        {{{"EditTamanoPoblacion", "9"}}, "La población debe ser mayor o igual a 10"},
    };
    for (const Caso& c : casos) {
        // Inicializar keeps what was typed before, so the wrong text of the previous case would
        // stay in the form. For that reason the five fields are rewritten with accepted values
        // before the case's own.
        genetico.Inicializar(Opciones(true, false, true, false));
        for (const auto& [campo, texto] : {std::pair{"EditTamanoPoblacion", "12"}, {"EditNumeroGeneraciones", "3"},
                                           {"EditProbabilidadMutacion", "0.1"}, {"EditPesoCostoDeficitPresion", "50"},
                                           {"EditConstanteReproduccion", "4"}})
            Escribir(genetico, campo, texto);
        for (const auto& [campo, texto] : c.campos) Escribir(genetico, campo, texto);
        mensajes.Limpiar();
        Pulsar(genetico, "BitBtnDisenar");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{c.mensaje}) << c.campos.front().first;
        EXPECT_TRUE(genetico.isVisible());
        // The accepted base set uses 12, so a size written before the checks finished would differ
        // from the default 50.
        EXPECT_EQ(gui.GetParametrosDisenoGenetico().GetTamanoPoblacion(), 50) << "nothing set";
    }

    // A second opening keeps what was typed and says so.
    genetico.Inicializar(Opciones(false, true, false, true));
    // The last case typed 9 and was refused, which shows that the form keeps its texts even when
    // no run took them.
    EXPECT_EQ(Texto(genetico, "EditTamanoPoblacion"), "9");
    EXPECT_EQ(Control<QLabel>(genetico, "LabelNota").text().toStdString(),
              "*Los valores que aparecen por defecto son los últimos valores asignados.");
}

TEST_F(ValoresDiseno, GeneticRunFillsTheParametersMovesTheBarAndOpensTheEliteDesigns) {
    // The minimum pressure is not typed in this form; it is set on gui and must reach the genetic
    // parameters when the button is pressed.
    gui.SetPresionMinimaDiseno(20);
    TFormValoresAlgoritmosGene& genetico = asistente.FormValoresGenetico();
    genetico.Inicializar(Opciones(true, false, true, false));
    genetico.show();
    Escribir(genetico, "EditTamanoPoblacion", "10");
    Escribir(genetico, "EditNumeroGeneraciones", "3");
    Escribir(genetico, "EditProbabilidadMutacion", "0.2");
    Escribir(genetico, "EditPesoCostoDeficitPresion", "40");
    Escribir(genetico, "EditConstanteReproduccion", "5");
    // Connected before the click because the run takes place inside it; the bar is back at 0
    // afterwards, so its value alone could not show that it moved.
    const auto mayor = Vigilar(genetico.Barra());
    Pulsar(genetico, "BitBtnDisenar");
    EXPECT_TRUE(mensajes.Textos().empty()) << mensajes.Textos().front();
    const TParametrosDisenoGeneticoOV& p = gui.GetParametrosDisenoGenetico();
    EXPECT_EQ(p.GetTamanoPoblacion(), 10);
    EXPECT_EQ(p.GetNumeroGeneraciones(), 3);
    EXPECT_EQ(p.GetProbabilidadMutacion(), 0.2);
    EXPECT_EQ(p.GetPesoCostoDeficitPresion(), 40);
    EXPECT_EQ(p.GetConstanteReproduccion(), 5);
    EXPECT_EQ(p.GetPresionMinima(), 20);
    EXPECT_TRUE(p.GetVectorInicialAleatorio());
    EXPECT_TRUE(p.GetProbabilidadesSinEscalar());
    EXPECT_FALSE(p.GetRecombinacionEstandar());
    EXPECT_EQ(genetico.Barra().maximum(), 3);
    EXPECT_GT(*mayor, 0);
    EXPECT_LE(*mayor, 3);
    EXPECT_EQ(genetico.Barra().value(), 0);
    EXPECT_FALSE(genetico.isVisible());
    EXPECT_EQ(Mostradas(), std::vector<std::string>{"FormResultadosAlgoGeneticos"});
}

TEST_F(ValoresDiseno, HarmonyChecksAndResetsItsNumbersButNotItsOptions) {
    THarmonySearch& busqueda = gui.GetHarmonySearch();
    // Both switches and a memory size of 12 are set first. Inicializar must bring the size back to
    // 30 and leave the switches on.
    busqueda.SetMemoriaInicialAleatoria(true);
    busqueda.SetEnjambreParticulas(true);
    busqueda.SetTMA(12);
    TFormValoresBusArmonica& armonia = asistente.FormValoresArmonia();
    armonia.Inicializar(true);
    armonia.show();
    const std::pair<const char*, const char*> predeterminados[] = {
        {"EditTMA", "30"}, {"EditTCMA", "0.9"}, {"EditTEP", "0.5"}, {"EditTAT", "0.05"},
        {"EditNI", "10000"}, {"EditPA", "1000"}, {"EditPB", "100000"}};
    for (const auto& [campo, texto] : predeterminados) EXPECT_EQ(Texto(armonia, campo), texto) << campo;
    EXPECT_EQ(busqueda.GetTMA(), 30);
    EXPECT_TRUE(busqueda.GetMemoriaInicialAleatoria());
    EXPECT_TRUE(busqueda.GetEnjambreParticulas());
    EXPECT_TRUE(Control<QWidget>(armonia, "EditTEP").isEnabled());
    EXPECT_EQ(Control<QLabel>(armonia, "LbNotaEnjambe").text().toStdString(), "");

    struct Caso {
        const char* campo;
        const char* texto;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"EditPB", "x", "Todos los valores deben ser numéricos."},
        {"EditTMA", "5.5", "Todos los valores deben ser numéricos."},
        {"EditTCMA", "1.1", "La tasa de consideración de la memoria armónica debe ser un valor entre 0 y 1."},
        {"EditTMA", "4", "El tamaño de la memoria armónica debe ser mayor que 5."},
        {"EditTEP", "-0.1", "La tasa de enjambre de partículas debe ser un valor entre 0 y 1."},
        {"EditTAT", "2", "La tasa de ajuste por tonos debe ser un valor entre 0 y 1."},
        {"EditNI", "4", "El número de improvisaciones debe ser mayor que el tamaño de la memoria armónica."},
    };
    // Sizes 5 and 5 are accepted by themselves, so the one field written after them causes the
    // message. "EditNI" with 4 fails for being below the memory size of 5.
    for (const Caso& c : casos) {
        armonia.Inicializar(true);
        Escribir(armonia, "EditTMA", "5");
        Escribir(armonia, "EditNI", "5");
        Escribir(armonia, c.campo, c.texto);
        mensajes.Limpiar();
        Pulsar(armonia, "BitBtnDisenar");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{c.mensaje}) << c.campo << c.texto;
        EXPECT_EQ(busqueda.GetNI(), 10000) << "nothing set";
    }

    armonia.Inicializar(false);
    EXPECT_FALSE(Control<QWidget>(armonia, "EditTEP").isEnabled());
    EXPECT_EQ(Control<QLabel>(armonia, "LbNotaEnjambe").text().toStdString(),
              "*Si no está habilitada la opción de enjambre, simplemente se fija el valor por defecto de la TEP");
    // The objective's two formulas, rendered; the penalty is the one the search applies per node.
    const std::pair<const char*, const char*> formulas[] = {
        {"ImagenFuncionObjetivo", "F = CC + Penalización"},
        {"ImagenPenalizacion", "Penalización = Σi=1nndef [ a·(Pmín − Pi)2 + b ]"}};
    for (const auto& [nombre, texto] : formulas) {
        auto& imagen = Control<QLabel>(armonia, nombre);
        QTextDocument documento;
        documento.setHtml(imagen.text());
        EXPECT_EQ(documento.toPlainText().toStdString(), texto) << nombre;
        EXPECT_EQ(imagen.textFormat(), Qt::RichText) << nombre;
    }
    GuardarPantalla(armonia, "FormValoresBusArmonica");
}

TEST_F(ValoresDiseno, HarmonyRunPassesTheNumbersAndShowsFeasibility) {
    gui.SetPresionMinimaDiseno(15);
    TFormValoresBusArmonica& armonia = asistente.FormValoresArmonia();
    armonia.Inicializar(false);
    armonia.show();
    for (const auto& [campo, texto] : {std::pair{"EditTMA", "5"}, {"EditNI", "5"}, {"EditTCMA", "0.8"},
                                       {"EditTAT", "0.1"}, {"EditPA", "500"}, {"EditPB", "2000"}})
        Escribir(armonia, campo, texto);
    const auto mayor = Vigilar(armonia.Barra());
    Pulsar(armonia, "BitBtnDisenar");
    EXPECT_TRUE(mensajes.Textos().empty()) << mensajes.Textos().front();
    THarmonySearch& busqueda = gui.GetHarmonySearch();
    EXPECT_EQ(busqueda.GetTMA(), 5);
    EXPECT_EQ(busqueda.GetNI(), 5) << "NI equal to TMA passes";
    EXPECT_EQ(busqueda.GetTCMA(), 0.8);
    EXPECT_EQ(busqueda.GetTAT(), 0.1);
    EXPECT_EQ(busqueda.GetTEP(), 0.5);
    EXPECT_EQ(busqueda.GetPA(), 500);
    EXPECT_EQ(busqueda.GetPB(), 2000);
    EXPECT_EQ(armonia.Barra().maximum(), 5);
    EXPECT_FALSE(armonia.isVisible());
    EXPECT_EQ(Mostradas(), std::vector<std::string>{"FormResultadoDiseno modal"});
    // Filled by GetMejorArmonia through its reference arguments. Harmony search draws random
    // numbers, so the verdict can vary between runs and the expected note is built from the flag
    // instead of being fixed.
    int improvisaciones = 0, infactible = 0;
    gui.GetMejorArmonia(improvisaciones, infactible);
    TFormResultadoDiseno& resultado = asistente.FormResultado();
    EXPECT_EQ(Control<QLabel>(resultado, "LabelSimulacionesNum").text().toInt(), improvisaciones);
    // An infeasible best harmony also names the junctions below the minimum pressure.
    const std::string deficit = gui.DescribirDeficitPresion();
    EXPECT_EQ(Control<QLabel>(resultado, "LabelNota").text().toStdString(),
              std::string("El diseño ") + (infactible == 1 ? "No" : "Si") + " es factible." +
                  (infactible == 1 && !deficit.empty() ? "\n" + deficit : ""));

    // Improvisations beyond the memory move the bar.
    armonia.Inicializar(false);
    armonia.show();
    Escribir(armonia, "EditTMA", "5");
    Escribir(armonia, "EditNI", "12");
    Pulsar(armonia, "BitBtnDisenar");
    EXPECT_EQ(armonia.Barra().maximum(), 12);
    // mayor still listens to the same bar and covers both runs, so the upper limit is that of the
    // longer one, 12. The first run had no improvisations beyond its memory of 5, so no movement
    // was required of it.
    EXPECT_GT(*mayor, 0);
    EXPECT_LE(*mayor, 12);
}

}  // namespace

namespace {

// A run that fails (here on an empty network, which the design services refuse) leaves the value
// form open and shows no results.
TEST_F(ValoresDiseno, FailingRunKeepsTheValueFormOpenWithoutResults) {
    gui.NuevaRed();
    TFormValoresAlgoritmosGene& genetico = asistente.FormValoresGenetico();
    genetico.Inicializar(Opciones(true, false, true, false));
    genetico.show();
    // The numbers typed in both forms are acceptable, so the message comes from the run and not
    // from a field check.
    Escribir(genetico, "EditTamanoPoblacion", "10");
    Escribir(genetico, "EditNumeroGeneraciones", "2");
    TFormValoresBusArmonica& armonia = asistente.FormValoresArmonia();
    armonia.Inicializar(false);
    armonia.show();
    Escribir(armonia, "EditTMA", "5");
    Escribir(armonia, "EditNI", "6");
    // The two forms have different types, so both are cast to QWidget* to give the list one
    // element type.
    for (QWidget* forma : {static_cast<QWidget*>(&genetico), static_cast<QWidget*>(&armonia)}) {
        mensajes.Limpiar();
        Pulsar(*forma, "BitBtnDisenar");
        EXPECT_EQ(mensajes.Textos().size(), 1u) << forma->objectName().toStdString();
        EXPECT_TRUE(forma->isVisible());
    }
    EXPECT_TRUE(Mostradas().empty());
}

}  // namespace
