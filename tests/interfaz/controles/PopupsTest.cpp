/*
 * Opens small edit popups over a grid cell, lets a script press keys or click in them, and
 * compares what they hand back. The script is always queued on the window service before Mostrar,
 * which runs it on the dialog; the value is read afterwards, and for some popups that read is
 * where bad input raises its error. Most tests walk a table of cases with a new popup for each, so
 * no text or state carries over. The shared reader also checks the popup's place and marks one
 * that is still open.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "PruebaKit.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/controles/FormCajaTexto.h"
#include "interfaz/controles/FormComboBox.h"
#include "interfaz/controles/FormLongitud.h"
#include "interfaz/controles/FormValor.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// Throws on a wrong name, so the test fails with that name instead of following a null pointer.
template <class Control>
Control& Hijo(QWidget& ventana, const char* nombre) {
    auto* control = ventana.findChild<Control*>(nombre);
    if (control == nullptr) throw std::runtime_error(std::string("no control ") + nombre);
    return *control;
}

// Types the text into the edit, then presses the key.
TServicioVentanasGuion::TAccion Teclear(const char* edit, const char* texto, Qt::Key tecla) {
    // Captures by value because the action runs later, inside Mostrar, when these parameters are
    // gone. The texts are held as plain pointers, so they must outlive the action, as string
    // literals do.
    return [=](QDialog& v) {
        auto& e = Hijo<QLineEdit>(v, edit);
        // The popup opens with a text of its own, and typing would add to it.
        e.clear();
        QTest::keyClicks(&e, texto);
        QTest::keyClick(&e, tecla);
    };
}

class Popups : public PruebaKit {
protected:
    const TLugarCelda lugar{40, 60, 120, 22};

    // What the popup hands back, or the message it raises; then whether it is still open.
    template <class Popup>
    std::string Respuesta(Popup& popup, const std::function<std::string()>& leer) {
        std::string texto;
        const std::string error = Mensaje([&] { texto = leer(); });
        // An error takes the place of the value, so a case needs just one expected text. The mark
        // added below tells a popup that closed from one still waiting.
        if (error != "(sin error)") texto = error;
        EXPECT_EQ(popup.geometry(), QRect(lugar.izquierda, lugar.arriba, lugar.ancho, lugar.alto));
        return texto + (popup.isVisible() ? " (abierta)" : "");
    }
};

TEST_F(Popups, LengthPopup) {
    struct Caso {
        TServicioVentanasGuion::TAccion accion;
        std::string esperado;
    };
    // The button hands back the minimum length given to Mostrar, 125.4. Return and Enter both
    // close the popup, and reading its length then raises the error. Escape in the edit keeps the
    // typed 12 instead of going back to 80; Escape on the button leaves the 80 it opened with.
    const Caso casos[] = {
        {[](QDialog& v) { QTest::mouseClick(&Hijo<QToolButton>(v, "BtnLongitudMinima"), Qt::LeftButton); }, "125.4"},
        {Teclear("EditLongitud", "0", Qt::Key_Return), "La longitud debe ser mayor a 0"},
        {Teclear("EditLongitud", "abc", Qt::Key_Enter), "La longitud debe ser un valor numérico"},
        {Teclear("EditLongitud", "12", Qt::Key_Escape), "12"},
        {[](QDialog& v) { QTest::keyClick(&Hijo<QToolButton>(v, "BtnLongitudMinima"), Qt::Key_Escape); }, "80"},
    };
    for (const Caso& c : casos) {
        TFormLongitud popup(servicios, nullptr);
        ventanas.Actuar(c.accion);
        popup.Mostrar("80", 125.4, lugar);
        EXPECT_EQ(Respuesta(popup, [&] { return popup.GetLongitud(); }), c.esperado);
        // The edit and the button share the width of the cell without a gap.
        EXPECT_EQ(Hijo<QLineEdit>(popup, "EditLongitud").width(), lugar.ancho - Hijo<QToolButton>(popup, "BtnLongitudMinima").width());
    }
}

TEST_F(Popups, ChoicePopupHandsBackTheChosenItem) {
    TItem metros("Metros"), pies("Pies"), yardas("Yardas");
    const auto lista = TListaOrdenadaFabrica::GetInstance()->CrearLista();
    // The order of adding is the order of the entries, Pies, Metros, Yardas, and the cases below
    // depend on it.
    for (TItem* i : {&pies, &metros, &yardas}) lista->Add(i);
    struct Caso {
        const char* texto;
        TServicioVentanasGuion::TAccion accion;
        std::string esperado;
    };
    // "Kilometros" is not in the list, so the first entry, Pies, is selected. Down from Metros
    // reaches Yardas and closes the popup at once. Escape closes it with the current entry. With
    // an empty script it stays open.
    const Caso casos[] = {
        {"Kilometros", [](QDialog& v) { QTest::keyClick(&Hijo<QComboBox>(v, "CmbUnidades"), Qt::Key_Return); }, "Pies"},
        {"Yardas", [](QDialog& v) { QTest::keyClick(&Hijo<QComboBox>(v, "CmbUnidades"), Qt::Key_Escape); }, "Yardas"},
        {"Metros", [](QDialog& v) { QTest::keyClick(&Hijo<QComboBox>(v, "CmbUnidades"), Qt::Key_Down); }, "Yardas"},
        {"Metros", [](QDialog&) {}, "Metros (abierta)"},
    };
    for (const Caso& c : casos) {
        TFormComboBox popup(servicios, nullptr);
        ventanas.Actuar(c.accion);
        popup.Mostrar(*lista, c.texto, lugar);
        EXPECT_EQ(Respuesta(popup, [&] { return popup.GetTexto(); }), c.esperado) << c.texto;
        EXPECT_EQ(Hijo<QComboBox>(popup, "CmbUnidades").count(), 3);
    }
}

TEST_F(Popups, ValuePopupEscEmptiesAndStaysOpen) {
    struct Caso {
        TServicioVentanasGuion::TAccion accion;
        std::string esperado;
        std::vector<std::string> mensajes;
    };
    // Escape empties the edit and keeps the popup open, hence the expected text is blank before
    // the mark. Zero passes as a value. An empty or negative text closes the popup too, but gives
    // a message and the 12 it opened with.
    const Caso casos[] = {
        {Teclear("EditValor", "2.5", Qt::Key_Escape), " (abierta)", {}},
        {Teclear("EditValor", "2.5", Qt::Key_Return), "2.5", {}},
        {Teclear("EditValor", "0", Qt::Key_Return), "0", {}},
        {Teclear("EditValor", "", Qt::Key_Return), "12", {"Ingrese un valor numérico positivo"}},
        {Teclear("EditValor", "-3", Qt::Key_Return), "12", {"Ingrese un valor numérico positivo"}},
    };
    for (const Caso& c : casos) {
        // The messages belong to the fixture and pile up from case to case, so each case starts by
        // clearing them.
        mensajes.Limpiar();
        TFormValor popup(servicios, nullptr);
        ventanas.Actuar(c.accion);
        popup.Mostrar("12", lugar);
        // While the popup is open, the raw text shows that Escape emptied it; a closed one is read
        // as a number, which has to be formatted for the comparison.
        if (popup.isVisible()) {
            EXPECT_EQ(Respuesta(popup, [&] { return Hijo<QLineEdit>(popup, "EditValor").text().toStdString(); }), c.esperado);
        } else {
            EXPECT_EQ(Respuesta(popup, [&] { return FormatearReal(popup.GetValorPositivo()); }), c.esperado);
        }
        EXPECT_EQ(mensajes.Textos(), c.mensajes);
    }
    TFormValor popup(servicios, nullptr);
    ventanas.Actuar(Teclear("EditValor", "x", Qt::Key_Return));
    popup.Mostrar("12", lugar);
    // Unlike GetValorPositivo, which falls back to the old value, this read raises an error for
    // text that is no number.
    EXPECT_EQ(Mensaje([&] { popup.GetValor(); }), "El valor no es numérico");
}

TEST_F(Popups, TextPopupStartsFromTheKeyAndStepsWithArrows) {
    struct Caso {
        QChar tecla;
        Qt::Key cierre;
        std::string texto, seleccion, direccion;
        int cursor;
    };
    // A letter replaces "capa 1" and leaves the cursor behind it, at 1. TeclaEnter keeps the text,
    // selects all of it and puts the cursor at its end, 6. The arrows close the popup and leave a
    // direction for the caller, while Return and Escape leave none.
    const Caso casos[] = {
        {QChar('x'), Qt::Key_Return, "x", "", "", 1},
        {QChar(TFormCajaTexto::TeclaEnter), Qt::Key_Escape, "capa 1", "capa 1", "", 6},
        {QChar('x'), Qt::Key_Down, "x", "", "ABAJO", 1},
        {QChar(TFormCajaTexto::TeclaEnter), Qt::Key_Up, "capa 1", "capa 1", "ARRIBA", 6},
    };
    for (const Caso& c : casos) {
        TFormCajaTexto popup(servicios, nullptr);
        std::string seleccion;
        // No real cursor position is -1, so a script that did not run shows up in the comparison.
        int cursor = -1;
        ventanas.Actuar([&](QDialog& v) {
            auto& e = Hijo<QLineEdit>(v, "EditValor");
            // Selection and cursor are taken before the closing key, as the user finds them on
            // opening.
            seleccion = e.selectedText().toStdString();
            cursor = e.cursorPosition();
            QTest::keyClick(&e, c.cierre);
        });
        popup.Mostrar("capa 1", c.tecla, lugar);
        EXPECT_EQ(Respuesta(popup, [&] { return popup.GetTexto(); }), c.texto);
        EXPECT_EQ(seleccion, c.seleccion);
        EXPECT_EQ(cursor, c.cursor);
        EXPECT_EQ(popup.GetDireccion(), c.direccion);
    }
}

TEST_F(Popups, PicturesOverACell) {
    TFormLongitud longitud(servicios, nullptr);
    // Without a queued script the popup stays open, ready for the picture.
    longitud.Mostrar("80", 1, lugar);
    GuardarPantalla(longitud, "FormLongitud");
    TFormValor valor(servicios, nullptr);
    valor.Mostrar("12", lugar);
    GuardarPantalla(valor, "FormValor");
}

}  // namespace
