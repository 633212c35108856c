// The tank geometry dialog.
#include <QComboBox>
#include <QRadioButton>

#include "EditorPrueba.h"
#include "interfaz/editor/FormEditarGeometria.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

// Checks the tank geometry dialog against the model behind gui: which controls go with each shape,
// which dimensions are refused, how units are converted and what cancelling gives back. The
// fixture loads a network in which K1 is a cylinder and K2 a prism. Each test builds a dialog on
// servicios, hands it a tank, drives its controls by object name, then reads the outcome from gui
// and mensajes. Both outlive the dialogs within a test, so what one dialog stores is what the next
// one starts from.
class EditarGeometria : public EditorPrueba {
protected:
    EditarGeometria() { RedEditor(); }

    // The id goes in before show(), so the dialog already has its tank when it appears.
    void Abrir(TFormEditarGeometria& dialogo, const std::string& tanque) {
        dialogo.SetIdTanque(tanque);
        dialogo.show();
    }

    // isVisibleTo looks at the hiding between the control and the dialog, so the answer does not
    // depend on the dialog itself being on screen.
    static bool Visible(QWidget& dialogo, const char* nombre) { return Hijo<QWidget>(dialogo, nombre).isVisibleTo(&dialogo); }

    // Diameter, width and length of the tank in metres.
    std::vector<std::string> Medidas(const std::string& tanque) {
        // Each reading is converted out of the current TANQUE unit, so results can be compared
        // whatever that unit is. The order matters: callers take index 0 as the diameter and 1 and
        // 2 as width and length.
        return {FormatearReal(gui.ConvertirDesdeUnidadActual("TANQUE", "DIAMETRO", gui.GetDiametroTanque(tanque))),
                FormatearReal(gui.ConvertirDesdeUnidadActual("TANQUE", "ANCHO", gui.GetAnchoTanque(tanque))),
                FormatearReal(gui.ConvertirDesdeUnidadActual("TANQUE", "LARGO", gui.GetLargoTanque(tanque)))};
    }
};

TEST_F(EditarGeometria, ShowsTheControlsOfTheTanksShape) {
    for (const auto& [tanque, prisma] : {std::pair{"K1", false}, std::pair{"K2", true}}) {
        TFormEditarGeometria dialogo(servicios, nullptr);
        Abrir(dialogo, tanque);
        EXPECT_EQ(dialogo.windowTitle().toStdString(), "Geometría");
        EXPECT_EQ(Hijo<QRadioButton>(dialogo, "RadioBtnPrisma").isChecked(), prisma) << tanque;
        EXPECT_EQ(Hijo<QRadioButton>(dialogo, "RadioBtnCilindro").isChecked(), !prisma) << tanque;
        for (const char* control : {"EditPrismaAncho", "EditPrismaLargo", "ComboBoxAnchoPrisma", "ComboBoxLargoPrisma"})
            EXPECT_EQ(Visible(dialogo, control), prisma) << tanque << " " << control;
        for (const char* control : {"EditCilindroDiametro", "ComboBoxDiametroCilindro"})
            EXPECT_EQ(Visible(dialogo, control), !prisma) << tanque << " " << control;
        // Compared for K2 too, where this combo is hidden, so the cylinder's unit is filled in
        // whatever the shape.
        EXPECT_EQ(Hijo<QComboBox>(dialogo, "ComboBoxDiametroCilindro").currentText().toStdString(),
                  gui.GetUnidadVariable("CILINDRO", "DIAMETRO"));
        GuardarPantalla(dialogo, std::string("FormEditarGeometria") + tanque);
    }
    TFormEditarGeometria dialogo(servicios, nullptr);
    Abrir(dialogo, "K2");
    EXPECT_EQ(Hijo<QLineEdit>(dialogo, "EditPrismaAncho").text().toStdString(), "4");
    EXPECT_EQ(Hijo<QLineEdit>(dialogo, "EditPrismaLargo").text().toStdString(), "5");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
}

TEST_F(EditarGeometria, RefusesDimensionsThatAreNotAbove0) {
    struct Caso {
        const char* tanque;
        const char* ancho;
        const char* largo;
        const char* diametro;
        std::string mensaje;
    };
    // An empty string means the field is left as loaded. The rows cover zero as the boundary, text
    // that is no number, and a negative value.
    const Caso casos[] = {
        {"K2", "0", "5", "", "El valor del ancho del prisma no es válido"},
        {"K2", "x", "5", "", "El valor del ancho del prisma no es válido"},
        {"K2", "4", "-1", "", "El valor del largo del prisma no es válido"},
        {"K1", "", "", "0", "El valor del diámetro del cilindro no es válido"},
    };
    for (const Caso& c : casos) {
        mensajes.Limpiar();
        // Taken before the dialog exists, to show later that a refused Accept stored nothing.
        const auto antes = Medidas(c.tanque);
        TFormEditarGeometria dialogo(servicios, nullptr);
        Abrir(dialogo, c.tanque);
        if (*c.ancho) Hijo<QLineEdit>(dialogo, "EditPrismaAncho").setText(c.ancho);
        if (*c.largo) Hijo<QLineEdit>(dialogo, "EditPrismaLargo").setText(c.largo);
        if (*c.diametro) Hijo<QLineEdit>(dialogo, "EditCilindroDiametro").setText(c.diametro);
        Pulsar(dialogo, "BtnAceptar");
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{c.mensaje});
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_EQ(Medidas(c.tanque), antes);
    }
}

