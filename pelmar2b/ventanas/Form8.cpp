/*
 * Draws the pressure along one lateral and steps through sub-modules and laterals with two rows of
 * buttons. The zero-based s_ and l_ say what is shown; the slots change them and then redraw, and
 * AjustarIndices fits them to the project's present counts.
 */
#include "pelmar2b/ventanas/Form8.h"

#include <QPushButton>

#include "pelmar2b/ventanas/NavegacionPerfil.h"

namespace pelmar2b {

TForm8::TForm8(IServicioMensajes& mensajes, const Riego& proyecto, QWidget* padre)
    : TFormaPerfil(mensajes, proyecto, padre, "Lateral", "Presión (m)", "No de Emisor") {
    setObjectName("TForm8");
    setWindowTitle("Laterales");
    Edit1 = FilaNavegacion(this, Controles(), "SubModulo No ", "Edit1", "BitBtn1", "BitBtn2");
    Edit2 = FilaNavegacion(this, Controles(), "Lateral No ", "Edit2", "BitBtn3", "BitBtn4");
    const std::pair<const char*, void (TForm8::*)()> botones[] = {{"BitBtn1", &TForm8::BitBtn1Click},
                                                                  {"BitBtn2", &TForm8::BitBtn2Click},
                                                                  {"BitBtn3", &TForm8::BitBtn3Click},
                                                                  {"BitBtn4", &TForm8::BitBtn4Click}};
    // The method pointer is copied into the lambda because the loop variables are gone when a
    // click arrives.
    for (const auto& [nombre, manejador] : botones)
        connect(findChild<QPushButton*>(nombre), &QPushButton::clicked, this,
                [this, m = manejador] { Atrapar([this, m] { (this->*m)(); }); });
}

// The sub-module comes first, since the lateral count is asked for the adjusted s_.
void TForm8::AjustarIndices() {
    const int submodulos = proyecto_.NumeroSubModulos();
    s_ = IndiceVigente(s_, submodulos);
    l_ = submodulos > 0 ? IndiceVigente(l_, proyecto_.NumeroLaterales(s_)) : 0;
}

void TForm8::Dibujar() {
    Vaciar();
    Edit1->setText(QString::number(s_ + 1));
    Edit2->setText(QString::number(l_ + 1));
    // The test order matters: laterals are counted only for a sub-module that exists.
    if (s_ >= proyecto_.NumeroSubModulos() || l_ >= proyecto_.NumeroLaterales(s_)) return;
    Mostrar(PerfilLateral(proyecto_, s_, l_, Presion()));
}

void TForm8::BitBtn1Click() {
    // The old lateral number means nothing in another sub-module.
    if (CambiarSubModulo(s_, -1)) l_ = 0;
    Dibujar();
}

void TForm8::BitBtn2Click() {
    if (CambiarSubModulo(s_, 1)) l_ = 0;
    Dibujar();
}

void TForm8::BitBtn3Click() {
    if (l_ == 0)
        mensajes_.Mostrar("Ya se llegó al primer lateral");
    else
        --l_;
    Dibujar();
}

void TForm8::BitBtn4Click() {
    // Without laterals the limit is -1, so l_ stays at 0.
    if (l_ >= proyecto_.NumeroLaterales(s_) - 1)
        mensajes_.Mostrar("Ya se llegó al último Lateral");
    else
        ++l_;
    Dibujar();
}

}  // namespace pelmar2b
