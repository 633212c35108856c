/*
 * Builds a small login panel of two labelled boxes over a row of two buttons and hands back the
 * typed texts. The constructor connects no signal: whoever uses the panel must route the button
 * clicks to BtnAceptarClick and BtnCancelarClick, which set the accepted flag.
 */
#include "interfaz/principal/FramePreguntarUsuarioClave.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFramePreguntarUsuarioClave::TFramePreguntarUsuarioClave(QWidget* Padre)
    : QFrame(Padre),
      BtnAceptar(new QPushButton("Aceptar", this)),
      BtnCancelar(new QPushButton("Cancelar", this)),
      EditUsuario(new QLineEdit(this)),
      MaskEditClave(new QLineEdit(this)) {
    setObjectName("FramePreguntarUsuarioClave");
    setStyleSheet("QLabel, QLineEdit, QPushButton { color: grey; font-family: 'Trebuchet MS'; font-size: 13px; }");
    auto* usuario = new QLabel("Usuario:", this);
    usuario->setObjectName("LabelUsuario");
    auto* clave = new QLabel("Clave:", this);
    clave->setObjectName("LabelClave");
    EditUsuario->setObjectName("EditUsuario");
    MaskEditClave->setObjectName("MaskEditClave");
    // Masks only what is displayed; text() still returns the typed characters, which is what
    // GetClave gives.
    MaskEditClave->setEchoMode(QLineEdit::Password);
    BtnAceptar->setObjectName("BtnAceptar");
    BtnCancelar->setObjectName("BtnCancelar");
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(usuario, 0, 0);
    rejilla->addWidget(EditUsuario, 0, 1);
    rejilla->addWidget(clave, 1, 0);
    rejilla->addWidget(MaskEditClave, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    // The button row lies in the third row and spans both columns.
    rejilla->addLayout(botones, 2, 0, 1, 2);
}

std::string TFramePreguntarUsuarioClave::GetUsuario() const { return EditUsuario->text().toStdString(); }

std::string TFramePreguntarUsuarioClave::GetClave() const { return MaskEditClave->text().toStdString(); }
