/*
 * Building blocks for the forms that work on sectors. A form creates its edits with
 * CrearEditEntero and reads them back with LeerEditEntero when its button is pressed, then takes
 * the criterion from the group and passes it to LeerGrafo to get the network.
 */
#include "interfaz/sectorizacion/ControlesSectores.h"

#include <QLabel>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "logica/utilidades/FormatoNumerico.h"

QLineEdit* CrearEditEntero(QWidget* padre, const char* nombre, int valor) {
    auto* edit = new QLineEdit(QString::number(valor), padre);
    edit->setObjectName(nombre);
    // The pattern also matches an empty text, so the user may clear the edit; LeerEditEntero
    // covers that case. It sets no limits on the value. The edit owns the validator.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), edit));
    return edit;
}

int LeerEditEntero(const QLineEdit& edit) {
    const std::string texto = edit.text().toStdString();
    return texto.empty() ? 0 : LeerEntero(texto);
}

void AgregarLineas(QVBoxLayout& columna, QWidget* padre, std::initializer_list<const char*> lineas) {
    for (const char* linea : lineas) columna.addWidget(new QLabel(linea, padre));
}

TGrupoCriterioPeso::TGrupoCriterioPeso(QWidget* padre)
    : QGroupBox("Criterio para calcular el peso de cada unión::", padre),
      Topo(new QRadioButton("Topología (el peso de todos los nudos es 1)", this)),
      Caudal(new QRadioButton("SumQ (el peso es la suma de los caudales que entran al nudo)", this)),
      QporH(new QRadioButton("SumQ*LGH (el peso es SumQ por la LGH del nudo)", this)) {
    setObjectName("GroupBoxCriterio");
    Topo->setObjectName("Topo");
    Caudal->setObjectName("Caudal");
    QporH->setObjectName("QporH");
    Topo->setChecked(true);
    auto* columna = new QVBoxLayout(this);
    for (QRadioButton* r : {Topo, Caudal, QporH}) columna->addWidget(r);
}

// Radio buttons with the same parent exclude one another, so the order of the tests does not
// matter; topology is the answer when neither of the others is checked.
TCriterioPeso TGrupoCriterioPeso::GetCriterio() const {
    if (Caudal->isChecked()) return TCriterioPeso::SumQ;
    if (QporH->isChecked()) return TCriterioPeso::SumQLGH;
    return TCriterioPeso::Topologia;
}

// For example, 1 reservoir, 2 tanks and 30 nodes give 33.
int NumeroUniones(TControlGUI& gui) { return gui.GetNumeroEmbalses() + gui.GetNumeroTanques() + gui.GetNumeroNodos(); }

TGrafoSectores LeerGrafo(TControlGUI& gui, TCriterioPeso criterio) {
    // The other two weights are built on flows, so the hydraulics must run before the graph is
    // read; with topology every weight is 1 and that run is spared.
    if (criterio != TCriterioPeso::Topologia) gui.CalcularHidraulica();
    return gui.GetGrafoSectores(criterio);
}
