// The roughness popup: typed or taken from a material.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "PruebaKit.h"
#include "interfaz/ControlGUI.h"
#include "interfaz/controles/FormRugosidad.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "logica/red/ControlVariable.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

class FormRugosidadPrueba : public PruebaKit {
protected:
    FormRugosidadPrueba() { TControlVariable::GetInstance().Restablecer(); }
    // The cell the popup covers: left 40, top 60, width 120, height 22.
    const TLugarCelda lugar{40, 60, 120, 22};
};

TEST_F(FormRugosidadPrueba, AMaterialFillsItsRoughness) {
    TFormRugosidad popup(servicios, nullptr);
    auto& materiales = *popup.findChild<QComboBox*>("ComboBoxRugosidad");
    const int pvc = materiales.findText("PVC");
    ASSERT_GE(pvc, 0);
    // The script is queued first and runs on the dialog once Mostrar opens it.
    ventanas.Actuar([&](QDialog& v) {
        materiales.setCurrentIndex(pvc);
        // Setting the index from code does not emit activated, which Qt keeps for choices by the
        // user, so the signal is sent by hand.
        emit materiales.activated(pvc);
        QTest::keyClick(&materiales, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
    });
    popup.Mostrar("0.0001", lugar);
    // Escape closes the popup but does not undo the choice: the material's roughness comes back,
    // not the 0.0001 it opened with.
    EXPECT_EQ(popup.GetRugosidad(), FormatearReal(TControlGUI::GetInstance().GetRugosidadMaterial("PVC")));
    // The popup is two cells high, 120 x 44, with its top half over the cell and the list of
    // materials below it, starting at y = 22.
    EXPECT_EQ(popup.geometry(), QRect(lugar.izquierda, lugar.arriba, lugar.ancho, 2 * lugar.alto));
    EXPECT_EQ(materiales.geometry(), QRect(0, lugar.alto, lugar.ancho, lugar.alto));
}

TEST_F(FormRugosidadPrueba, TypedTextIsCheckedAndHandedBackAsTyped) {
    struct Caso {
        const char* texto;
        std::string esperado;
    };
    const Caso casos[] = {
        {"-0.1", "La rugosidad debe ser mayor a 0"},
        {"0", "La rugosidad debe ser mayor a 0"},
        {"abc", "La rugosidad debe ser un valor numérico"},
        {"0.00150", "0.00150"},
    };
    for (const Caso& c : casos) {
        TFormRugosidad popup(servicios, nullptr);
        ventanas.Actuar([&](QDialog&) {
            auto& e = *popup.findChild<QLineEdit*>("EditRugosidad");
            // The popup opens with "1" in the edit, and the typed keys would otherwise be added to
            // it.
            e.clear();
            QTest::keyClicks(&e, c.texto);
            QTest::keyClick(&e, Qt::Key_Return);
        });
        popup.Mostrar("1", lugar);
        std::string texto;
        // Return closes the popup even on bad text; the error reaches the caller when the value is
        // read.
        const std::string error = Mensaje([&] { texto = popup.GetRugosidad(); });
        // One column serves both outcomes, the text or the error. "0.00150" keeps its last zero,
        // so the text is checked as a number but not rewritten.
        EXPECT_EQ(error == "(sin error)" ? texto : error, c.esperado) << c.texto;
        EXPECT_FALSE(popup.isVisible());
    }
    TFormRugosidad popup(servicios, nullptr);
    // No script is queued here, so the popup stays open for the picture.
    popup.Mostrar("0.0001", lugar);
    GuardarPantalla(popup, "FormRugosidad");
}

}  // namespace
