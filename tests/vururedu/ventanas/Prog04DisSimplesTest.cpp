/*
 * Checks three pipe-design windows that share button and field names: a simple design, one for
 * high minor losses and one that splits the line between two diameters. A templated fixture opens
 * the window under test, and each design is compared with the texts of the same worked example.
 * Further cases type bad data, or replace the list of available diameters with a user list, and
 * look at the messages and at whether results are marked or kept. The last test opens the simple
 * design through the menu twice to see which inputs survive.
 */
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "PruebaVentanas.h"
#include "vururedu/ventanas/AplicacionVururedu.h"
#include "vururedu/ventanas/FORProg04DisSimples.h"

using namespace vururedu;

namespace {

// The two lists differ in order: friction comes second in the commercial one but fourth here.
// Expected values must follow the list they are compared with.
const char* const kReal[] = {"txtResDiametroReal", "txtResCaudalReal", "txtResVelocidadReal", "txtResHfReal",
                             "txtResMenoresReal", "txtResReynoldsReal"};
const char* const kComercial[] = {"txtResDiametroCom", "txtResFriccionCom", "txtResCaudalCom", "txtResVelocidadCom",
                                  "txtResMenoresCom", "txtResReynoldsCom"};

// One fixture body for three window classes; the aliases below give each its own suite name.
template <class TVentana>
class DisenoSimple : public PruebaVentanas {
protected:
    DisenoSimple() { ventana.show(); }

    void Calcular() { Pulsar(ventana, "btnCalcular"); }
    // Taking the array by reference with its size lets the compiler refuse a list that does not
    // have six names.
    std::vector<std::string> Textos(const char* const (&edits)[6]) {
        std::vector<std::string> r;
        for (const char* e : edits) r.push_back(Texto(ventana, e));
        return r;
    }

