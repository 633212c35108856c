/*
 * Shows the calibration results in a four-column grid where a click selects a whole row, and reads
 * the chosen individual back from the grid's text. Filling, finding the selected row and copying
 * to the clipboard are left to shared grid helpers.
 */
#include "interfaz/calibracion/FrameResultadosAlgoritmoGenetico.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesStringGrid.h"

TFrameResultadosAlgoritmoGenetico::TFrameResultadosAlgoritmoGenetico(QWidget* padre)
    : QFrame(padre), StringGridResultados(new TStringGrid(this)) {
    setObjectName("FrameResultadosAlgoritmoGenetico");
    StringGridResultados->setObjectName("StringGridResultados");
    StringGridResultados->SetColCount(4);
    StringGridResultados->SetFixedCols(0);
    StringGridResultados->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridResultados->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(new QLabel("Asignar el resultado", this));
    disposicion->addWidget(StringGridResultados);
}

void TFrameResultadosAlgoritmoGenetico::Mostrar(TMatrizGenerica& tabla, const std::vector<std::string>& titulos) {
    UtilidadesStringGrid::LlenarGrilla(*StringGridResultados, tabla, titulos);
}

std::string TFrameResultadosAlgoritmoGenetico::GetSeleccion() const {
    // Celda takes the column first, counted from zero, so this is the third column. The table
    // given to Mostrar must therefore carry the individual there; reordering its columns would
    // change what is returned.
    return StringGridResultados->Celda(2, UtilidadesStringGrid::GetFilaSeleccionada(*StringGridResultados));
}

void TFrameResultadosAlgoritmoGenetico::CopiarAlPortapapeles(IServicioPortapapeles& portapapeles) const {
    UtilidadesStringGrid::CopiarAlPortapapeles(*StringGridResultados, portapapeles);
}
