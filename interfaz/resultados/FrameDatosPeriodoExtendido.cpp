/*
 * Shows three times in boxes that are filled by clicking, not typing: an event filter catches the
 * press and opens the hour window at the box's place. The texts stay in the frame until
 * AplicarTiemposControlador hands them to the controller; MostrarTiemposControlador copies the
 * other way and overwrites them.
 */
#include "interfaz/resultados/FrameDatosPeriodoExtendido.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/FormHora.h"

namespace {

QLineEdit* EditHora(const char* nombre, const char* texto, QWidget* padre) {
    auto* edit = new QLineEdit(texto, padre);
    edit->setObjectName(nombre);
    // Bars typing, so the text changes only through code: SetDatos or an hour accepted in
    // PedirHora.
    edit->setReadOnly(true);
    edit->setMaximumWidth(70);
    return edit;
}

}  // namespace

TFrameDatosPeriodoExtendido::TFrameDatosPeriodoExtendido(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      TxtHoraIni(EditHora("TxtHoraIni", "00:00", this)),
      TxtDuracion(EditHora("TxtDuracion", "12:00", this)),
      TxtDelta(EditHora("TxtDelta", "00:30", this)) {
    setObjectName("FrameDatosPeriodoExtendido");
    auto* delta = new QHBoxLayout;
    delta->setSpacing(0);
    delta->addWidget(new QLabel("Δ", this));
    delta->addWidget(new QLabel("t", this));
    delta->addStretch();
    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(new QLabel("Hora Inicial", this), 0, 0);
    disposicion->addWidget(TxtHoraIni, 0, 1);
    disposicion->addWidget(new QLabel("Duración", this), 1, 0);
    disposicion->addWidget(TxtDuracion, 1, 1);
    disposicion->addLayout(delta, 2, 0);
    disposicion->addWidget(TxtDelta, 2, 1);
    // Sends the boxes' events through eventFilter first; without it a click would never open the
    // hour window.
    for (QLineEdit* edit : {TxtHoraIni, TxtDuracion, TxtDelta}) edit->installEventFilter(this);
}

void TFrameDatosPeriodoExtendido::SetDatos(const std::string& horaInicial, const std::string& duracion,
                                           const std::string& delta) {
    TxtHoraIni->setText(QString::fromStdString(horaInicial));
    TxtDuracion->setText(QString::fromStdString(duracion));
    TxtDelta->setText(QString::fromStdString(delta));
}

std::string TFrameDatosPeriodoExtendido::GetHoraInicial() const { return TxtHoraIni->text().toStdString(); }

std::string TFrameDatosPeriodoExtendido::GetDuracion() const { return TxtDuracion->text().toStdString(); }

std::string TFrameDatosPeriodoExtendido::GetDelta() const { return TxtDelta->text().toStdString(); }

void TFrameDatosPeriodoExtendido::MostrarTiemposControlador() {
    TControlGUI& gui = TControlGUI::GetInstance();
    SetDatos(gui.GetHoraInicial(), gui.GetDuracion(), gui.GetDeltaTiempo());
}

void TFrameDatosPeriodoExtendido::AplicarTiemposControlador() const {
    TControlGUI& gui = TControlGUI::GetInstance();
    // The setters run one after another with no rollback: if one throws, the times before it are
    // already set and those after it are not.
    gui.SetHoraInicial(GetHoraInicial());
    gui.SetDuracion(GetDuracion());
    gui.SetDeltaTiempo(GetDelta());
}

void TFrameDatosPeriodoExtendido::PedirHora(QLineEdit& edit) {
    // The corner is taken in screen coordinates while the box is still visible, since hiding it
    // lets the layout rearrange the frame.
    const QPoint esquina = edit.mapToGlobal(QPoint(0, 0));
    edit.hide();
    const auto hora = TFormHora::PedirHora(servicios_, this, "", esquina.x(), esquina.y());
    // Without an hour the box keeps its earlier text; it is shown again either way.
    if (hora) edit.setText(QString::fromStdString(*hora));
    edit.show();
}

bool TFrameDatosPeriodoExtendido::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress)
        for (QLineEdit* edit : {TxtHoraIni, TxtDuracion, TxtDelta})
            if (objeto == edit) {
                PedirHora(*edit);
                // Swallows the press, so the line edit does not act on it as well. The button is
                // not checked, so a right press opens the hour window too.
                return true;
            }
    return QFrame::eventFilter(objeto, evento);
}