    // Declared before ventana, so it is already in place when the window is built and goes away
    // after it.
    TCarpetaActualTemporal carpeta_;
    TVentana ventana{servicios, nullptr};
};

using Prog04 = DisenoSimple<TFORProg04DisSimples>;
using Prog05 = DisenoSimple<TFORProg05DisSimplesAltas>;
using Prog10Dos = DisenoSimple<TFORProg10Dis2Serie>;

TEST_F(Prog04, Example23RealAndCommercialDiameters) {
    EXPECT_EQ(ventana.windowTitle(), "Diseño de Tuberías Simples");
    Pulsar(ventana, "btnEjemplo");
    EXPECT_EQ(Control<QComboBox>(ventana, "cmbFluido").currentText(), "Otro");
    EXPECT_EQ(Texto(ventana, "txtDensidad"), "999.3");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    // The real diameter of about 287.5 is raised to 300, so the flow grows from 120 to 133.2. In
    // both designs the losses use up the same head: 1.602 + 0.5977 and 1.625 + 0.5749 both give
    // 2.2.
    EXPECT_EQ(Textos(kComercial), (std::vector<std::string>{"300", "1.602", "133.2", "1.885", "0.5977", "4.829 E5"}));
    const std::vector<std::string> real = Textos(kReal);
    // Compared with a tolerance, apart from the other results, because its last figure may vary
    // with where the iteration stops.
    EXPECT_NEAR(LeerReal(real[0]), 287.52, 0.02);
    EXPECT_EQ(QString::fromStdString(real[0]).remove('.').size(), 5);  // five figures
    // Skips the diameter, already checked above.
    EXPECT_EQ(std::vector<std::string>(real.begin() + 1, real.end()),
              (std::vector<std::string>{"120", "1.848", "1.625", "0.5749", "4.539 E5"}));
    // The number of iterations is left open; only the form of the text and the precision are
    // fixed.
    EXPECT_TRUE(QRegularExpression("^Iteraciones: \\d+; Precision: 1E-7$")
                    .match(Control<QLabel>(ventana, "lblEstado").text())
                    .hasMatch())
        << Control<QLabel>(ventana, "lblEstado").text().toStdString();
    EXPECT_TRUE(Control<QGroupBox>(ventana, "pnlResComercial").isVisible());
    GuardarPantalla(ventana, "vururedu_prog04_diseno_simple");
    // The two result panels take turns: choosing one hides the other.
    Control<QRadioButton>(ventana, "rdbtnReal").click();
    EXPECT_TRUE(Control<QGroupBox>(ventana, "pnlResReal").isVisible());
    EXPECT_FALSE(Control<QGroupBox>(ventana, "pnlResComercial").isVisible());
    GuardarPantalla(ventana, "vururedu_prog04_diseno_simple_real");
    ventana.Paginas().setCurrentIndex(1);
    GuardarPantalla(ventana, "vururedu_prog04_diametros");
}

TEST_F(Prog04, RefusalsWarningsAndFailures) {
    Pulsar(ventana, "btnEjemplo");
    // 100 pascals is only about a centimetre of water, but 20 against 100 is refused because the
    // units play no part in this comparison.
    Escribir(ventana, "txtHTotal", "20");
    Escribir(ventana, "txtHLlegada", "100");
    Elegir(ventana, "UntHLlegada", "Pascales");
    Calcular();  // the heads are compared as typed
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Error: Altura total debe ser mayor a la altura de llegada"});

    Pulsar(ventana, "btnEjemplo");
    Escribir(ventana, "txtLongitud", "abc");
    mensajes.Limpiar();
    Calcular();
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Error en el dato: longitud"});

    Pulsar(ventana, "btnEjemplo");
    // A tiny flow of a very viscous fluid keeps Re under 2000 for both diameters. These messages
    // are warnings, the real diameter's first, and the design is still shown.
    Escribir(ventana, "txtCaudal", "0.001");
    Escribir(ventana, "txtViscosidad", "1");
    mensajes.Limpiar();
    Calcular();
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{
                                     "El número de Reynolds para el diametro real es menor de 2000",
                                     "El número de Reynolds para el diametro comercial en menor de 2000"}));
    EXPECT_NE(Texto(ventana, "txtResDiametroCom"), "??????");

    // A list too small for the flow: the design's own error text.
    Pulsar(ventana, "btnEjemplo");
    Pulsar(ventana.PaginaDiametros(), "rdbtnDiamUsuario");
    // The only diameter offered, 100, is far below the 287.5 or so that the example needs.
    Control<TGrillaCadenas>(ventana, "stgDiametros").FijarCelda(1, 0, "100");
    mensajes.Limpiar();
    Calcular();
    ASSERT_EQ(mensajes.Textos().size(), 1u);
    // rfind with position 0 tests for a prefix; the rest of the text comes from the design and is
    // left open.
    EXPECT_EQ(mensajes.Textos()[0].rfind("Tipo de error: ", 0), 0u);
    EXPECT_EQ(Texto(ventana, "txtResDiametroCom"), "??????");

    // An empty list is refused before any design.
    Control<TGrillaCadenas>(ventana, "stgDiametros").FijarCelda(1, 0, "");
    mensajes.Limpiar();
    Calcular();
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Debe haber al menos un diámetro"});
}

TEST_F(Prog05, Example23HighMinorLosses) {
    EXPECT_EQ(ventana.windowTitle(), "Diseño de Tuberías Simples con Altas Pérdidas Menores");
    Pulsar(ventana, "btnEjemplo");
    EXPECT_EQ(Control<QComboBox>(ventana, "UntCaudal").currentText(), "Metro^3/segundo");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    // 234.9 is raised to the listed 250, which carries 137.1.
    EXPECT_EQ(Texto(ventana, "txtResDiametroReal"), "234.9");
    EXPECT_EQ(Texto(ventana, "txtResDiametroCom"), "250");
    EXPECT_EQ(Texto(ventana, "txtResCaudalCom"), "137.1");
    EXPECT_TRUE(Control<QLabel>(ventana, "lblEstado").text().contains("; Precisión: 1E-7"));
    GuardarPantalla(ventana, "vururedu_prog05_diseno_altas_perdidas");
}

