/*
 * Keeps a radio button and a picture under the same index for each option, and that index is also
 * what the signals carry. A click, a double click and a call to Elegir all end in MostrarImagen,
 * which asks the button group for the checked index and hides the other pictures.
 */
#include "interfaz/principal/OpcionesConImagen.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

TOpcionesConImagen::TOpcionesConImagen(const char* Titulo, const std::vector<TOpcion>& Opciones, QWidget* Padre)
    : QWidget(Padre), grupo_(new QButtonGroup(this)) {
    auto* caja = new QGroupBox(QString::fromUtf8(Titulo), this);
    auto* enCaja = new QVBoxLayout(caja);
    auto* imagenes = new QVBoxLayout;
    for (const TOpcion& o : Opciones) {
        auto* radio = new QRadioButton(QString::fromUtf8(o.titulo), caja);
        radio->setObjectName(o.nombre);
        radio->installEventFilter(this);
        // The id given here is the position in radios_ and in imagenes_, so checkedId can index
        // both; the first option gets 0.
        grupo_->addButton(radio, static_cast<int>(radios_.size()));
        enCaja->addWidget(radio);
        radios_.push_back(radio);
        auto* imagen = new QLabel(this);
        imagen->setObjectName(o.imagen);
        imagen->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));
        imagenes->addWidget(imagen);
        imagenes_.push_back(imagen);
    }
    auto* fila = new QHBoxLayout(this);
    fila->addWidget(caja);
    fila->addLayout(imagenes);
    // idClicked comes from a user's click and not from setChecked, so Elegir has to switch the
    // picture itself and emits nothing.
    connect(grupo_, &QButtonGroup::idClicked, this, [this](int Indice) {
        MostrarImagen();
        emit elegida(Indice);
    });
}

int TOpcionesConImagen::Elegida() const { return grupo_->checkedId(); }

void TOpcionesConImagen::Elegir(int Indice) {
    radios_[Indice]->setChecked(true);
    MostrarImagen();
}

void TOpcionesConImagen::MostrarImagen() {
    const int elegida = Elegida();
    if (elegida < 0) return;
    for (std::size_t i = 0; i < imagenes_.size(); ++i) imagenes_[i]->setVisible(static_cast<int>(i) == elegida);
}

bool TOpcionesConImagen::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::MouseButtonDblClick) {
        for (std::size_t i = 0; i < radios_.size(); ++i)
            if (radios_[i] == Objeto) {
                // The option is checked before the signals go out, so a slot that asks Elegida
                // already gets this index.
                Elegir(static_cast<int>(i));
                emit elegida(static_cast<int>(i));
                emit dobleClic(static_cast<int>(i));
            }
    }
    return QWidget::eventFilter(Objeto, Evento);
}
