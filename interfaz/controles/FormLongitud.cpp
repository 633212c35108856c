/*
 * Edits a pipe length in a popup over its cell, typed or set to the minimum by a button. Mostrar
 * places both controls and keeps the minimum for the button's later click. Closing does not check
 * the text; that happens when the caller asks for GetLongitud.
 */
#include "interfaz/controles/FormLongitud.h"

#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "interfaz/controles/ValoresCelda.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {
constexpr int AnchoBoton = 23;
}

TFormLongitud::TFormLongitud(TServiciosInterfaz& servicios, QWidget* duenio)
    : TVentanaCelda(servicios, duenio), EditLongitud(new QLineEdit(this)), BtnLongitudMinima(new QToolButton(this)) {
    setObjectName("FormLongitud");
    EditLongitud->setObjectName("EditLongitud");
    BtnLongitudMinima->setObjectName("BtnLongitudMinima");
    BtnLongitudMinima->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    connect(BtnLongitudMinima, &QToolButton::clicked, this, &TFormLongitud::BtnLongitudMinimaClick);
    // Attached to both controls, so the keys also work after the focus has moved to the button.
    const TTeclas cierran{{Qt::Key_Return, [this] { Cerrar(); }}, {Qt::Key_Escape, [this] { Cerrar(); }}};
    AtenderTeclas(*EditLongitud, cierran);
    AtenderTeclas(*BtnLongitudMinima, cierran);
}

int TFormLongitud::Mostrar(const std::string& texto, double longitudMinima, const TLugarCelda& lugar) {
    longitudMinima_ = longitudMinima;
    EditLongitud->setGeometry(0, 0, lugar.ancho - AnchoBoton, lugar.alto);
    // QRect::right() is left + width - 1, hence the + 1. In a cell 100 wide the edit takes 0 to 76
    // and the button 77 to 99.
    BtnLongitudMinima->setGeometry(EditLongitud->geometry().right() + 1, 0, AnchoBoton, lugar.alto);
    EditLongitud->setText(QString::fromStdString(texto));
    return MostrarSobre(lugar, {EditLongitud, BtnLongitudMinima});
}

std::string TFormLongitud::GetLongitud() const {
    return ValidarMayorACero(EditLongitud->text().toStdString(), "La longitud debe ser un valor numérico",
                             "La longitud debe ser mayor a 0");
}

void TFormLongitud::BtnLongitudMinimaClick() {
    // The minimum is written into the edit before closing, so GetLongitud reads it like a typed
    // length.
    EditLongitud->setText(QString::fromStdString(FormatearReal(longitudMinima_)));
    Cerrar();
}
