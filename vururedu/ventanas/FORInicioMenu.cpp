/*
 * Turns four menu buttons into actions: two start another program through the launcher service,
 * one opens the warning set beforehand with SetAdvertenciaConfiguracion, and one shows the
 * credits. The buttons come from a local table of object name, text and member function, so a new
 * entry needs a row there and a slot.
 */
#include "vururedu/ventanas/FORInicioMenu.h"

#include <QLabel>
#include <QVBoxLayout>

#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/NalvoError.h"
#include "vururedu/ventanas/FORFinalCreadores.h"
#include "vururedu/ventanas/FormMenuImagenes.h"

namespace vururedu {

TFORInicioMenu::TFORInicioMenu(TServiciosInterfaz& servicios, QWidget* padre) : QDialog(padre), servicios_(servicios) {
    setObjectName("TFORInicioMenu");
    setWindowTitle("Vastelia");
    auto* disposicion = new QVBoxLayout(this);
    // The window keeps the size the layout asks for, so the user cannot resize it.
    disposicion->setSizeConstraint(QLayout::SetFixedSize);
    disposicion->setSpacing(10);
    disposicion->setContentsMargins(22, 16, 22, 18);
    auto* titulo = new QLabel("Vastelia", this);
    titulo->setObjectName("lblTitulo");
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet("font-size: 24px; font-weight: bold; color: #12325a; padding-bottom: 6px;");
    disposicion->addWidget(titulo);
    const struct {
        const char* control;
        const char* texto;
        void (TFORInicioMenu::*accion)();
    } entradas[] = {
        {"ImageNALVO", "NALVO\nRedes de distribución de agua", &TFORInicioMenu::ImageNALVOClick},
        {"ImageProgramas116", "Programas\nCálculo de tuberías", &TFORInicioMenu::ImageProgramas116Click},
        {"ImagePelmar", "PELMAR 2b\nDiseño de riego localizado", &TFORInicioMenu::ImagePelmarClick},
        {"ImageCred", "Créditos", &TFORInicioMenu::ImageCredClick},
    };
    for (const auto& e : entradas) {
        QToolButton* boton = CrearEntradaMenu(*this, e.control, e.texto);
        // The credits entry has one line of text, the others two, hence 36 against 58 pixels.
        boton->setMinimumHeight(e.accion == &TFORInicioMenu::ImageCredClick ? 36 : 58);
        connect(boton, &QToolButton::clicked, this, e.accion);
        disposicion->addWidget(boton);
    }
}

void TFORInicioMenu::EjecutarPrograma(const std::string& programa) {
    const TResultadoLanzamiento r = servicios_.lanzador.Lanzar(programa, {});
    if (!r.iniciado) servicios_.mensajes.MostrarError(r.mensaje);
}

void TFORInicioMenu::MostrarAdvertenciaConfiguracion() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // advertencia_ stays null until the setter is called, so it is checked before it is
        // dereferenced; the menu does not own it.
        Verificar(advertencia_ != nullptr, "Falta la ventana TFormAdvertenciaConfiguracion");
        servicios_.ventanas.MostrarModal(*advertencia_);
    });
}

void TFORInicioMenu::ImageCredClick() { servicios_.ventanas.MostrarModal(*new TFORFinalCreadores(this)); }

}  // namespace vururedu
