/*
 * Shows one diameter set in a grid inside a titled group. The window is built once and refilled
 * through Cargar, which must run before each showing.
 */
#include "interfaz/diseno/FormListaDiametros.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesStringGrid.h"
#include "interfaz/diseno/EntradaDiametros.h"

// The group is declared before the grid in the class, so it already exists when the grid takes it
// as parent.
TFormListaDiametros::TFormListaDiametros(QWidget* Duenio)
    : QDialog(Duenio), GBDiametrosLista(new QGroupBox(this)), grid_(new TStringGrid(GBDiametrosLista)) {
    setObjectName("FormListaDiametros");
    setWindowTitle("Lista de Diámetros");
    GBDiametrosLista->setObjectName("GBDiametrosLista");
    grid_->setObjectName("StringGridDiametros");
    PrepararGridDiametros(*grid_);
    grid_->setColumnWidth(0, 160);
    (new QVBoxLayout(GBDiametrosLista))->addWidget(grid_);
    (new QVBoxLayout(this))->addWidget(GBDiametrosLista);
}

void TFormListaDiametros::Cargar(const std::string& Nombre, const std::vector<double>& Diametros,
                                 const std::string& Unidad) {
    // Stops editing by the user only; code can still write the cells.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Clearing comes first because the grid is reused: five diameters after twelve must not leave
    // seven old ones.
    UtilidadesStringGrid::LimpiarGrilla(*grid_);
    GBDiametrosLista->setTitle(QString::fromStdString("Lista de " + Nombre));
    EscribirDiametros(*grid_, Diametros);
    grid_->SetCelda(0, 0, "Diámetros (" + Unidad + ") ");
}
