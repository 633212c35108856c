// The five element property dialogs on the fixture network: the field checks as one table, what
// "Aceptar" writes back, the update errors and "Cancelar".
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScatterSeries>
#include <functional>
#include <memory>

#include "interfaz/dialogos/DialogoBomba.h"
#include "interfaz/dialogos/DialogoEdicionTanques.h"
#include "interfaz/dialogos/DialogoModifTubos.h"
#include "interfaz/dialogos/DialogoVPG.h"
#include "interfaz/dialogos/DialogoVRC.h"
#include "interfaz/dialogos/VerificacionCampo.h"
#include "interfaz/dialogos/VerificadorCampos.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "tests/interfaz/dialogos/PruebaDialogos.h"

namespace {

using TFabrica = std::function<std::unique_ptr<QDialog>(IServicioMensajes&)>;

// Gives a recipe for a dialog instead of a dialog, because the tables are filled before the
// network and the message service of a test exist. The ID is captured as a pointer, so it must
// outlive the recipe; the tables pass literals.
template <class T>
TFabrica Fabrica(const char* ID) {
    return [ID](IServicioMensajes& m) { return std::make_unique<T>(m, nullptr, ID); };
}

// One field check: the text goes into the named field, and the text left in it and the message are
// compared. A refused value gives way to the earlier one, an accepted one is rewritten in the
// program's number format.
struct TCasoCampo {
    const char* nombre;
    TFabrica fabrica;
    const char* campo;
    const char* texto;
    const char* resultado;  //!< text left in the field
    const char* mensaje;    //!< nullptr when accepted
};

const char* const kNumerico = "El valor de la celda debe ser numérico.";
const char* const kPositivo = "El valor de la celda debe ser positivo.";

const TCasoCampo kCasosCampo[] = {
    {"TuboLongitud", Fabrica<TDialogoModifTubos>("T2"), "LONGITUD", "250.50", "250.5", nullptr},
    {"TuboLongitudNegativa", Fabrica<TDialogoModifTubos>("T2"), "LONGITUD", "-1", "100", kPositivo},
    {"TuboLongitudTexto", Fabrica<TDialogoModifTubos>("T2"), "LONGITUD", "abc", "100", kNumerico},
    {"TanqueNivelNegativo", Fabrica<TDialogoEdicionTanques>("K1"), "NIVEL_MIN", "-0.5", "0", kPositivo},
    {"TanqueCaudalBase", Fabrica<TDialogoEdicionTanques>("K1"), "CAUDAL_BASE", "0", "0", nullptr},
    {"VRCPosicionIgualLongitud", Fabrica<TDialogoVRC>("R1"), "POS_VALVULA", "80", "80", nullptr},
    {"VRCPosicionSobreLongitud", Fabrica<TDialogoVRC>("R1"), "POS_VALVULA", "80.1", "30",
     "La posición no debe ser mayor a la longitud."},
    {"VRCAperturaCien", Fabrica<TDialogoVRC>("R1"), "% APERTURA", "100", "100", nullptr},
    {"VRCAperturaSobreCien", Fabrica<TDialogoVRC>("R1"), "% APERTURA", "100.5", "40",
     "El valor de la celda debe ser menor a 100."},
    {"VRCZNegativa", Fabrica<TDialogoVRC>("R1"), "Z_VALVULA", "-3", "2", kPositivo},
    {"VPGPosicionSobreLongitud", Fabrica<TDialogoVPG>("G1"), "POS_VALVULA", "61", "20",
     "La posición no debe ser mayor a la longitud."},
    {"VPGZNegativa", Fabrica<TDialogoVPG>("G1"), "Z_VALVULA", "-1", "5", kPositivo},
    {"VPGAlphaNegativo", Fabrica<TDialogoVPG>("G1"), "ALPHA", "-2.50", "-2.5", nullptr},
    {"BombaTexto", Fabrica<TDialogoBomba>("B1"), "H1", "x", "30", kNumerico},
    {"BombaNegativo", Fabrica<TDialogoBomba>("B1"), "Q1", "-1", "-1", nullptr},
};

// GoogleTest finds this by the type of its argument and uses it to print the parameter. Without it
// a failure would show the raw bytes of the struct.
void PrintTo(const TCasoCampo& Caso, std::ostream* Salida) { *Salida << Caso.nombre; }

// Joins the dialog fixture with the table, so every row runs as its own test on a fresh network.
class CampoDialogo : public PruebaDialogos, public ::testing::WithParamInterface<TCasoCampo> {};

TEST_P(CampoDialogo, RefusedValuesShowTheMessageTurnRedAndComeBack) {
    // Comes before the factory call, since the dialog looks up its element by ID while being
    // built.
    RedConValvulas();
    const TCasoCampo& caso = GetParam();
    const auto dialogo = caso.fabrica(mensajes);
    auto& edit = Control<QLineEdit>(*dialogo, caso.campo);
    Escribir(edit, caso.texto);
    EXPECT_EQ(Texto(edit), caso.resultado);
    // The refused mark and the message go together: a row with a message expects the mark and
    // exactly that text, a row without one expects neither.
    EXPECT_EQ(TVerificadorCampos::Rechazado(edit), caso.mensaje != nullptr);
    EXPECT_EQ(mensajes.Textos(), caso.mensaje ? std::vector<std::string>{caso.mensaje} : std::vector<std::string>{});
}

// The rows' names become part of the test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dialogos, CampoDialogo, ::testing::ValuesIn(kCasosCampo),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(VerificacionCampo, RulesInTheirOrder) {
    // "nan" would pass for a number in the C library's conversions, but a field must refuse it.
    EXPECT_EQ(Mensaje([] { VerificarCampo("nan", TReglaCampo::Numero); }), "El valor de la celda debe ser numérico.");
    // -5 is also outside a percentage, but the sign is checked first and decides the message.
    EXPECT_EQ(Mensaje([] { VerificarCampo("-5", TReglaCampo::Porcentaje); }), "El valor de la celda debe ser positivo.");
    // Blanks around the number are allowed, and the limit itself is valid: 0 with a maximum of 0
    // passes, whereas 1 against 0.5 does not.
    EXPECT_EQ(VerificarCampo(" 0 ", TReglaCampo::Posicion, 0), 0);
    EXPECT_EQ(Mensaje([] { VerificarCampo("1", TReglaCampo::Posicion, 0.5); }),
              "La posición no debe ser mayor a la longitud.");
}

