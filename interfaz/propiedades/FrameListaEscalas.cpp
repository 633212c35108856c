/*
 * Shows the controller's scales in a grid and keeps the selected row in step with the scale
 * assigned to destino_. Names are stored in the grid's column 0, while strip colours go to the
 * separate colores_ table, which the paint callback reads. Inicializar must run first, as it sets
 * gui_, the column count and the table's size. Clicks and deletions then act on the selected row's
 * name and are announced by signals; the edit button is only exposed for its owner to connect.
 */
#include "interfaz/propiedades/FrameListaEscalas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesStringGrid.h"
#include "interfaz/graficos/GraficoEscena.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "interfaz/utilidades/ControlColor.h"

TFrameListaEscalas::TFrameListaEscalas(TServiciosInterfaz& servicios, QWidget* padre)
    : QWidget(padre),
      servicios_(servicios),
      colores_(std::make_unique<TIntegerMatrix>(kLargoFranja, 0)),
      StringGridListaEscalas(new TStringGrid),
      BtnEditar(new QPushButton("Editar")),
      BtnEliminar(new QPushButton("Eliminar")) {
    setObjectName("FrameListaEscalas");
    StringGridListaEscalas->setObjectName("StringGridListaEscalas");
    BtnEditar->setObjectName("BtnEditarLista");
    BtnEliminar->setObjectName("BtnEliminar");

    TStringGrid& grid = *StringGridListaEscalas;
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    grid.SetRowCount(0);
    grid.setShowGrid(false);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.verticalHeader()->setDefaultSectionSize(kAltoFila);
    grid.horizontalHeader()->setDefaultSectionSize(kAnchoCelda);
    // The width is 150 for the name + 170 * 2 for the strip + 20 = 510 pixels, and the height 12 *
    // 18 = 216, each plus the grid's frame.
    grid.setMinimumSize(kAnchoNombre + kLargoFranja * kAnchoCelda + 2 * grid.frameWidth() + 20,
                        12 * kAltoFila + 2 * grid.frameWidth());
    grid.SetDibujoCelda([this](QPainter& lienzo, int columna, int fila, const QRect& rectangulo) {
        if (columna > 0) {
            // Column 0 holds the name, so grid column 1 reads table column 0 and grid column 170
            // reads 169. The row test skips rows that the table has no colours for.
            if (fila < colores_->GetNumFilas()) lienzo.fillRect(rectangulo, ColorQt(colores_->GetValor(columna - 1, fila)));
            return;
        }
        // Only the name cell shows the selection; strip cells return above, so a selected scale
        // keeps its true colours.
        const bool elegida = StringGridListaEscalas->selectionModel()->isRowSelected(fila, {});
        const QPalette& paleta = StringGridListaEscalas->palette();
        lienzo.fillRect(rectangulo, elegida ? paleta.highlight() : paleta.base());
        lienzo.setPen(elegida ? paleta.highlightedText().color() : paleta.text().color());
        lienzo.drawText(rectangulo.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        QString::fromStdString(StringGridListaEscalas->Celda(0, fila)));
    });

    auto* grupo = new QGroupBox("Lista de Escalas", this);
    grupo->setObjectName("GroupBoxListaEscalas");
    auto* botones = new QHBoxLayout;
    botones->addWidget(BtnEditar);
    botones->addWidget(BtnEliminar);
    botones->addStretch();
    auto* dentro = new QVBoxLayout(grupo);
    dentro->addWidget(StringGridListaEscalas, 1);
    dentro->addLayout(botones);
    auto* fuera = new QVBoxLayout(this);
    fuera->setContentsMargins(0, 0, 0, 0);
    fuera->addWidget(grupo);

    // The mouse press has already moved the selection when cellClicked arrives, so
    // AsignarSeleccionada can take the name from the selected row.
    connect(StringGridListaEscalas, &QTableWidget::cellClicked, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { AsignarSeleccionada(); }); });
    connect(BtnEliminar, &QPushButton::clicked, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { EliminarEscala(); }); });
}

void TFrameListaEscalas::Inicializar(const std::string& Destino) {
    gui_ = &TControlGUI::GetInstance();
    const int filas = gui_->GetNumEscalas();
    TStringGrid& grid = *StringGridListaEscalas;
    grid.SetRowCount(filas);
    grid.SetColCount(kLargoFranja + 1);
    // The header's default width of 2 pixels suits strip cells, so the name column is widened once
    // it exists.
    grid.setColumnWidth(0, kAnchoNombre);
    // CargarEscalas resizes the grid but not this table, so when scales have been added, call
    // Inicializar rather than CargarEscalas alone.
    colores_ = std::make_unique<TIntegerMatrix>(kLargoFranja, filas);
    destino_ = Destino;
    CargarEscalas();
    SeleccionarEscalaAsignada();
}

void TFrameListaEscalas::CargarEscalas() {
    StringGridListaEscalas->SetRowCount(gui_->GetNumEscalas());
    const std::vector<std::string> nombres = gui_->GetNombresEscalas();
    for (size_t i = 0; i < nombres.size(); ++i) DibujarCeldaEscala(nombres[i], static_cast<int>(i));
    StringGridListaEscalas->viewport()->update();
}

// Stores data rather than painting: the strip is computed once here, one colour per cell, and the
// callback looks it up at each repaint. Fila must lie within both the grid and colores_.
void TFrameListaEscalas::DibujarCeldaEscala(const std::string& Nombre, int Fila) {
    const std::vector<TColor> franja = CalcularColoresFranja(gui_->GetColoresEscala(Nombre), kLargoFranja);
    StringGridListaEscalas->SetCelda(0, Fila, Nombre);
    for (int c = 1; c <= kLargoFranja; ++c) colores_->SetValor(c - 1, Fila, franja[c - 1]);
}

std::string TFrameListaEscalas::GetEscalaSeleccionada() const {
    return StringGridListaEscalas->Celda(0, UtilidadesStringGrid::GetFilaSeleccionada(*StringGridListaEscalas));
}

void TFrameListaEscalas::AsignarSeleccionada() {
    gui_->AsignarEscala(GetEscalaSeleccionada(), destino_);
    emit escalaAsignada();
}

// Removing a scale can shift the others to new rows, so all names and strips are rewritten before
// the assigned scale is looked up again. The table keeps its old height; its leftover rows have no
// grid row to be drawn in.
void TFrameListaEscalas::EliminarEscala() {
    gui_->EliminarEscala(GetEscalaSeleccionada());
    CargarEscalas();
    SeleccionarEscalaAsignada();
    emit escalaEliminada();
}

// The first row with the assigned name is selected, and without a match the selection stays as it
// is. selectRow does not emit cellClicked, so this never assigns a scale by itself.
void TFrameListaEscalas::SeleccionarEscalaAsignada() {
    const std::string asignada = gui_->GetEscalaAsignada(destino_);
    for (int fila = 0; fila < StringGridListaEscalas->RowCount(); ++fila)
        if (StringGridListaEscalas->Celda(0, fila) == asignada) return StringGridListaEscalas->selectRow(fila);
}

// Redirects later clicks to another target without reloading the rows, so the grid must already be
// filled.
void TFrameListaEscalas::SetElemento(const std::string& Destino) {
    destino_ = Destino;
    SeleccionarEscalaAsignada();
}
