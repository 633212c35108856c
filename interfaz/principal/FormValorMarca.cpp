/*
 * Asks for one line of text in a small window. PedirValor builds the dialog on the stack, places
 * it, shows it modally and copies the edit's text back into Texto before the dialog is destroyed.
 */
#include "interfaz/principal/FormValorMarca.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "interfaz/servicios/ServicioVentanas.h"

TFormValorMarca::TFormValorMarca(QWidget* Duenio) : QDialog(Duenio) {
    setObjectName("FormValorMarca");
    setWindowTitle("Marca");
    EditValor = new QLineEdit(this);
    EditValor->setObjectName("EditValor");
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(EditValor);
    connect(EditValor, &QLineEdit::returnPressed, this, &QDialog::accept);
}

bool TFormValorMarca::PedirValor(IServicioVentanas& Ventanas, QWidget* Duenio, std::string& Texto, int Izquierda,
                                 int Arriba) {
    TFormValorMarca forma(Duenio);
    forma.move(Izquierda, Arriba);
    forma.EditValor->setText(QString::fromStdString(Texto));
    Ventanas.MostrarModal(forma);
    // The dialog's result is not consulted, so text typed before closing with Escape is handed
    // back too.
    Texto = forma.EditValor->text().toStdString();
    return true;
}