// A refusal after the length was shortened: the position is checked against the length shown.
TEST_F(PruebaDialogos, PositionIsCheckedAgainstTheLengthShownNow) {
    RedConValvulas();
    TDialogoVRC dialogo(mensajes, nullptr, "R1");
    // Changes the field from 80 to 50 without accepting, so the network still holds 80. The
    // position 60 would fit the stored length but not the shown one, and returns to 30; 50 equals
    // the shown length and stays.
    Escribir(Control<QLineEdit>(dialogo, "LONGITUD"), "50");
    Escribir(Control<QLineEdit>(dialogo, "POS_VALVULA"), "60");
    EXPECT_EQ(Texto(Control<QLineEdit>(dialogo, "POS_VALVULA")), "30");
    Escribir(Control<QLineEdit>(dialogo, "POS_VALVULA"), "50");
    EXPECT_EQ(Texto(Control<QLineEdit>(dialogo, "POS_VALVULA")), "50");
    // The name of a unit label is "Unidad" followed by the name of its variable, with the percent
    // sign and the blank kept.
    EXPECT_EQ(Control<QLabel>(dialogo, "Unidad% APERTURA").text(), "%");
}

// A dialog released while one of its fields has the focus checks nothing any more.
TEST_F(PruebaDialogos, ReleasingADialogWithAFocusedFieldChecksNothing) {
    RedConValvulas();
    // Held by pointer so that the test can destroy it at a chosen moment, while the field still
    // has the focus.
    auto dialogo = std::make_unique<TDialogoVPG>(mensajes, nullptr, "G1");
    dialogo->show();
    dialogo->activateWindow();
    // A widget gets the focus only in an active window, and activation takes time, hence the wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    auto& z = Control<QLineEdit>(*dialogo, "Z_VALVULA");
    z.setFocus();
    QApplication::processEvents();
    // Without the focus the rest would prove nothing, because no field would be left when the
    // dialog goes.
    ASSERT_TRUE(z.hasFocus());
    // Text that the check would refuse if it ran, so a check during destruction would show up as a
    // message.
    z.setText("no");
    dialogo.reset();
    // Lets any check that was queued instead of run at once come out before the messages are
    // counted.
    QApplication::processEvents();
    EXPECT_TRUE(mensajes.Textos().empty());
}

