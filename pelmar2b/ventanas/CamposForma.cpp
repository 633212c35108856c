/*
 * Turns the text of form fields into numbers and back, and builds the caption, edit and unit rows
 * of the forms. A text that cannot be read ends in an exception carrying the offending text, which
 * the calling form catches and shows through MensajeErrorForma.
 */
#include "pelmar2b/ventanas/CamposForma.h"

#include "logica/utilidades/FormatoNumerico.h"
#include "pelmar2b/ErroresRiego.h"

namespace pelmar2b {

double RealDe(const QLineEdit& Edit) { return RealDe(Edit.text()); }

double RealDe(const QString& Texto) {
    const std::string texto = Texto.toStdString();
    double valor = 0;
    if (!IntentarLeerReal(texto, valor)) throw TConversionException(MensajeRealInvalido(texto));
    return valor;
}

int EnteroDe(const QLineEdit& Edit) {
    const std::string texto = Edit.text().toStdString();
    int32_t valor = 0;
    if (!IntentarLeerEntero(texto, valor)) throw TConversionException(MensajeEnteroInvalido(texto));
    return valor;
}

std::string MensajeErrorForma(const std::string& Prefijo, const std::exception& Error) {
    return Prefijo + NombreClaseError(Error) + "\n" + Error.what();
}

void TFilaCampo::SetVisible(bool visible) const {
    // The three widgets are switched together, so a hidden row leaves no caption or unit behind.
    for (QWidget* w : std::initializer_list<QWidget*>{titulo, edit, unidad}) w->setVisible(visible);
}

TFilaCampo AgregarCampo(QGridLayout& Grid, int Fila, const QString& Titulo, const char* Nombre, const QString& Unidad,
                        const QString& Inicial) {
    // The layout must already be set on a widget, otherwise this is null and the new widgets start
    // without a parent.
    QWidget* padre = Grid.parentWidget();
    TFilaCampo f{new QLabel(Titulo, padre), new QLineEdit(Inicial, padre), new QLabel(Unidad, padre)};
    f.edit->setObjectName(Nombre);
    Grid.addWidget(f.titulo, Fila, 0);
    Grid.addWidget(f.edit, Fila, 1);
    Grid.addWidget(f.unidad, Fila, 2);
    return f;
}

QString TextoReal(double Valor) { return QString::fromStdString(FormatearReal(Valor)); }

}  // namespace pelmar2b
