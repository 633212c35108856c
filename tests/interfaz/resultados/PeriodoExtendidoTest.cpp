// The extended-period times: the frame's edits through the time popup, the window that keeps its
// texts between openings and hands them to the controller.
#include <QLineEdit>
#include <QPushButton>

#include "ResultadosPrueba.h"
#include "interfaz/resultados/FormDatosPeriodoExtendido.h"
#include "interfaz/resultados/FrameDatosPeriodoExtendido.h"
#include "interfaz/servicios/CapturaPantalla.h"

namespace {

// Drives the three extended-period edits through their time popup and checks the window that holds
// them. A test first queues with Confirmar, or directly on ventanas, what is to be done in the
// popup, and only then presses an edit: the press opens the popup and the queued action answers
// it. Results are read back from the frame, and from gui once the accept button has been clicked.
class PeriodoExtendido : public ResultadosPrueba {
protected:
    // Types the time into the popup and confirms it; records where the popup stood and whether
    // the edit was hidden meanwhile.
    void Confirmar(const char* hora, QLineEdit* edit = nullptr) {
        // The lambda runs later, when the press opens the popup, so hora and edit are captured by
        // value; references to these parameters would dangle by then. What they point to must
        // still exist at the press.
        ventanas.Actuar([=, this](QDialog& popup) {
            posicionPopup = popup.pos();
            // Without an edit the flag becomes false, so it tells something only when the caller
            // passes the edit it is about to press.
            editOculto = edit != nullptr && !edit->isVisible();
            QTest::keyClicks(&Hijo<QLineEdit>(popup, "txtHora"), hora);
            QTest::mouseClick(&Hijo<QPushButton>(popup, "BitBtn1"), Qt::LeftButton);
        });
    }

    QPoint posicionPopup;
    bool editOculto = false;
};

TEST_F(PeriodoExtendido, PressingAnEditSetsOnlyThatEdit) {
    const char* edits[] = {"TxtHoraIni", "TxtDuracion", "TxtDelta"};
    for (int i = 0; i < 3; ++i) {
        // A new frame for each edit starts again from 00:00, 12:00 and 00:30, so a time set in one
        // turn cannot pass for the result of the next.
        TFrameDatosPeriodoExtendido frame(servicios);
        frame.show();
        EXPECT_EQ(frame.GetHoraInicial(), "00:00");
        EXPECT_EQ(frame.GetDuracion(), "12:00");
        EXPECT_EQ(frame.GetDelta(), "00:30");
        QLineEdit& edit = Hijo<QLineEdit>(frame, edits[i]);
        EXPECT_TRUE(edit.isReadOnly());
        Confirmar("01:15", &edit);
        // The popup is opened, answered and closed before this call returns, so the checks below
        // already see the new time and the edit shown again.
        QTest::mousePress(&edit, Qt::LeftButton);
        EXPECT_TRUE(editOculto) << edits[i];
        EXPECT_EQ(posicionPopup, edit.mapToGlobal(QPoint(0, 0))) << edits[i];
        EXPECT_TRUE(edit.isVisible());
        // All three times are compared, to catch a popup that writes to the wrong edit: for i = 1
        // the expected texts are 00:00, 01:15 and 00:30.
        const std::vector<std::string> esperado{i == 0 ? "01:15" : "00:00", i == 1 ? "01:15" : "12:00",
                                                i == 2 ? "01:15" : "00:30"};
        EXPECT_EQ((std::vector<std::string>{frame.GetHoraInicial(), frame.GetDuracion(), frame.GetDelta()}), esperado)
            << edits[i];
    }
    TFrameDatosPeriodoExtendido frame(servicios);
    frame.SetDatos("06:00", "24:00", "01:00");
    EXPECT_EQ(Hijo<QLineEdit>(frame, "TxtDelta").text().toStdString(), "01:00");
    GuardarPantalla(frame, "FrameDatosPeriodoExtendido");
}

TEST_F(PeriodoExtendido, AGivenUpPopupLeavesTheEdit) {
    TFrameDatosPeriodoExtendido frame(servicios);
    frame.show();
    ventanas.Actuar([](QDialog& popup) {
        // The time is left half typed before Escape, so neither "03:" nor a completed form of it
        // may end up in the edit.
        QTest::keyClicks(&Hijo<QLineEdit>(popup, "txtHora"), "03:");
        QTest::keyClick(&Hijo<QLineEdit>(popup, "txtHora"), Qt::Key_Escape);
    });
    QTest::mousePress(&Hijo<QLineEdit>(frame, "TxtDuracion"), Qt::LeftButton);
    EXPECT_EQ(frame.GetDuracion(), "12:00");
    EXPECT_TRUE(Hijo<QLineEdit>(frame, "TxtDuracion").isVisible());
}

TEST_F(PeriodoExtendido, WindowKeepsItsTextsAndHandsThemOver) {
    // Set before the window is asked for, as the first opening takes its texts from the
    // controller.
    gui.SetHoraInicial("06:00");
    gui.SetDuracion("24:00");
    gui.SetDeltaTiempo("02:00");
    QWidget principal;
    TFormDatosPeriodoExtendido& forma = TFormDatosPeriodoExtendido::GetInstance(servicios, &principal);
    EXPECT_EQ(forma.windowTitle().toStdString(), "Simulación de Período Extendido");
    TFrameDatosPeriodoExtendido& frame = forma.Frame();
    EXPECT_EQ((std::vector<std::string>{frame.GetHoraInicial(), frame.GetDuracion(), frame.GetDelta()}),
              (std::vector<std::string>{"06:00", "24:00", "02:00"}));
    GuardarPantalla(forma, "FormDatosPeriodoExtendido");
    Confirmar("01:15");
    QTest::mousePress(&Hijo<QLineEdit>(frame, "TxtDelta"), Qt::LeftButton);
    // Closed by its frame: nothing reaches the controller; the times changed elsewhere do not
    // reach the window.
    forma.reject();
    // Differs from the window's 24:00 on purpose: the accept button must later overwrite 10:00
    // with the kept text.
    gui.SetDuracion("10:00");
    EXPECT_EQ(&TFormDatosPeriodoExtendido::GetInstance(servicios, &principal), &forma);
    EXPECT_EQ(frame.GetDelta(), "01:15");
    EXPECT_EQ(frame.GetDuracion(), "24:00");
    EXPECT_EQ(gui.GetDeltaTiempo(), "02:00");
    QTest::mouseClick(&Hijo<QPushButton>(forma, "BtnAceptar"), Qt::LeftButton);
    EXPECT_EQ(forma.result(), QDialog::Accepted);
    EXPECT_EQ((std::vector<std::string>{gui.GetHoraInicial(), gui.GetDuracion(), gui.GetDeltaTiempo()}),
              (std::vector<std::string>{"06:00", "24:00", "01:15"}));
    EXPECT_TRUE(mensajes.Textos().empty());
}

}  // namespace
