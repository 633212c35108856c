/*
 * Asks a yes/no question in a fixed-height window that grows with its text. Both buttons go
 * through Responder, which stores the answer and closes the dialog; the caller then reads it with
 * GetRespuesta.
 */
#include "interfaz/controles/FormConfirmar.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr int MargenDerecho = 20;
constexpr int AltoVentana = 96;
}  // namespace

TFormConfirmar::TFormConfirmar(const std::string& pregunta, QWidget* duenio)
    : QDialog(duenio),
      LabelPregunta(new QLabel("Escribir aqui la pregunta", this)),
      BtnSi(new QPushButton("Sí", this)),
      BtnNo(new QPushButton("No", this)) {
    setObjectName("FormConfirmar");
    setWindowTitle("Confirmación");
    LabelPregunta->setObjectName("LabelPregunta");
    BtnSi->setObjectName("BtnSi");
    BtnNo->setObjectName("BtnNo");
    LabelPregunta->move(16, 16);
    BtnSi->setGeometry(16, 52, 75, 28);
    BtnNo->setGeometry(100, 52, 75, 28);
    connect(BtnSi, &QPushButton::clicked, this, [this] { Responder(true); });
    connect(BtnNo, &QPushButton::clicked, this, [this] { Responder(false); });
    SetPregunta(pregunta);
}

void TFormConfirmar::SetPregunta(const std::string& texto) {
    LabelPregunta->setText(QString::fromStdString(texto));
    // The label must take its new size before its width is used below.
    LabelPregunta->adjustSize();
    // With the label at x = 16 and 200 wide, the window becomes 16 + 200 + 20 = 236 wide and 96
    // high.
    resize(LabelPregunta->x() + LabelPregunta->width() + MargenDerecho, AltoVentana);
    // Centred after the resize, because rect() must already have the final size.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

void TFormConfirmar::showEvent(QShowEvent* evento) {
    // Without this reset, a dialog shown again and closed by its frame would still hold the
    // previous answer.
    respuesta_ = false;
    QDialog::showEvent(evento);
}

void TFormConfirmar::Responder(bool respuesta) {
    respuesta_ = respuesta;
    done(respuesta ? Accepted : Rejected);
}
