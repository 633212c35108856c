/*
 * Adds three blinking warning labels below the entries of a menu and runs the timer that drives
 * them. The base constructor has already placed the entries, so the labels follow them in the same
 * layout. Each timeout asks parpadeo_ whether the labels are to be visible and applies that one
 * answer to all three.
 */
#include "vururedu/ventanas/FormMenuGrupo.h"

namespace vururedu {

TFormMenuGrupo::TFormMenuGrupo(const TDescripcionMenu& descripcion, TServiciosInterfaz& servicios,
                               TCatalogoVentanas& catalogo, QWidget* padre)
    : TFormMenuImagenes(descripcion, servicios, catalogo, padre), parpadeo_(descripcion.intervalo) {
    const auto& textos = TextosAdvertencia();
    for (std::size_t i = 0; i < advertencia_.size(); ++i) {
        advertencia_[i] = new QLabel(QString::fromStdString(textos[i]), this);
        advertencia_[i]->setObjectName(QString("lblAdvertencia%1").arg(i + 1));
        advertencia_[i]->setAlignment(Qt::AlignCenter);
        advertencia_[i]->setStyleSheet(i == 0 ? "color: #c00000; font-weight: bold; font-size: 14px;"
                                              : "color: #c00000;");
        // Hidden labels keep their room, so the entries do not move while the warning blinks.
        QSizePolicy politica = advertencia_[i]->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        advertencia_[i]->setSizePolicy(politica);
        Disposicion().addWidget(advertencia_[i]);
    }
    timer_.setObjectName("Timer");
    // The same interval was given to parpadeo_, so one Tick corresponds to one timeout; change
    // both together.
    timer_.setInterval(descripcion.intervalo);
    connect(&timer_, &QTimer::timeout, this, &TFormMenuGrupo::TimerTimer);
    timer_.start();
}

void TFormMenuGrupo::TimerTimer() {
    const bool visibles = parpadeo_.Tick();
    for (QLabel* etiqueta : advertencia_) etiqueta->setVisible(visibles);
}

}  // namespace vururedu
