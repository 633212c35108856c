/*
 * Drives the small reusable interface widgets the way a user would, by keys, clicks and closing,
 * and checks what they answer and show. A modal dialog blocks its caller, so each test first hands
 * ventanas an action and then runs the dialog; the action receives the open dialog and does the
 * clicking. Refusals are read back from mensajes, which gathers the texts of the messages. The
 * embedded controls, the check list and the progress models, need no such script and are called
 * directly. Several tests end by saving a picture of the widget.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "PruebaKit.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/controles/DialogoAceptarCancelar.h"
#include "interfaz/controles/DialogoSiNoCancelar.h"
#include "interfaz/controles/FormConfirmar.h"
#include "interfaz/controles/FormHora.h"
#include "interfaz/controles/FrameListaChequeoGenerica.h"
#include "interfaz/controles/ModeloProgresoControl.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

namespace {

// Adds nothing of its own; the mensajes, ventanas and servicios used in the tests come from the
// base. The distinct name groups the tests and gives ListaChequeo a parent.
class Widgets : public PruebaKit {};

// "Listo" answers a valid time; a refused time keeps the popup open, and a popup given up
// (Escape, or left open) answers nothing so the caller keeps its field.
TEST_F(Widgets, TimePopupRefusesInvalidTimesAndStaysOpen) {
    struct Caso {
        const char* tecleado;
        // Empty when the popup gives no time. An accepted time comes back exactly as typed, so "
        // 7:30" keeps its leading blank.
        std::optional<std::string> devuelto;
    };
    // "24:00" and "12:60" lie one step past the last hour and the last minute, while "00:00" and
    // "23:59" are the two ends that still pass.
    const Caso casos[] = {
        {"24:00", std::nullopt}, {"12:60", std::nullopt}, {"", std::nullopt},
        {"23:59", "23:59"},      {"00:00", "00:00"},      {" 7:30", " 7:30"},
    };
    for (const Caso& c : casos) {
        // One fixture serves the whole loop, so without this the message for "24:00" would still
        // be counted when "12:60" is checked.
        mensajes.Limpiar();
        bool abierta = false;
        ventanas.Actuar([&](QDialog& v) {
            auto* edit = v.findChild<QLineEdit*>("txtHora");
            QTest::keyClicks(edit, c.tecleado);
            QTest::mouseClick(v.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
            // Visibility has to be read inside the action, right after the click, because the
            // popup no longer exists once PedirHora has returned.
            abierta = v.isVisible();
        });
        // "24:00" must give an empty answer, a popup still visible after the click and one
        // message; "23:59" must give its own text, a hidden popup and no message.
        EXPECT_EQ(TFormHora::PedirHora(servicios, nullptr, "", 30, 40), c.devuelto) << c.tecleado;
        EXPECT_EQ(abierta, !c.devuelto) << c.tecleado;
        EXPECT_EQ(mensajes.Textos(), c.devuelto ? std::vector<std::string>{} : std::vector<std::string>{"Hora no válida"})
            << c.tecleado;
    }
    QPoint donde;
    // Return in the untouched field accepts the initial "08:15". The position is copied here
    // because the dialog is gone after the call.
    ventanas.Actuar([&](QDialog& v) {
        donde = v.pos();
        QTest::keyClick(v.findChild<QLineEdit*>("txtHora"), Qt::Key_Return);
    });
    EXPECT_EQ(TFormHora::PedirHora(servicios, nullptr, "08:15", 30, 40), "08:15");
    EXPECT_EQ(donde, QPoint(30, 40));
    EXPECT_EQ(ventanas.Ultima(), nullptr) << "the popup is freed";
    // The typed "10:45" is dropped and the initial "08:15" is not returned either, so a caller can
    // tell giving up from accepting the old value.
    ventanas.Actuar([&](QDialog& v) {
        QTest::keyClicks(v.findChild<QLineEdit*>("txtHora"), "10:45");
        QTest::keyClick(v.findChild<QLineEdit*>("txtHora"), Qt::Key_Escape);
    });
    EXPECT_EQ(TFormHora::PedirHora(servicios, nullptr, "08:15", 30, 40), std::nullopt) << "Escape gives up";
    TFormHora hora(servicios, nullptr);
    GuardarPantalla(hora, "FormHora");
}

TEST_F(Widgets, ConfirmationStartsAsNoAndWidensToItsQuestion) {
    TFormConfirmar confirmar("¿Reemplazar?", nullptr);
    EXPECT_EQ(confirmar.windowTitle(), "Confirmación");
    // The answer is already No before the dialog has been shown, so a caller that never runs it
    // gets a refusal.
    EXPECT_FALSE(confirmar.GetRespuesta());
    ventanas.Actuar([](QDialog& v) { QTest::mouseClick(v.findChild<QPushButton*>("BtnSi"), Qt::LeftButton); });
    ventanas.MostrarModal(confirmar);
    EXPECT_TRUE(confirmar.GetRespuesta());
    // The same object is run again after a Yes. The answer must fall back to No, or the earlier
    // true would leak into this run.
    ventanas.Actuar([](QDialog& v) { v.close(); });
    ventanas.MostrarModal(confirmar);
    EXPECT_FALSE(confirmar.GetRespuesta()) << "the close box counts as No";
    ventanas.Actuar([](QDialog& v) { QTest::mouseClick(v.findChild<QPushButton*>("BtnNo"), Qt::LeftButton); });
    ventanas.MostrarModal(confirmar);
    EXPECT_FALSE(confirmar.GetRespuesta());

    // Width with the short question, kept for comparison with the long one.
    const int corto = confirmar.width();
    confirmar.SetPregunta("Ya existe un grupo con el identificador Zona Norte Alta, ¿desea reemplazarlo?");
    const QLabel* etiqueta = confirmar.findChild<QLabel*>("LabelPregunta");
    EXPECT_GT(confirmar.width(), corto);
    // The dialog ends 20 pixels to the right of the label, so its width follows the text instead
    // of being fixed.
    EXPECT_EQ(confirmar.width(), etiqueta->x() + etiqueta->width() + 20);
    GuardarPantalla(confirmar, "FormConfirmar");
}

// Holds one check list frame per test, together with short ways to read its two summary boxes and
// to set an entry.
class ListaChequeo : public Widgets {
protected:
    // The name must belong to a check box of the frame, since the pointer found is dereferenced
    // straight away.
    QCheckBox& Caja(const char* nombre) { return *frame.findChild<QCheckBox*>(nombre); }
    // Order of the pair: "select all" first, "release all" second. With some but not all entries
    // checked, both are false.
    std::pair<bool, bool> Cajas() {
        return {Caja("CheckBoxSeleccionarTodos").isChecked(), Caja("CheckBoxSoltarTodos").isChecked()};
    }
    // Sets the state on the entry itself and does not call ActualizarSelecciones; the boxes are
    // expected to follow through the frame's own reaction to the change.
    void Marcar(int i, bool marcado) { frame.Lista().item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked); }

    TFrameListaChequeoGenerica frame;
};

TEST_F(ListaChequeo, BoxesFollowTheEntries) {
    // With no entries both "all checked" and "none checked" would hold; the first one wins, so the
    // two boxes are never on together here.
    frame.ActualizarSelecciones();
    EXPECT_EQ(Cajas(), std::make_pair(true, false)) << "an empty list counts as all checked";
    frame.CargarStrings("Series", {"a", "b", "c"});
    EXPECT_EQ(frame.findChild<QLabel*>("LabelTitulo")->text(), "Series");
    frame.ActualizarSelecciones();
    EXPECT_EQ(Cajas(), std::make_pair(false, true));
    // One of three entries checked: neither box applies, hence (false, false).
    Marcar(1, true);
    EXPECT_EQ(Cajas(), std::make_pair(false, false));
    EXPECT_EQ(frame.GetMarcados(), std::vector<std::string>{"b"});
    QTest::mouseClick(&Caja("CheckBoxSeleccionarTodos"), Qt::LeftButton);
    EXPECT_EQ(frame.GetMarcados(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Cajas(), std::make_pair(true, false));

    // The box is already on, so this click unticks it. All three entries stay checked, and the
    // frame therefore turns the box on again to match them.
    QTest::mouseClick(&Caja("CheckBoxSeleccionarTodos"), Qt::LeftButton);
    EXPECT_EQ(frame.GetMarcados().size(), 3u) << "unchecking by hand changes no entry";
    EXPECT_EQ(Cajas(), std::make_pair(true, false));

    QTest::mouseClick(&Caja("CheckBoxSoltarTodos"), Qt::LeftButton);
    EXPECT_TRUE(frame.GetMarcados().empty());
    // Same rule for the other box: the second click would untick it, but with nothing checked it
    // must show as on.
    QTest::mouseClick(&Caja("CheckBoxSoltarTodos"), Qt::LeftButton);
    EXPECT_TRUE(frame.GetMarcados().empty());
    EXPECT_EQ(Cajas(), std::make_pair(false, true));
    frame.show();
    GuardarPantalla(frame, "FrameListaChequeoGenerica");
}

TEST_F(ListaChequeo, ItemsBecomeEntriesWithTheirObjects) {
    TItem n1("N1"), n10("N10"), n2("N2");
    const auto lista = TListaOrdenadaFabrica::GetInstance()->CrearLista();
    // Added as N2, N10, N1 but listed as N1, N10, N2: the order is that of the texts, not of the
    // numbers, which is why entry 1 is N10.
    for (TItem* i : {&n2, &n10, &n1}) lista->Add(i);
    frame.CargarLista("Nodos", *lista);
    ASSERT_EQ(frame.Lista().count(), 3);
    EXPECT_EQ(frame.Lista().item(1)->text(), "N10");
    // An entry carries the address of the original item, not a copy, so the items must outlive any
    // use of the entry's object.
    EXPECT_EQ(TUtilidadesInterfaz::GetObjeto(*frame.Lista().item(1)), &n10);
    EXPECT_EQ(frame.Lista().item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(TUtilidadesInterfaz::AgregarIDsCheckList(frame.Lista(), *lista), 3);
    // Adding nothing answers -1, not 0. The next call adds two texts to six entries and answers 2,
    // so the result is the number added and not a position.
    EXPECT_EQ(TUtilidadesInterfaz::AgregarACheckList(frame.Lista(), {}), -1);
    EXPECT_EQ(TUtilidadesInterfaz::AgregarACheckList(frame.Lista(), {"ñu", "b"}), 2);
    // 3 loaded, 3 added from the same list and 2 texts make 8; repeated names are kept as separate
    // entries.
    EXPECT_EQ(frame.Lista().count(), 8);
    // Entry 7 is the last of the plain texts, which have no object behind them.
    EXPECT_EQ(TUtilidadesInterfaz::GetObjeto(*frame.Lista().item(7)), nullptr);
    // Loading replaces the contents, unlike the adding calls above: 8 entries become 1.
    frame.CargarStrings("Otra", {"x"});
    EXPECT_EQ(frame.Lista().count(), 1);
    const int alto = frame.Lista().sizeHintForRow(0);
    // A height inside the first row gives entry 0, while two row heights down lies below the
    // single entry and gives -1. With rows of 20 pixels these are 9 and 40.
    EXPECT_EQ(TUtilidadesInterfaz::GetIndiceEnY(frame.Lista(), 0, alto / 2 - 1), 0);
    EXPECT_EQ(TUtilidadesInterfaz::GetIndiceEnY(frame.Lista(), 0, 2 * alto), -1);
}

TEST_F(Widgets, ProgressControlsShowTheCompletedSteps) {
    QProgressBar barra;
    barra.setMaximum(2);
    TModeloProgresoProgressBar progreso(&barra);
    // The step counter starts at 1 and the bar shows the step minus one, so the first advance
    // gives step 2 and value 1.
    progreso.Avanzar();
    EXPECT_EQ(barra.value(), 1);
    progreso.Reiniciar();
    EXPECT_EQ(barra.value(), 0);
    // Four advances take the step from 1 to 5, but the bar stays at its maximum of 2: the counter
    // is not limited by the control.
    for (int i = 0; i < 4; ++i) progreso.Avanzar();
    EXPECT_EQ(progreso.GetPaso(), 5);
    EXPECT_EQ(barra.value(), 2);
    progreso.Reiniciar();
    EXPECT_EQ(progreso.GetPaso(), 1);
    EXPECT_EQ(barra.value(), 0);

    QSlider pista;
    pista.setMaximum(10);
    TModeloProgresoTrackBar seguimiento(&pista);
    seguimiento.Reiniciar();
    seguimiento.Avanzar();
    seguimiento.Avanzar();
    // The slider keeps the same relation between step and value as the progress bar.
    EXPECT_EQ(pista.value(), seguimiento.GetPaso() - 1);

    // A model without a control still counts: 2 after the first advance, 1 after the restart, 2
    // again at the end.
    TModeloProgresoProgressBar sinControl(nullptr);
    sinControl.Avanzar();
    sinControl.Reiniciar();
    sinControl.Avanzar();
    EXPECT_EQ(sinControl.GetPaso(), 2);
    auto* efimera = new QProgressBar;
    TModeloProgresoProgressBar huerfano(efimera);
    // The control may die before its model. The model must notice this, as the next advance still
    // has to count without touching the deleted bar.
    delete efimera;
    huerfano.Avanzar();
    EXPECT_EQ(huerfano.GetPaso(), 2);
}

TEST_F(Widgets, QuestionBoxesAnswerTheirModalResults) {
    // The keys go to the dialog and not to a button, so the answers of Enter and Escape come from
    // the dialog's own key handling.
    const auto enter = [](QDialog& v) { QTest::keyClick(&v, Qt::Key_Return); };
    const auto escape = [](QDialog& v) { QTest::keyClick(&v, Qt::Key_Escape); };
    const auto cerrar = [](QDialog& v) { v.close(); };
    // Builds an action for one button. The name is captured as a pointer, so it has to be a string
    // that outlives the call, such as the literals below.
    const auto boton = [](const char* nombre) {
        return [=](QDialog& v) { QTest::mouseClick(v.findChild<QPushButton*>(nombre), Qt::LeftButton); };
    };
    struct Caso {
        bool siNoCancelar;
        TServicioVentanasGuion::TAccion accion;
        TResultadoModal resultado;
    };
    // Escape differs between the two dialogs: it means No where there is no Cancel button, and
    // Cancel where there is one. The close box means Cancel in both.
    const Caso casos[] = {
        {false, enter, TResultadoModal::Si},           {false, escape, TResultadoModal::No},
        {false, cerrar, TResultadoModal::Cancelar},    {false, boton("OKBtn"), TResultadoModal::Si},
        {false, boton("NoBtn"), TResultadoModal::No},  {true, enter, TResultadoModal::Si},
        {true, escape, TResultadoModal::Cancelar},     {true, cerrar, TResultadoModal::Cancelar},
        {true, boton("NoBtn"), TResultadoModal::No},   {true, boton("Button1"), TResultadoModal::Cancelar},
    };
    for (const Caso& c : casos) {
        // A new dialog for each case, so that no result of the previous run can be mistaken for
        // this one's.
        std::unique_ptr<TDialogoPregunta> dialogo;
        if (c.siNoCancelar)
            dialogo = std::make_unique<TDialogoSNCancelar>();
        else
            dialogo = std::make_unique<TDialogoAC>();
        dialogo->SetMensaje("¿Desea guardar los cambios?");
        ventanas.Actuar(c.accion);
        EXPECT_EQ(ventanas.MostrarModal(*dialogo), static_cast<int>(c.resultado)) << c.siNoCancelar;
    }
    TDialogoAC ac;
    ac.SetMensaje("El archivo ya existe, ¿Desea reemplazarlo?");
    // SetMensaje fills the label and leaves the window title alone.
    EXPECT_EQ(ac.windowTitle(), "Dialog");
    EXPECT_EQ(ac.findChild<QLabel*>("Label1")->text(), "El archivo ya existe, ¿Desea reemplazarlo?");
    GuardarPantalla(ac, "DialogoAC");
    TDialogoSNCancelar sn;
    sn.SetMensaje("¿Desea guardar los cambios?");
    EXPECT_EQ(sn.windowTitle(), "Nalvo");
    GuardarPantalla(sn, "DialogoSNCancelar");
}

}  // namespace