// Another window (or application) taking the focus is no leaving of the field: its check waits
// for the user to move on within the dialog.
TEST_F(PruebaDialogos, SwitchingWindowsDoesNotCheckTheFocusedField) {
    RedConValvulas();
    TDialogoVPG dialogo(mensajes, nullptr, "G1");
    dialogo.show();
    dialogo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    auto& z = Control<QLineEdit>(dialogo, "Z_VALVULA");
    z.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(z.hasFocus());
    z.setText("no");
    // A second top-level window takes the activation, and the field loses the focus without the
    // user having moved on.
    QWidget otra;
    otra.show();
    otra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
    EXPECT_TRUE(mensajes.Textos().empty());
    // Coming back must not run the check either, so the messages are still empty before Tab is
    // pressed.
    dialogo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    QApplication::processEvents();
    EXPECT_TRUE(mensajes.Textos().empty());
    // Tab moves on inside the dialog, and now the text left pending since before the switch gives
    // its one message.
    QTest::keyClick(&z, Qt::Key_Tab);
    EXPECT_EQ(mensajes.Textos().size(), 1u) << "leaving the field by Tab checks it";
}

TEST_F(PruebaDialogos, ClosedPipeStaysClosedAndKeepsItsValues) {
    RedConValvulas();
    // Closes the pipe and sets Kb to 0.5 before the dialog is built, as the dialog takes its
    // values from the network at that point.
    gui.UpDateTubo("T2", false, "N1", "N2", 0.2, 100, 0.0001, 0, 0.5, 0.1, "CERRADO");
    TDialogoModifTubos dialogo(mensajes, nullptr, "T2");
    EXPECT_EQ(dialogo.windowTitle(), "Tubo # T2");
    EXPECT_TRUE(Control<QRadioButton>(dialogo, "RadioCerrado").isChecked());
    EXPECT_EQ(Control<QComboBox>(dialogo, "CmbNodo1").currentText(), "N1");
    EXPECT_EQ(Control<QComboBox>(dialogo, "CmbNodo2").currentText(), "N2");
    GuardarPantalla(dialogo, "dialogo_modif_tubos");
    Pulsar(dialogo, "BtnAceptar");
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    // Accepting writes the state back from the radio buttons. If these did not show the closed
    // state, an untouched dialog would open the pipe.
    EXPECT_EQ(gui.GetEstadoTubo("T2"), "CERRADO");
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("TUBO", "LONGITUD", "T2"), 100);
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("TUBO", "Kb", "T2"), 0.5);
    EXPECT_EQ(gui.GetNodoFinal("T2"), "N2");
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(PruebaDialogos, PipeGetsItsNewEndAndLength) {
    RedConValvulas();
    TDialogoModifTubos dialogo(mensajes, nullptr, "T2");
    // The end node, the length and the state are changed together, and one press of Accept must
    // write all three.
    Control<QComboBox>(dialogo, "CmbNodo2").setCurrentText("N3");
    Escribir(Control<QLineEdit>(dialogo, "LONGITUD"), "120");
    Control<QRadioButton>(dialogo, "RadioCerrado").setChecked(true);
    Pulsar(dialogo, "BtnAceptar");
    EXPECT_EQ(gui.GetNodoFinal("T2"), "N3");
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("TUBO", "LONGITUD", "T2"), 120);
    EXPECT_EQ(gui.GetEstadoTubo("T2"), "CERRADO");
}

