#pragma once
// Controls the sectorisation forms share: whole-number edits, the weight-criterion group, and
// the reading of the network for a criterion.
#include <QGroupBox>
#include <QLineEdit>
#include <initializer_list>
#include <string>

#include "logica/red/GrafoSectores.h"

class QRadioButton;
class QVBoxLayout;
class TControlGUI;

// A whole-number edit: digits and a leading minus only.
QLineEdit* CrearEditEntero(QWidget* padre, const char* nombre, int valor);
// The edit's number; an empty edit reads as 0.
int LeerEditEntero(const QLineEdit& edit);

// One label per line of text, in order.
void AgregarLineas(QVBoxLayout& columna, QWidget* padre, std::initializer_list<const char*> lineas);

// "Criterio para calcular el peso de cada unión::" with "Topología" checked at first.
class TGrupoCriterioPeso : public QGroupBox {
    Q_OBJECT
public:
    explicit TGrupoCriterioPeso(QWidget* padre);
    TCriterioPeso GetCriterio() const;

private:
    QRadioButton* Topo;
    QRadioButton* Caudal;
    QRadioButton* QporH;
};

// Junctions of the network: reservoirs, tanks and nodes.
int NumeroUniones(TControlGUI& gui);
// The network for the criterion; unless "Topología", the steady hydraulics run first and their
// errors end the reading.
TGrafoSectores LeerGrafo(TControlGUI& gui, TCriterioPeso criterio);
