/*
 * Edits a number in a popup over its cell and offers two ways to read it afterwards. GetValor
 * throws on text that is not a number, while GetValorPositivo tells the user and falls back on the
 * text given to Mostrar.
 */
#include "interfaz/controles/FormValor.h"

#include <QLineEdit>

#include "interfaz/controles/ValoresCelda.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

TFormValor::TFormValor(TServiciosInterfaz& servicios, QWidget* duenio)
    : TVentanaCelda(servicios, duenio), EditValor(new QLineEdit(this)) {
    setObjectName("FormValor");
    EditValor->setObjectName("EditValor");
    AtenderTeclas(*EditValor, {{Qt::Key_Return, [this] { Cerrar(); }}, {Qt::Key_Escape, [this] { EditValor->clear(); }}});
}

int TFormValor::Mostrar(const std::string& texto, const TLugarCelda& lugar) {
    EditValor->setGeometry(0, 0, lugar.ancho, lugar.alto);
    // Kept apart from the edit, whose content the user may change or clear with Escape.
    anterior_ = texto;
    EditValor->setText(QString::fromStdString(texto));
    return MostrarSobre(lugar, {EditValor});
}

double TFormValor::GetValor() const {
    double valor = 0;
    if (!IntentarLeerReal(EditValor->text().toStdString(), valor)) throw NalvoError("El valor no es numérico");
    return valor;
}

double TFormValor::GetValorPositivo() {
    if (const auto valor = LeerNoNegativo(EditValor->text().toStdString())) return *valor;
    Servicios().mensajes.Mostrar("Ingrese un valor numérico positivo");
    // If Mostrar got "3" and the user typed "-2", the message appears and 3 is returned.
    return LeerReal(anterior_);
}
