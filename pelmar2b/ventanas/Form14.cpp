/*
 * Serves as both the progress window and the TAvanceCalculo through which a calculation reports:
 * Mostrar opens it, MostrarAvance updates the two numbers and Cerrar hides it.
 */
#include "pelmar2b/ventanas/Form14.h"

#include <QFormLayout>

namespace pelmar2b {

TForm14::TForm14(IServicioVentanas& ventanas, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ventanas_(ventanas) {
    setObjectName("TForm14");
    setWindowTitle("Calculando...");
    auto* disposicion = new QFormLayout(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit2->setReadOnly(true);
    disposicion->addRow("Submódulo No ", Edit1);
    disposicion->addRow("Iteración No", Edit2);
    disposicion->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm14::Mostrar() { ventanas_.Mostrar(*this); }

void TForm14::MostrarAvance(int submodulo, int iteracion) {
    Edit1->setText(QString::number(submodulo));
    Edit2->setText(QString::number(iteracion));
    // Paints at once; update() would wait for the event loop, which a running calculation may not
    // reach.
    repaint();
}

}  // namespace pelmar2b
