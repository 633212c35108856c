// The small dialogs of the main window: the map extent, the login and the about box.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "interfaz/principal/FormAcercaDe.h"
#include "interfaz/principal/FormPreguntarUsuarioClave.h"
#include "interfaz/principal/FormRangoCoordenadas.h"
#include "tests/interfaz/principal/PruebaPrincipal.h"

// Drives three dialogs through child widgets found by object name and reads the answers from their
// getters or from result(). The extent form and the about box are built and clicked directly. The
// login is shown by Preguntar through ventanas, so the action that answers it has to be given to
// Actuar before each call.
class DialogosPrueba : public PruebaPrincipal {};

TEST_F(DialogosPrueba, RangoCoordenadasRedondeaYLee) {
    // The boxes show at most three decimals: 10.12345 becomes 10.123 and 0.0005 becomes 0. The
    // value 1e6 must appear in full, without an exponent.
    TFormRangoCoordenadas forma(nullptr, 10.12345, -2.5, 1e6, 0.0005);
    EXPECT_EQ(forma.windowTitle(), QString::fromUtf8("Definir Coordenadas Máximas y Mínimas"));
    const std::vector<std::pair<const char*, const char*>> cajas = {
        {"txtMinX", "10.123"}, {"txtMinY", "-2.5"}, {"txtMaxX", "1000000"}, {"txtMaxY", "0"}};
    for (const auto& [nombre, texto] : cajas) EXPECT_EQ(forma.findChild<QLineEdit*>(nombre)->text(), texto) << nombre;
    double x1, y1, x2, y2;
    forma.GetValores(x1, y1, x2, y2);
    // The values are read back from the boxes, so the digits lost in rounding do not return:
    // 10.12345 comes back as 10.123.
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({10.123, -2.5, 1e6, 0}));
    forma.findChild<QLineEdit*>("txtMaxY")->setText("x");
    // Text that is not a number must raise an error; its wording is left open.
    EXPECT_NE(Mensaje([&] { forma.GetValores(x1, y1, x2, y2); }), "(sin error)");
    GuardarPantalla(forma, "principal_rango_coordenadas");
}

TEST_F(DialogosPrueba, AutomaticoTomaLaExtensionDeLaRed) {
    gui.AddNodo("N1", false, 5.12345, 7, 0, 0);
    gui.AddNodo("N2", false, 25, 17.0004, 0, 0);
    TFormRangoCoordenadas forma(nullptr, 0, 0, 1, 1);
    forma.findChild<QPushButton*>("BtnAutoAjuste")->click();
    // The button accepts the form by itself, with no second click. The extent replaces the 0 to 1
    // range given to the constructor, rounded like typed values: 17.0004 becomes 17.
    EXPECT_EQ(forma.result(), QDialog::Accepted);
    EXPECT_EQ(forma.findChild<QLineEdit*>("txtMinX")->text(), "5.123");
    EXPECT_EQ(forma.findChild<QLineEdit*>("txtMaxY")->text(), "17");
}

// Empty fields accepted give two empty texts; cancelling or closing gives false; the texts stay
// for the next showing.
TEST_F(DialogosPrueba, LoginAceptarCancelarYTextosGuardados) {
    TFormPreguntarUsuarioClave login;
    EXPECT_EQ(login.windowTitle(), "Usuario");
    EXPECT_EQ(login.findChild<QLineEdit*>("MaskEditClave")->echoMode(), QLineEdit::Password);
    // The inner lambda copies the pointer and runs later, so Boton must outlive the call; string
    // literals do.
    const auto pulsar = [](const char* Boton) {
        return [Boton](QDialog& Forma) { Forma.findChild<QPushButton*>(Boton)->click(); };
    };
    ventanas.Actuar(pulsar("BtnAceptar"));
    EXPECT_TRUE(login.Preguntar(ventanas));
    EXPECT_EQ(login.GetUsuario(), "");
    EXPECT_EQ(login.GetClave(), "");
    ventanas.Actuar([](QDialog& Forma) {
        QTest::keyClicks(Forma.findChild<QLineEdit*>("EditUsuario"), "sysdba");
        QTest::keyClicks(Forma.findChild<QLineEdit*>("MaskEditClave"), "masterkey");
        Forma.findChild<QPushButton*>("BtnCancelar")->click();
    });
    EXPECT_FALSE(login.Preguntar(ventanas));
    ventanas.Actuar([](QDialog& Forma) { Forma.close(); });
    EXPECT_FALSE(login.Preguntar(ventanas));
    // Nothing is typed this time. The texts read below were entered before the cancelled showing,
    // so cancelling does not discard them.
    ventanas.Actuar(pulsar("BtnAceptar"));
    EXPECT_TRUE(login.Preguntar(ventanas));
    EXPECT_EQ(login.GetUsuario(), "sysdba");
    EXPECT_EQ(login.GetClave(), "masterkey");
    GuardarPantalla(login, "principal_login");
}

TEST_F(DialogosPrueba, AcercaDe) {
    TFormAcercaDe forma;
    EXPECT_EQ(forma.windowTitle(), "Acerca de");
    // Three line breaks mean four lines of text.
    EXPECT_EQ(forma.findChild<QLabel*>("LabelTolmek")->text().count('\n'), 3);
    for (const char* nombre : {"LabelVersion", "ImgNalvo", "ImgTolmek"})
        EXPECT_NE(forma.findChild<QLabel*>(nombre), nullptr) << nombre;
    forma.findChild<QPushButton*>("BtnAceptar")->click();
    // accept() sets the result even though the form was never shown.
    EXPECT_EQ(forma.result(), QDialog::Accepted);
    GuardarPantalla(forma, "principal_acerca_de");
}
