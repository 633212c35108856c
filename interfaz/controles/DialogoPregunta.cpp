/*
 * Builds a question box from a list of button descriptions and turns each way of closing it into a
 * modal result. Clicks, Escape and the close box all end in done(), with the button's result,
 * resultadoEscape_ or Cancelar respectively. Derived classes only supply the data and adjust
 * Label1.
 */
#include "interfaz/controles/DialogoPregunta.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDialogoPregunta::TDialogoPregunta(const char* titulo, const std::vector<TBotonDialogo>& botones,
                                   TResultadoModal resultadoEscape, QWidget* duenio)
    : QDialog(duenio), Label1(new QLabel(this)), resultadoEscape_(resultadoEscape) {
    setWindowTitle(titulo);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    Label1->setObjectName("Label1");
    auto* bisel = new QFrame(this);
    bisel->setObjectName("Bevel1");
    bisel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* dentroBisel = new QVBoxLayout(bisel);
    dentroBisel->addWidget(Label1);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (const TBotonDialogo& b : botones) {
        auto* boton = new QPushButton(b.titulo, this);
        boton->setObjectName(b.nombre);
        // Compares addresses, not contents, so exactly one button becomes the default even if two
        // descriptions are equal.
        boton->setDefault(&b == &botones.front());
        const int resultado = static_cast<int>(b.resultado);
        // The result is captured by value because b refers to the caller's vector, which may be
        // gone by the time of the click.
        connect(boton, &QPushButton::clicked, this, [this, resultado] { done(resultado); });
        fila->addWidget(boton);
    }
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(bisel);
    disposicion->addLayout(fila);
}

void TDialogoPregunta::SetMensaje(const std::string& texto) { Label1->setText(QString::fromStdString(texto)); }

void TDialogoPregunta::keyPressEvent(QKeyEvent* evento) {
    // Handled before QDialog sees it, since its own Escape handling calls reject(), which here
    // would answer Cancelar.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        done(static_cast<int>(resultadoEscape_));
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TDialogoPregunta::reject() { done(static_cast<int>(TResultadoModal::Cancelar)); }
