/*
 * Draws the pressure along the manifold of one sub-module and shows the head and flow of its
 * regulator. The zero-based s_ is the only position kept; the two buttons move it and redraw, and
 * AjustarIndices fits it to the number of sub-modules in the project.
 */
#include "pelmar2b/ventanas/Form9.h"

#include <QGridLayout>

#include "logica/utilidades/FormatoNumerico.h"
#include "pelmar2b/ventanas/CamposForma.h"
#include "pelmar2b/ventanas/NavegacionPerfil.h"

namespace pelmar2b {

TForm9::TForm9(IServicioMensajes& mensajes, const Riego& proyecto, QWidget* padre)
    : TFormaPerfil(mensajes, proyecto, padre, "Múltiple", "m.c.a<br>(m)", "Distancia (m)") {
    setObjectName("TForm9");
    setWindowTitle("Múltiples");
    Edit1 = FilaNavegacion(this, Controles(), "Submódulo No ", "Edit1", "BitBtn1", "BitBtn2");
    Controles().addWidget(new QLabel("Regulador de Presión:", this));
    auto* regulador = new QGridLayout;
    Edit2 = AgregarCampo(*regulador, 0, "H =", "Edit2", "m").edit;
    Edit3 = AgregarCampo(*regulador, 1, "Q =", "Edit3", "l/h").edit;
    Edit2->setReadOnly(true);
    Edit3->setReadOnly(true);
    Controles().addLayout(regulador);
    // FilaNavegacion must have made the buttons by now, as they are found by the names passed to
    // it.
    connect(findChild<QPushButton*>("BitBtn1"), &QPushButton::clicked, this,
            [this] { Atrapar([this] { BitBtn1Click(); }); });
    connect(findChild<QPushButton*>("BitBtn2"), &QPushButton::clicked, this,
            [this] { Atrapar([this] { BitBtn2Click(); }); });
}

void TForm9::AjustarIndices() { s_ = IndiceVigente(s_, proyecto_.NumeroSubModulos()); }

void TForm9::Dibujar() {
    Vaciar();
    Edit1->setText(QString::number(s_ + 1));
    // With no sub-modules the regulator and the profile are not asked for.
    if (s_ >= proyecto_.NumeroSubModulos()) return;
    const TRegulador regulador = ReguladorSubModulo(proyecto_, s_);
    Edit2->setText(QString::fromStdString(FormatearReal(regulador.H)));
    Edit3->setText(QString::fromStdString(FormatearReal(regulador.Q)));
    Mostrar(PerfilMultiple(proyecto_, s_, Presion()));
}

void TForm9::BitBtn1Click() {
    // The result is not needed, since no lateral index depends on s_ here as in TForm8.
    CambiarSubModulo(s_, -1);
    Dibujar();
}

void TForm9::BitBtn2Click() {
    CambiarSubModulo(s_, 1);
    Dibujar();
}

}  // namespace pelmar2b
