/*
 * Lets the user pick one of six valve kinds from radio options with pictures. Nothing is copied
 * when the dialog closes: GetTipoValvula asks the options widget for its current index and maps it
 * to a code. The button and a double-click on an option both accept.
 */
#include "interfaz/principal/FormInsertarValvula.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/principal/OpcionesConImagen.h"

namespace {

// Indexed by option number, in the same order as the options in the constructor: index 4 is the
// check valve and gives "CHEQUE". A new kind has to be added at the same place in both lists.
const char* const kTiposValvula[] = {"VRP", "VCC", "VPG", "VRC", "CHEQUE", "VBP"};

}  // namespace

TFormInsertarValvula::TFormInsertarValvula(QWidget* Duenio) : QDialog(Duenio) {
    setObjectName("FormInsertarValvula");
    setWindowTitle(QString::fromUtf8("Insertar Válvula"));
    opciones_ = new TOpcionesConImagen(
        "Tipos de Válvulas",
        {{"RDBTNVRP", "VRP - Válvula Reguladora de Presión", "IMGVRP"},
         {"RDBTNVCC", "VCC - Válvula de Control de Caudal", "IMGVCC"},
         {"RDBTNVPG", "VPG - Válvula de Propósito General", "IMGVPG"},
         {"RDBTNVRC", "VRC - Válvula de Regulación de Cierre", "IMGVRC"},
         {"RDBTNVCheque", "Cheque - Válvula de Cheque", "IMGCheque"},
         {"RDBTNVBP", "VBP - Válvula Reductora de Presión", "IMGVBP"}},
        this);
    auto* insertar = new QPushButton("Insertar", this);
    insertar->setObjectName("BTNInsertar");
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(opciones_);
    columna->addWidget(insertar, 0, Qt::AlignRight);
    connect(insertar, &QPushButton::clicked, this, &QDialog::accept);
    connect(opciones_, &TOpcionesConImagen::dobleClic, this, &QDialog::accept);
}

// A negative index means no option is checked; it is tested first because it cannot index the
// table.
std::string TFormInsertarValvula::GetTipoValvula() const {
    const int elegida = opciones_->Elegida();
    return elegida < 0 ? "VRP" : kTiposValvula[elegida];
}

void TFormInsertarValvula::showEvent(QShowEvent* Evento) {
    opciones_->MostrarImagen();
    QDialog::showEvent(Evento);
}
