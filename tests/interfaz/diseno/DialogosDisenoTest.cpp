/*
 * Drives three small design dialogs: the choice of calculator, the HW coefficient and the
 * reduction of a network to a tree. Each test acts on controls by name and then checks state held
 * outside the form, such as the calculator in force, the coefficient in TControlVersion or the
 * number of pipes. An accepted entry hides the form, and a refused one leaves it open with that
 * state unchanged.
 */
#include <QLabel>

#include "PruebaDiseno.h"
#include "interfaz/diseno/FormCalculadorHidraulico.h"
#include "interfaz/diseno/FormCoeficienteHW.h"
#include "interfaz/diseno/FormDibujarArbol.h"
#include "interfaz/diseno/FormDibujoArbolAdver.h"
#include "logica/control/ControlVersion.h"

namespace {

class DialogosDiseno : public PruebaDiseno {
protected:
    std::string Calculadora() {
        std::string nombre;
        gui.GetNombreCalculadora(nombre);
        return nombre;
    }
};

TEST_F(DialogosDiseno, CalculatorChoiceSelectsTheRegistrysCalculatorAndStays) {
    TFormCalculadorHidraulico forma(nullptr);
    forma.show();
    EXPECT_EQ(forma.windowTitle().toStdString(), "Calculador Hidráulico");
    EXPECT_EQ(Control<TGrupoRadio>(forma, "RgCalHidra").Texto(), "Epanet");
    GuardarPantalla(forma, "FormCalculadorHidraulico");
    // The list ends on Gauss, not Epanet, so that the next step can tell the form's remembered
    // choice from the calculator in force.
    const std::pair<const char*, const char*> casos[] = {
        {"SparseSolver", "SPARSE_SOLVER"}, {"Gauss", "GAUSS"}, {"Epanet", "EPANET"}, {"Gauss", "GAUSS"}};
    for (const auto& [item, calculadora] : casos) {
        forma.show();
        Elegir(forma, "RgCalHidra", item);
        Pulsar(forma, "BitBtnOK");
        EXPECT_FALSE(forma.isVisible());
        EXPECT_EQ(Calculadora(), calculadora);
    }
    // Changes the calculator without going through the form; the last check shows that 0 means
    // EPANET. The form still offers Gauss, and closing it with SparseSolver marked applies
    // nothing.
    gui.SetCalculadora(0);
    forma.show();
    EXPECT_EQ(Control<TGrupoRadio>(forma, "RgCalHidra").Texto(), "Gauss") << "the last choice, not the one in force";
    Elegir(forma, "RgCalHidra", "SparseSolver");
    Pulsar(forma, "BitBtnClose");
    EXPECT_EQ(Calculadora(), "EPANET");
}

// The coefficient lives in a singleton, not in the form. The test needs it to be 130 on entry, and
// Inicializar must be called again before the form shows a value set elsewhere.
TEST_F(DialogosDiseno, CoefficientIsAWholeNumberAndStartsAtTheOneInUse) {
    TControlVersion& version = TControlVersion::GetInstance();
    TFormCoeficienteHW forma(mensajes, nullptr);
    forma.Inicializar();
    EXPECT_EQ(Texto(forma, "EditCoeficiente"), "130");
    // An imported network's coefficient.
    version.SetCoeficienteHWPorDefecto(110);
    forma.Inicializar();
    forma.show();
    EXPECT_EQ(Texto(forma, "EditCoeficiente"), "110");
    GuardarPantalla(forma, "FormCoeficienteHW");
    // A fraction, a word and an empty text all get the same message, and 110 stays in use after
    // each.
    for (const char* texto : {"130.5", "abc", ""}) {
        mensajes.Limpiar();
        Escribir(forma, "EditCoeficiente", texto);
        Pulsar(forma, "BitBtnOk");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"El coeficiente debe ser entero."}) << texto;
        EXPECT_TRUE(forma.isVisible());
        EXPECT_EQ(version.GetCoeficienteHWPorDefecto(), 110);
    }
    Escribir(forma, "EditCoeficiente", "120");
    Pulsar(forma, "BitBtnOk");
    EXPECT_FALSE(forma.isVisible());
    EXPECT_EQ(version.GetCoeficienteHWPorDefecto(), 120);
    forma.Inicializar();
    EXPECT_EQ(Texto(forma, "EditCoeficiente"), "120");
}

// The refusal comes before the network is touched: all five pipes remain and no note form has been
// created.
TEST_F(DialogosDiseno, TreeRefusesPumpsAndStaysOpen) {
    RedMalla(true);
    TFormDibujoArbolAdver forma(servicios, nullptr);
    forma.show();
    EXPECT_EQ(forma.windowTitle().toStdString(), "Arbol");
    EXPECT_FALSE(forma.GetConEmisores());
    GuardarPantalla(forma, "FormDibujoArbolAdver");
    Pulsar(forma, "BitBtnOK");
    EXPECT_EQ(mensajes.Textos().size(), 1u);
    EXPECT_NE(mensajes.Textos().front().find("algoritmos genéticos"), std::string::npos) << mensajes.Textos().front();
    EXPECT_TRUE(forma.isVisible());
    EXPECT_EQ(forma.FormNota(), nullptr);
    EXPECT_EQ(NumeroTubos(), 5);
}

TEST_F(DialogosDiseno, TreeDeletesThePipesOutsideItAndShowsTheNote) {
    RedMalla();
    TFormDibujoArbolAdver forma(servicios, nullptr);
    forma.show();
    Elegir(forma, "RgEmisores", "Si");
    EXPECT_TRUE(forma.GetConEmisores());
    Pulsar(forma, "BitBtnOK");
    EXPECT_TRUE(mensajes.Textos().empty()) << mensajes.Textos().front();
    EXPECT_FALSE(forma.isVisible());
    EXPECT_EQ(NumeroTubos(), 4) << "the loop loses one pipe";
    // An ASSERT, because the pointer is dereferenced on the next line. The note exists only once a
    // tree has been made.
    ASSERT_NE(forma.FormNota(), nullptr);
    TFormDibujarArbol& nota = *forma.FormNota();
    EXPECT_EQ(Mostradas(), std::vector<std::string>{"FormDibujarArbol"}) << "without modality";
    EXPECT_EQ(nota.windowTitle().toStdString(), "Nota Arbol");
    EXPECT_EQ(Control<QLabel>(nota, "Label1").text().toStdString(), "Recuerde guardar la red en arbol generando");
    EXPECT_EQ(Control<QLabel>(nota, "Label2").text().toStdString(), "haciendo uso del botón \" Guardar Como\" ");
    GuardarPantalla(nota, "FormDibujarArbol");
    Pulsar(nota, "BitBtn1");
    EXPECT_FALSE(nota.isVisible());
}

}  // namespace
