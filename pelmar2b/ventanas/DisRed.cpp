/*
 * Asks for one head and passes it to the project's network design. The button reads the field,
 * runs the design and shows the text it returns, or the error if either step throws; the dialog
 * then closes. The main window runs it modally and redraws the network afterwards.
 */
#include "pelmar2b/ventanas/DisRed.h"

#include <QGridLayout>
#include <QLabel>

#include "pelmar2b/ventanas/CamposForma.h"

namespace pelmar2b {

TfrmDisRed::TfrmDisRed(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), proyecto_(proyecto) {
    setObjectName("TfrmDisRed");
    setWindowTitle("Diseño de la Red de Tuberías (Tubos primarios y secundarios).");
    auto* disposicion = new QGridLayout(this);
    auto* texto = new QLabel("* Se conoce la cabeza de presión disponible en la estación.", this);
    disposicion->addWidget(texto, 0, 0, 1, 3);
    auto* metodo2 = new QLabel("Método 2:", this);
    metodo2->setObjectName("Label3");
    metodo2->hide();
    disposicion->addWidget(metodo2, 1, 0, 1, 3);
    disposicion->addWidget(new QLabel("Hbomba =", this), 2, 0);
    Edit1 = new QLineEdit("40", this);
    Edit1->setObjectName("Edit1");
    disposicion->addWidget(Edit1, 2, 1);
    disposicion->addWidget(new QLabel("m", this), 2, 2);
    auto* disenar = new QPushButton("Diseñar", this);
    disenar->setObjectName("BitBtn1");
    connect(disenar, &QPushButton::clicked, this, &TfrmDisRed::BitBtn1Click);
    disposicion->addWidget(disenar, 3, 0, 1, 3, Qt::AlignCenter);
}

void TfrmDisRed::BitBtn1Click() {
    try {
        // The number is read before the design starts, so a text that is not a number leaves the
        // project untouched.
        mensajes_.Mostrar(proyecto_.DisenarRed(RealDe(*Edit1)));
    } catch (const std::exception& e) {
        mensajes_.Mostrar(MensajeErrorForma("Error:   \n", e));
    }
    // Outside the try block, so the form closes after an error as well as after a design.
    accept();
}

}  // namespace pelmar2b