TEST_F(PruebaDialogos, UnknownJunctionInAPipeComboIsReportedAndChangesNothing) {
    RedConValvulas();
    TDialogoModifTubos dialogo(mensajes, nullptr, "T2");
    // A combo takes a text outside its list only when it is editable, and that is how an unknown
    // junction can reach the update.
    Control<QComboBox>(dialogo, "CmbNodo2").setCurrentText("NADA");
    Pulsar(dialogo, "BtnAceptar");
    ASSERT_EQ(mensajes.Textos().size(), 1u);
    // A search backwards from position 0 can only match at the start, so this checks the beginning
    // of the message and leaves the rest free.
    EXPECT_EQ(mensajes.Textos()[0].rfind("Error al editar el tubo: ", 0), 0u) << mensajes.Textos()[0];
    EXPECT_EQ(gui.GetNodoFinal("T2"), "N2");
    // The dialog closes as accepted even though the update failed; the result alone does not tell
    // a caller that anything was written.
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

// Every dialog, "Aceptar" untouched: the element reads back as it was.
TEST_F(PruebaDialogos, UnchangedValuesReadBackUnchanged) {
    // The pipe dialog is not in this table, as the closed pipe test above already accepts it
    // without changes.
    RedConValvulas();
    struct TCaso {
        TFabrica fabrica;
        const char* tipo;
        const char* id;
        std::vector<const char*> variables;
        const char* pantalla;
    };
    const TCaso casos[] = {
        {Fabrica<TDialogoEdicionTanques>("K1"), "TANQUE", "K1",
         {"NIVEL_INI", "NIVEL_MAX", "NIVEL_MIN", "CAUDAL_BASE", "X", "Y", "Z"}, "dialogo_edicion_tanques"},
        {Fabrica<TDialogoVRC>("R1"), "VRC", "R1",
         {"POS_VALVULA", "Z_VALVULA", "% APERTURA", "LONGITUD", "DIAMETRO", "RUGOSIDAD"}, "dialogo_vrc"},
        {Fabrica<TDialogoVPG>("G1"), "VPG", "G1",
         {"LONGITUD", "POS_VALVULA", "Z_VALVULA", "ALPHA", "BETA", "GAMMA", "DIAMETRO"}, "dialogo_vpg"},
        {Fabrica<TDialogoBomba>("B1"), "BOMBA", "B1", {"H1", "H2", "H3", "Q1", "Q2", "Q3", "DIAMETRO"},
         "dialogo_bomba"},
    };
    for (const TCaso& caso : casos) {
        std::vector<double> antes;
        // Taken before the dialog exists, so that the comparison is with the network as it was and
        // not with what the dialog shows.
        for (const char* v : caso.variables) antes.push_back(gui.GetValorVariable(caso.tipo, v, caso.id));
        const auto dialogo = caso.fabrica(mensajes);
        GuardarPantalla(*dialogo, caso.pantalla);
        Pulsar(*dialogo, "BtnAceptar");
        // The values pass through the text of the fields on their way back, so they are compared
        // with a tolerance of 1e-9.
        for (size_t i = 0; i < antes.size(); ++i)
            EXPECT_NEAR(gui.GetValorVariable(caso.tipo, caso.variables[i], caso.id), antes[i], 1e-9)
                << caso.id << " " << caso.variables[i];
    }
    // The curve is a name, not a number, so it cannot go through the loop above and is checked on
    // its own.
    EXPECT_EQ(gui.GetCurvaValvulaVRC("R1"), "CONSTANTE");
    EXPECT_TRUE(mensajes.Textos().empty()) << mensajes.Textos()[0];
}

TEST_F(PruebaDialogos, ValveDialogsWriteTheirFields) {
    RedConValvulas();
    // Position 45 lies within the length of 80 and 75 below 100, so both pass their field checks
    // and reach the network on Accept.
    TDialogoVRC vrc(mensajes, nullptr, "R1");
    Escribir(Control<QLineEdit>(vrc, "POS_VALVULA"), "45");
    Escribir(Control<QLineEdit>(vrc, "% APERTURA"), "75");
    Pulsar(vrc, "BtnAceptar");
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("VRC", "POS_VALVULA", "R1"), 45);
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("VRC", "% APERTURA", "R1"), 75);
    TDialogoVPG vpg(mensajes, nullptr, "G1");
    Escribir(Control<QLineEdit>(vpg, "GAMMA"), "7");
    Pulsar(vpg, "BtnAceptar");
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("VPG", "GAMMA", "G1"), 7);
    // Accepting a change of GAMMA must leave the position, which was not touched, at its 20.
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("VPG", "POS_VALVULA", "G1"), 20);
}

TEST_F(PruebaDialogos, TankLevelOrderErrorKeepsTheTank) {
    RedConValvulas();
    const double inicial = gui.GetValorVariable("TANQUE", "NIVEL_INI", "K1");
    const double maximo = gui.GetValorVariable("TANQUE", "NIVEL_MAX", "K1");
    TDialogoEdicionTanques dialogo(mensajes, nullptr, "K1");
    EXPECT_EQ(dialogo.windowTitle(), "Niveles Tanque # K1");
    // One above the maximum is a valid number for the field itself. The conflict lies between two
    // fields, so it comes up on Accept, when the tank is updated.
    Escribir(Control<QLineEdit>(dialogo, "NIVEL_INI"), FormatearReal(maximo + 1));
    Pulsar(dialogo, "BtnAceptar");
    EXPECT_EQ(mensajes.Textos(),
              std::vector<std::string>{"Error al editar el tanque: El Nivel máximo debe ser superior al nivel inicial"});
    // As with the pipe, a failed update still closes the dialog as accepted; the unchanged level
    // below shows that nothing was written.
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("TANQUE", "NIVEL_INI", "K1"), inicial);
}