TEST_F(EditarGeometria, ShowsTheDimensionInTheUnitBesideIt) {
    // The tank's diameter is read in the tank's display unit and shown in the cylinder's.
    gui.SetUnidadVariable("CILINDRO", "DIAMETRO", "Pies");
    TFormEditarGeometria dialogo(servicios, nullptr);
    Abrir(dialogo, "K1");
    // K1 measures 10 m, so in feet the field reads 10 / 0.3048, about 32.81.
    EXPECT_EQ(Hijo<QLineEdit>(dialogo, "EditCilindroDiametro").text().toStdString(), FormatearReal(10 / 0.3048));
    EXPECT_EQ(Hijo<QComboBox>(dialogo, "ComboBoxDiametroCilindro").currentText().toStdString(), "Pies");
    Pulsar(dialogo, "BtnAceptar");
    // The value has gone through text and from feet back to metres, so it is compared with a
    // tolerance instead of as text.
    EXPECT_NEAR(LeerReal(Medidas("K1").at(0)), 10, 1e-9);
}

TEST_F(EditarGeometria, StoresTheDimensionInTheChosenUnitAndKeepsIt) {
    gui.SetUnidadVariable("CILINDRO", "DIAMETRO", "Pies");
    TFormEditarGeometria dialogo(servicios, nullptr);
    Abrir(dialogo, "K1");
    auto& unidad = Hijo<QComboBox>(dialogo, "ComboBoxDiametroCilindro");
    EXPECT_EQ(unidad.currentText().toStdString(), "Pies");
    // The unit is chosen before the number is typed, so 12 is meant in metres.
    unidad.setCurrentIndex(unidad.findText("Metros"));
    Hijo<QLineEdit>(dialogo, "EditCilindroDiametro").setText("12");
    Pulsar(dialogo, "BtnAceptar");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
    EXPECT_FALSE(dialogo.isVisible());
    // Had the 12 been taken as feet, this would read 3.6576.
    EXPECT_EQ(Medidas("K1").at(0), "12");
    EXPECT_EQ(gui.GetUnidadVariable("CILINDRO", "DIAMETRO"), "Metros");

    TFormEditarGeometria prisma(servicios, nullptr);
    Abrir(prisma, "K2");
    Hijo<QLineEdit>(prisma, "EditPrismaAncho").setText("6");
    Hijo<QLineEdit>(prisma, "EditPrismaLargo").setText("7");
    Pulsar(prisma, "BtnAceptar");
    const auto medidas = Medidas("K2");
    // Skips the diameter at index 0. The extra parentheses keep the macro from splitting its
    // argument at the comma inside the braces.
    EXPECT_EQ(std::vector<std::string>(medidas.begin() + 1, medidas.end()), (std::vector<std::string>{"6", "7"}));
}

TEST_F(EditarGeometria, CancelAndTheCloseBoxGiveBackTheShape) {
    struct Caso {
        const char* tanque;
        const char* radio;
        bool cerrar;  // by the close box, else by "Cancelar"
        std::string forma;
    };
    // Each radio button is the shape the tank does not have, so the click is a real change that
    // closing must undo.
    const Caso casos[] = {
        {"K1", "RadioBtnPrisma", false, "CILINDRO"},
        {"K1", "RadioBtnPrisma", true, "CILINDRO"},
        {"K2", "RadioBtnCilindro", false, "PRISMA_PLANO"},
    };
    for (const Caso& c : casos) {
        TFormEditarGeometria dialogo(servicios, nullptr);
        Abrir(dialogo, c.tanque);
        QTest::mouseClick(&Hijo<QRadioButton>(dialogo, c.radio), Qt::LeftButton);
        // The click writes to the model without waiting for Accept, so cancelling has to restore
        // the former shape, not merely drop the edits.
        EXPECT_NE(gui.GetFormaTanque(c.tanque), c.forma) << "a click sets the shape at once";
        EXPECT_EQ(Visible(dialogo, "EditPrismaAncho"), std::string(c.radio) == "RadioBtnPrisma");
        if (c.cerrar)
            dialogo.close();
        else
            Pulsar(dialogo, "BtnCancelar");
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(gui.GetFormaTanque(c.tanque), c.forma) << c.tanque;
    }
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
}

}  // namespace
