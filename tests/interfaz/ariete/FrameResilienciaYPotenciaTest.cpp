// The resilience and power frame: rounding, the steady and hour variants, the hour popup and the
// stop on non-positive pressures.
#include <QLabel>
#include <QRadioButton>
#include <QTextDocument>

#include "interfaz/ariete/FrameResilienciaYPotencia.h"
#include "interfaz/controles/FormHora.h"
#include "logica/calculoHidraulico/Resiliencia.h"
#include "tests/interfaz/ariete/PruebaAriete.h"

namespace {

// The frame is a member, so it is built before the network. `Inicializar` comes last, once the
// extra node is joined to node 8 and the target pressure is back at its start, so that the frame
// takes up that state.
class FrameResilienciaPrueba : public PruebaAriete {
protected:
    FrameResilienciaPrueba() {
        RedLinea();
        // A large draw at the end, for losses worth measuring.
        gui.AddNodo("Gran", false, 900, 0, 0, 0.15);
        gui.AddTubo("t9", "8", "Gran", 0.3, 100, 0.0001, 0, false);
        // The study keeps the last target pressure: each test starts from the one of creation.
        TResiliencia::GetInstance().SetPresionObjetivo(TResilienciaVO{}.PresionObjetivo);
        marco.resize(700, 300);
        marco.show();
        marco.Inicializar(gui);
    }
    TFrameResilienciaYPotencia marco{servicios, nullptr};
};

// Up to three decimals, with no trailing zeros: 1.23456 gives "1.235" and 3 stays "3". A tiny
// negative must give "0", without a minus sign.
TEST(TextoResultado, TresDecimalesYCeroParaLoDiminuto) {
    const std::pair<double, std::string> casos[] = {
        {0.1234 * 100, "12.34"}, {1.23456, "1.235"}, {0.0000005, "0"}, {-0.0000005, "0"}, {-2.5, "-2.5"}, {3, "3"},
    };
    for (const auto& [valor, texto] : casos) EXPECT_EQ(TextoResultado(valor), texto) << valor;
}

TEST_F(FrameResilienciaPrueba, EnEstadoEstableMuestraIndicePotenciasEIANC) {
    // The box starts with the target pressure the fixture put back.
    EXPECT_EQ(Texto(marco, "EditPresion"), "15");
    EXPECT_FALSE(Control<QLineEdit>(marco, "EditHoraSimulacion").isVisible());
    Escribir(marco, "EditPresion", "20");
    Pulsar(marco, "BtnCalcular");
    ASSERT_EQ(mensajes.Errores(), std::vector<std::string>{});
    // Read after the press, so they come from the calculation the frame has just run. The expected
    // texts go through the same rounding as the boxes.
    const double entrada = gui.GetPotenciaEntrada();
    const double disipada = gui.GetPotenciaDisipada();
    // With no dissipated power the ratio below would be zero and prove little.
    ASSERT_GT(disipada, 0);
    EXPECT_EQ(Texto(marco, "EditResiliencia"), TextoResultado(gui.CalcularIndiceResiliencia(20)));
    EXPECT_EQ(Texto(marco, "EditPotEnt"), TextoResultado(entrada));
    EXPECT_EQ(Texto(marco, "EditPotCon"), TextoResultado(disipada));
    // This box holds the ratio of dissipated to input power, not a power; the dissipated power
    // itself is in the box before it.
    EXPECT_EQ(Texto(marco, "EditPotDis"), TextoResultado(disipada / entrada));
    EXPECT_EQ(Texto(marco, "EditIANC"), TextoResultado(gui.GetIANC() * 100));
    const std::pair<const char*, const char*> unidades[] = {
        {"UnidadEditPotEnt", "m4/s"}, {"UnidadEditPotCon", "m4/s"}, {"UnidadEditPotDis", "Pcon / Pent"}};
    for (const auto& [unidad, texto] : unidades) {
        // The unit labels hold rich text. Passing them through a document drops the markup, so the
        // visible characters are what is compared.
        QTextDocument documento;
        documento.setHtml(Control<QLabel>(marco, unidad).text());
        EXPECT_EQ(documento.toPlainText().toStdString(), texto) << unidad;
    }
    GuardarPantalla(marco, "FrameResilienciaYPotencia");
}

TEST_F(FrameResilienciaPrueba, LaHoraFijaLaSimulacionYSePideEnElPopup) {
    Marcar(marco, "RadioButtonHoraSimulacion");
    QLineEdit& hora = Control<QLineEdit>(marco, "EditHoraSimulacion");
    EXPECT_TRUE(hora.isVisible());
    EXPECT_TRUE(Control<QLabel>(marco, "LabelHoraSimulacion").isVisible());
    EXPECT_EQ(hora.text(), "10:15");

    bool oculta = false;
    // Runs while the popup is open and records that the box is hidden meanwhile. As `oculta`
    // starts false, the check below also proves that this action ran.
    ventanas.Actuar([&](QDialog& popup) { oculta = !hora.isVisible(); (void)popup; });
    QTest::mouseClick(&hora, Qt::LeftButton);
    ASSERT_EQ(ventanas.Mostradas().size(), 1u);
    EXPECT_TRUE(ventanas.Mostradas()[0].modal);
    EXPECT_TRUE(oculta);
    EXPECT_TRUE(hora.isVisible());
    EXPECT_EQ(hora.text(), "10:15");
    // A key on the box opens the popup again instead of editing the text, so the hour stays as it
    // was.
    QTest::keyClick(&hora, Qt::Key_5);
    EXPECT_EQ(ventanas.Mostradas().size(), 2u);
    EXPECT_EQ(hora.text(), "10:15");

    Pulsar(marco, "BtnCalcular");
    // The calculation makes the chosen hour the start of the simulation and sets the duration and
    // step itself. The 15-minute step is longer than the 10-minute duration.
    EXPECT_EQ(gui.GetHoraInicial(), "10:15");
    EXPECT_EQ(gui.GetDuracion(), "00:10");
    EXPECT_EQ(gui.GetDeltaTiempo(), "00:15");
    EXPECT_NE(Texto(marco, "EditPotEnt"), "");

    Marcar(marco, "RadioButtonEstatico");
    EXPECT_FALSE(hora.isVisible());
}

TEST_F(FrameResilienciaPrueba, LasPresionesNoPositivasDetienenElResto) {
    // This node is there to bring a pressure to zero or below. It is added after `Inicializar`,
    // and the calculation still has to take it into account.
    gui.AddNodo("Alto", false, 900, 100, 150, 0.001);
    gui.AddTubo("t10", "8", "Alto", 0.3, 100, 0.0001, 0, false);
    Pulsar(marco, "BtnCalcular");
    EXPECT_EQ(mensajes.Errores(),
              std::vector<std::string>{
                  "Hay presiones negativas o nulas en los nodos.\nNo se puede calcular el índice de resiliencia."});
    // The calculation stops at the message, so the powers and the I.A.N.C. stay blank.
    EXPECT_EQ(Texto(marco, "EditPotEnt"), "");
    EXPECT_EQ(Texto(marco, "EditIANC"), "");
}

TEST_F(FrameResilienciaPrueba, UnaPresionQueNoEsNumeroNoCalculaNada) {
    Escribir(marco, "EditPresion", "x");
    Pulsar(marco, "BtnCalcular");
    // The text is refused before anything is calculated, with this one message and no index shown.
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"'x' is not a valid floating point value"});
    EXPECT_EQ(Texto(marco, "EditResiliencia"), "");
}

}  // namespace