// Flows shown in Lps: the chart gets them in m^3/s and the heads in Metros.
TEST_F(PruebaDialogos, PumpChartInCubicMetresPerSecondAndMetres) {
    RedConValvulas();
    // Set before the dialog is built, because its labels and texts take the unit at that moment: a
    // flow of 5 m^3/s then reads "5000".
    for (const char* q : {"Q1", "Q2", "Q3"}) gui.SetUnidadVariable("BOMBA", q, "Lps");
    TDialogoBomba dialogo(mensajes, nullptr, "B1");
    EXPECT_EQ(Control<QLabel>(dialogo, "UnidadQ1").text(), "Lps");
    auto& q1 = Control<QLineEdit>(dialogo, "Q1");
    EXPECT_EQ(Texto(q1), "5000");
    // The chart stays empty until a value is edited.
    EXPECT_TRUE(dialogo.Grafico().chart()->series().isEmpty());
    Escribir(q1, "4000");
    ASSERT_EQ(dialogo.Grafico().chart()->series().size(), 1);
    const auto* serie = static_cast<QScatterSeries*>(dialogo.Grafico().chart()->series()[0]);
    // Each point pairs a flow with its head: 4000 Lps are 4 m^3/s at 30 m, followed by (10, 25)
    // and (15, 15).
    const QList<QPointF> esperados = {{4, 30}, {10, 25}, {15, 15}};
    EXPECT_EQ(serie->points(), esperados);
    EXPECT_EQ(dialogo.Grafico().chart()->title(), "Curva Actual");
    // A refused head must not disturb the curve. The check reuses the same series pointer, so the
    // series has to survive the refusal as well.
    Escribir(Control<QLineEdit>(dialogo, "H2"), "no");
    EXPECT_EQ(serie->points(), esperados);
    GuardarPantalla(dialogo, "dialogo_bomba_curva");
    Pulsar(dialogo, "BtnAceptar");
    // Values are read in the display unit, hence 4000; the conversion below turns it into the 4
    // that the chart shows.
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("BOMBA", "Q1", "B1"), 4000);
    EXPECT_DOUBLE_EQ(gui.ConvertirDesdeUnidadActual("BOMBA", "Q1", 4000), 4);
}

TEST_F(PruebaDialogos, CancelChangesNothing) {
    RedConValvulas();
    // One field per dialog is enough here, as Cancel must skip the whole write and not single
    // values.
    struct TCaso {
        TFabrica fabrica;
        const char* campo;
        const char* tipo;
        const char* id;
    };
    const TCaso casos[] = {
        {Fabrica<TDialogoModifTubos>("T2"), "LONGITUD", "TUBO", "T2"},
        {Fabrica<TDialogoEdicionTanques>("K1"), "CAUDAL_BASE", "TANQUE", "K1"},
        {Fabrica<TDialogoVRC>("R1"), "Z_VALVULA", "VRC", "R1"},
        {Fabrica<TDialogoVPG>("G1"), "BETA", "VPG", "G1"},
        {Fabrica<TDialogoBomba>("B1"), "H3", "BOMBA", "B1"},
    };
    for (const TCaso& caso : casos) {
        const double antes = gui.GetValorVariable(caso.tipo, caso.campo, caso.id);
        const auto dialogo = caso.fabrica(mensajes);
        // 9 is a number and not negative, so no plain number or sign check stands in its way; it
        // is Cancel that has to keep it out of the network.
        Escribir(Control<QLineEdit>(*dialogo, caso.campo), "9");
        Pulsar(*dialogo, "BtnCancelar");
        EXPECT_EQ(dialogo->result(), QDialog::Rejected);
        EXPECT_DOUBLE_EQ(gui.GetValorVariable(caso.tipo, caso.campo, caso.id), antes) << caso.id;
    }
}

}  // namespace