// The refusals of a negative roughness or coefficient say what their checks allow.
TEST_F(Prog05, NegativeRoughnessAndCoefficientAreRefusedAsTheirChecksSay) {
    // Zero is allowed for both fields, so -1 is used to trigger the refusal. Reloading the example
    // in each pass keeps the first bad value from masking the second.
    const std::pair<const char*, std::string> casos[] = {
        {"txtRugosidad", "Error: La rugosidad debe ser un número mayor o igual a 0"},
        {"txtCoefMenores", "Error: El coeficiente de pérdidas menores debe ser un número mayor o igual a 0"}};
    for (const auto& [edit, error] : casos) {
        Pulsar(ventana, "btnEjemplo");
        Escribir(ventana, edit, "-1");
        mensajes.Limpiar();
        Calcular();
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{error}) << edit;
    }
}

TEST_F(Prog10Dos, Example23InTwoDiametersThatUseTheWholeHead) {
    EXPECT_EQ(ventana.windowTitle(), "Diseño de Tuberías Simples");
    Pulsar(ventana, "btnEjemplo");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    const char* const resultados[] = {"txtResDiametro1", "txtResDiametro2", "txtResLongitud1", "txtResLongitud2"};
    std::vector<std::string> textos;
    for (const char* e : resultados) textos.push_back(Texto(ventana, e));
    // The larger diameter comes first. 126 + 24.03 is 150.03, and the rounding of the two texts is
    // why the sum below has a tolerance.
    EXPECT_EQ(textos, (std::vector<std::string>{"300", "250", "126", "24.03"}));
    // The two lengths make the line (each shown to four figures).
    EXPECT_NEAR(Numero(ventana, "txtResLongitud1") + Numero(ventana, "txtResLongitud2"), 150, 0.05);
    GuardarPantalla(ventana, "vururedu_prog10_2_diseno_dos_diametros");

    Pulsar(ventana.PaginaDiametros(), "rdbtnDiamUsuario");
    // With 300 as the only diameter there is no smaller one for the second stretch.
    Control<TGrillaCadenas>(ventana, "stgDiametros").FijarCelda(1, 0, "300");
    Calcular();
    ASSERT_EQ(mensajes.Textos().size(), 1u);
    EXPECT_EQ(mensajes.Textos()[0].rfind("No hay diámetro menor al diseño inicial: ", 0), 0u) << mensajes.Textos()[0];
    // Unlike a failed simple design, this refusal does not overwrite the earlier results with
    // question marks.
    EXPECT_EQ(Texto(ventana, "txtResDiametro2"), "250");  // the results stay

    // A decimal comma is not read as a number.
    Escribir(ventana, "txtHTotal", "2,2");
    mensajes.Limpiar();
    Calcular();
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Error en el dato: cabeza total"});
}

// The design menu keeps program 04: typed numbers stay, the fluid and the units reset.
TEST_F(PruebaVentanas, DesignMenuReopensTheSameProgram04Window) {
    // Declared before app so that it outlives the application and its windows.
    TCarpetaActualTemporal carpeta;
    TAplicacionVururedu app(servicios);
    Pulsar(app.Diseno(), "ImageTSimples");
    auto* ventana = qobject_cast<TFORProg04DisSimples*>(ventanas.Ultima());
    ASSERT_NE(ventana, nullptr);
    Pulsar(*ventana, "btnEjemplo");
    // Moved off its first choice to make the reset visible; the typed 150 must stay as it is.
    Elegir(*ventana, "UntLongitud", "Pies");
    ventana->hide();
    Pulsar(app.Diseno(), "ImageTSimples");
    EXPECT_EQ(ventanas.Ultima(), ventana);
    EXPECT_EQ(Texto(*ventana, "txtLongitud"), "150");
    EXPECT_EQ(Control<QComboBox>(*ventana, "UntLongitud").currentText(), "Metros");
    EXPECT_EQ(Control<QComboBox>(*ventana, "cmbFluido").currentText(), "Agua a 15ºC");
    // The example had left 999.3 under "Otro", so this value shows that the density follows the
    // fluid reset.
    EXPECT_EQ(Texto(*ventana, "txtDensidad"), "999.1");
}

}  // namespace
