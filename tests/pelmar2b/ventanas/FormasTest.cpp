/*
 * Checks the pump form and the design form by showing them directly, without the menu. The pump
 * form takes its figures from the shared project, so they are set there before it is shown, and
 * the tests then read boxes, labels and buttons by name.
 */
#include <QLabel>
#include <QPushButton>

#include "PruebaPelmar.h"

namespace pelmar2b {
namespace {

class FormaBomba : public PruebaPelmar {
protected:
    // The data go in first, because the form is filled from the project when it appears.
    void Mostrar(double necesaria, double actual, double caudal) {
        Proyecto().SetDatosBomba(necesaria, actual, caudal);
        app.Bomba().show();
    }
    bool Visible(const char* nombre) { return !Control<QLabel>(app.Bomba(), nombre).isHidden(); }
    bool Habilitado(const char* nombre) { return Control<QPushButton>(app.Bomba(), nombre).isEnabled(); }
};

TEST_F(FormaBomba, CurrentAndOptimalPumpWithTheirPowers) {
    Mostrar(32.5, 40, 0.01);
    EXPECT_EQ(Texto(app.Bomba(), "Edit1"), "40");
    // Power is 9.81 x flow x head: 9.81 x 0.01 x 40 = 3.924 here, and with 32.5 it is 3.188, shown
    // as 3.19.
    EXPECT_EQ(Texto(app.Bomba(), "Edit2"), "3.92");
    EXPECT_EQ(Texto(app.Bomba(), "Edit5"), "32.5");
    EXPECT_EQ(Texto(app.Bomba(), "Edit6"), "3.19");
    EXPECT_TRUE(Visible("Label19"));
    EXPECT_FALSE(Visible("Label20"));
    EXPECT_TRUE(Habilitado("BitBtn1"));
    EXPECT_TRUE(Habilitado("BitBtn2"));
    EXPECT_TRUE(Control<QLineEdit>(app.Bomba(), "Edit4").isHidden());
    EXPECT_EQ(Texto(app.Bomba(), "Edit4"), "70");
    GuardarPantalla(app.Bomba(), "pelmar2b_bomba_optimizable");
}

TEST_F(FormaBomba, ANegativeNeededHeadRunsByGravity) {
    // Below zero no pump is needed, so the gravity label replaces the other and both buttons go
    // off.
    Mostrar(-4.2, 40, 0.01);
    EXPECT_EQ(Texto(app.Bomba(), "Edit5"), "-4.2");
    EXPECT_FALSE(Visible("Label19"));
    EXPECT_TRUE(Visible("Label20"));
    EXPECT_EQ(Control<QLabel>(app.Bomba(), "Label20").text(), "El sistema de riego puede Funcionar por gravedad!");
    EXPECT_FALSE(Habilitado("BitBtn1"));
    EXPECT_FALSE(Habilitado("BitBtn2"));
    GuardarPantalla(app.Bomba(), "pelmar2b_bomba_gravedad");
}

TEST_F(PruebaPelmar, DesignFormStartsWithFortyMetres) {
    app.DisenoRed().show();
    EXPECT_EQ(Texto(app.DisenoRed(), "Edit1"), "40");
    EXPECT_EQ(Control<QPushButton>(app.DisenoRed(), "BitBtn1").text(), "Diseñar");
    EXPECT_TRUE(Control<QLabel>(app.DisenoRed(), "Label3").isHidden());
    GuardarPantalla(app.DisenoRed(), "pelmar2b_diseno_red");
}

}  // namespace
}  // namespace pelmar2b
