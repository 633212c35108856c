// The design buttons of the main window open their forms, owned by the window and made once.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "PruebaPrincipal.h"
#include "interfaz/diseno/FormAYDD.h"
#include "interfaz/diseno/FormCalculadorHidraulico.h"
#include "interfaz/diseno/FormCalculoCosto.h"
#include "interfaz/diseno/FormCoeficienteHW.h"
#include "interfaz/diseno/FormDibujoArbolAdver.h"
#include "interfaz/diseno/FormDisenoAlgoritmosGeneticos.h"
#include "interfaz/diseno/FormDisenoBArmonia.h"
#include "interfaz/diseno/FormDisenoOPUS.h"
#include "interfaz/diseno/FormDisenoRapido.h"
#include "interfaz/diseno/FormDisenoSOGH.h"

namespace {

// One row of the table: a button's object name and what pressing it must show.
struct CasoBoton {
    const char* boton;
    // Type-erased so that rows for unrelated form classes fit in one array.
    std::function<bool(QWidget*)> esSuForma;
    bool modal;
};

// Builds the check for one form class. A null pointer or a window of another class gives false; a
// class derived from TForm also passes.
template <class TForm>
std::function<bool(QWidget*)> Es() {
    return [](QWidget* forma) { return dynamic_cast<TForm*>(forma) != nullptr; };
}

using FormasDiseno = PruebaPrincipal;

// Each button is pressed twice in the same window, so the second showing can be compared with the
// first by pointer: equal pointers mean the form was reused, not built again.
TEST_F(FormasDiseno, CadaBotonAbreSuFormaUnaVezConLaVentanaDeDuenio) {
    const CasoBoton casos[] = {
        {"ButtonOpus", Es<TFormDisenoOPUS>(), true},
        {"ButtonDisenoRapido", Es<TFormDisenoRapido>(), true},
        {"ButtonAlgoritmosGeneticos", Es<TFormDisenoAlgoritmosGeneticos>(), true},
        {"ButtonSOGH", Es<TFormDisenoSOGH>(), true},
        {"ButtonBusquedaArmonia", Es<TFormDisenoBArmonia>(), true},
        {"ButtonAYDD", Es<TFormAYDD>(), true},
        {"ButtonDibujarArbol", Es<TFormDibujoArbolAdver>(), false},
        {"ButtonCalculadorHidrau", Es<TFormCalculadorHidraulico>(), true},
        {"ButtonCosto", Es<TFormCalculoCosto>(), true},
    };
    Crear();
    for (const CasoBoton& caso : casos) {
        // Names the button in the failure messages of this pass, since the same checks run for
        // every row.
        SCOPED_TRACE(caso.boton);
        ASSERT_TRUE(Boton(caso.boton)->isEnabled());
        // The record of shown windows grows across the rows, so each row counts from its own
        // start: the first uses entries 0 and 1, the second 2 and 3.
        const std::size_t antes = ventanas.Mostradas().size();
        Pulsar(caso.boton);
        Pulsar(caso.boton);
        // Fatal, because the entries at antes and antes + 1 are read next.
        ASSERT_EQ(ventanas.Mostradas().size(), antes + 2);
        const TVentanaMostrada& primera = ventanas.Mostradas()[antes];
        EXPECT_TRUE(caso.esSuForma(primera.ventana));
        EXPECT_EQ(primera.modal, caso.modal);
        EXPECT_EQ(primera.ventana->parentWidget(), ventana.get());
        EXPECT_EQ(ventanas.Mostradas()[antes + 1].ventana, primera.ventana) << "once";
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errores().empty()) << Errores().front();
}

// A method button goes through the window's design wizard: its option form is initialised at
// each showing and leads on to the wizard's general parameters, also owned by the window.
TEST_F(FormasDiseno, SOGHSeInicializaEnCadaPulsacionYSigueEnElAsistente) {
    Crear();
    Pulsar("ButtonSOGH");
    auto* sogh = dynamic_cast<TFormDisenoSOGH*>(ventanas.Ultima());
    ASSERT_NE(sogh, nullptr);
    auto* superficie = sogh->findChild<QComboBox*>("CbTipoSuperficie");
    ASSERT_NE(superficie, nullptr);
    EXPECT_EQ(superficie->currentText(), QString::fromUtf8("Cuadrática"));
    // Moves the value away from its default; otherwise the check after the second press would pass
    // even without a new initialisation.
    superficie->setCurrentText("Lineal");
    // Set before the press, so that it acts on the form while that press is showing it.
    ventanas.Actuar([](QDialog& Forma) { Forma.findChild<QAbstractButton*>("BtnSiguiente")->click(); });
    Pulsar("ButtonSOGH");
    // The pointer from the first showing is still good here because the form is made once.
    EXPECT_EQ(superficie->currentText(), QString::fromUtf8("Cuadrática"));
    // Three entries: the option form from each press, then the general parameters reached through
    // BtnSiguiente.
    ASSERT_EQ(ventanas.Mostradas().size(), 3u) << (Textos().empty() ? "" : Textos().front());
    QWidget* general = ventanas.Mostradas()[2].ventana;
    EXPECT_EQ(general->objectName(), "FormDisenoParaGeneral");
    EXPECT_FALSE(ventanas.Mostradas()[2].modal);
    EXPECT_EQ(general->parentWidget(), ventana.get());
}

// The Hazen-Williams coefficient form opens, initialised, only when the switch goes to Hazen-Williams.
TEST_F(FormasDiseno, EcuacionHidraulicaAbreElCoeficienteAlPasarAHazenWilliams) {
    // Starts from the other equation, so that a single press switches to Hazen-Williams.
    gui.SetEcuacionFriccion("DARCY-WEISSBACH");
    Crear();
    Pulsar("ButtonCambiarEcuaHidra");
    ASSERT_EQ(ventanas.Mostradas().size(), 1u);
    auto* coeficiente = dynamic_cast<TFormCoeficienteHW*>(ventanas.Ultima());
    ASSERT_NE(coeficiente, nullptr);
    EXPECT_TRUE(ventanas.Mostradas()[0].modal);
    EXPECT_EQ(coeficiente->findChild<QLineEdit*>("EditCoeficiente")->text(), "130");
    EXPECT_EQ(gui.GetEcuacionFriccion(), "HAZEN-WILLIAMS");
}

}  // namespace
