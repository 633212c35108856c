/*
 * Edits one cell's text in a popup laid over it and remembers whether an arrow key closed it.
 * Mostrar prepares the edit and shows it; afterwards the caller reads GetTexto and GetDireccion.
 */
#include "interfaz/controles/FormCajaTexto.h"

#include <QLineEdit>

TFormCajaTexto::TFormCajaTexto(TServiciosInterfaz& servicios, QWidget* duenio)
    : TVentanaCelda(servicios, duenio), EditValor(new QLineEdit(this)) {
    setObjectName("FormCajaTexto");
    EditValor->setObjectName("EditValor");
    AtenderTeclas(*EditValor, {{Qt::Key_Return, [this] { Cerrar(); }},
                               {Qt::Key_Escape, [this] { Cerrar(); }},
                               {Qt::Key_Up, [this] { CerrarHacia("ARRIBA"); }},
                               {Qt::Key_Down, [this] { CerrarHacia("ABAJO"); }}});
}

int TFormCajaTexto::Mostrar(const std::string& texto, QChar tecla, const TLugarCelda& lugar) {
    EditValor->setGeometry(0, 0, lugar.ancho, lugar.alto);
    if (tecla == QChar(TeclaEnter)) {
        EditValor->setText(QString::fromStdString(texto));
        EditValor->selectAll();
    } else {
        // The typed key replaces the cell's old text: opening with 'a' shows "a" with the caret at
        // position 1, so typing goes on from there.
        EditValor->setText(QString(tecla));
        EditValor->deselect();
        EditValor->end(false);
    }
    // Drops the direction of an earlier showing, so GetDireccion stays empty unless an arrow key
    // closes this one.
    direccion_.clear();
    return MostrarSobre(lugar, {EditValor});
}

std::string TFormCajaTexto::GetTexto() const { return EditValor->text().toStdString(); }

void TFormCajaTexto::CerrarHacia(const char* direccion) {
    direccion_ = direccion;
    Cerrar();
}
