/*
 * Lists the elite designs of a genetic run and gives the chosen one to the network. Inicializar
 * has the control fill a matrix built over the grid, then sizes the grid and writes the titles and
 * the row numbers. Row 0 holds the titles, so a grid row's index is also the number of its design,
 * and BtnAsignarClick passes the selected row on unchanged. Inicializar has to run before each
 * showing that follows a new run.
 */
#include "interfaz/diseno/FormResultadosAlgoGeneticos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/GridMatrix.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesStringGrid.h"
#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/OpcionesDiseno.h"
#include "interfaz/diseno/ConexionSegura.h"
#include "interfaz/diseno/FilaBotones.h"
#include "logica/utilidades/NalvoError.h"

namespace {
// Titles in column order. The first heads the numbers Inicializar writes itself; the other four
// head the figures that come from the control.
constexpr std::array<const char*, 5> kTitulos = {"Individuo", "Generación", "Costo constructivo",
                                                 "Déficit Presión (m)", "Nodos con Déficit"};
}

TFormResultadosAlgoGeneticos::TFormResultadosAlgoGeneticos(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : QDialog(Duenio), asistente_(Asistente), StrGridResultados(new TStringGrid(this)) {
    setObjectName("FormResultadosAlgoGeneticos");
    setWindowTitle("Resultados de Diseño con Algorítmos Genéticos");
    StrGridResultados->setObjectName("StrGridResultados");
    StrGridResultados->horizontalHeader()->setDefaultSectionSize(125);
    StrGridResultados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* ignorar = CrearBoton("Ignorar", "BtnClose", this);
    auto* asignar = CrearBoton("Asignar", "BtnAsignar", this);
    auto* botones = FilaBotones({ignorar, asignar});
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(StrGridResultados);
    capa->addWidget(
        new QLabel("*Elija el individuo que desee asignar con un click en  cualquiera de sus caracteristicas.", this));
    capa->addLayout(botones);
    // Five columns of the default width of 125 plus 40 to spare, 665 in all; a change of the
    // section size above needs the same change here.
    resize(5 * 125 + 40, 360);
    IServicioMensajes& mensajes = asistente_.Servicios().mensajes;
    connect(ignorar, &QPushButton::clicked, this, &TFormResultadosAlgoGeneticos::BtnCloseClick);
    ConectarSeguro(asignar, &QPushButton::clicked, this, mensajes, &TFormResultadosAlgoGeneticos::BtnAsignarClick);
}

void TFormResultadosAlgoGeneticos::Inicializar() {
    TGridMatrix tabla(*StrGridResultados);
    TControlGUI::GetInstance().GetTablaEstadisticasGenetico(tabla);
    // The grid gets one column more and one row fewer than the matrix reports: 4 columns and 12
    // rows give a grid of 5 by 11, that is, the titles and designs 1 to 10.
    const int columnas = tabla.GetNumColumnas() + 1;
    const int filas = tabla.GetNumFilas() - 1;
    StrGridResultados->SetColCount(columnas);
    StrGridResultados->SetRowCount(filas);
    for (int c = 0; c < static_cast<int>(kTitulos.size()); ++c) StrGridResultados->SetCelda(c, 0, kTitulos[c]);
    // Starts at 1 to leave the title row alone; with one row or none the loop writes nothing.
    for (int f = 1; f < filas; ++f) StrGridResultados->SetCelda(0, f, std::to_string(f));
}

void TFormResultadosAlgoGeneticos::BtnAsignarClick() {
    const int k = UtilidadesStringGrid::GetFilaSeleccionada(*StrGridResultados);
    // Whatever standard exception comes out is replaced by one message for the user. The throw
    // also skips the results below, so they are not shown for a design that was not assigned.
    try {
        TControlGUI::GetInstance().AplicarIndividuoGenetico(k);
    } catch (const std::exception&) {
        throw NalvoError("No se ha podido asignar el individuo");
    }
    // For this key the results form collects the figures of the finished run and designs nothing,
    // so the individual has to be in the network already.
    asistente_.MostrarResultados(kClaveGenetico, true);
}

void TFormResultadosAlgoGeneticos::BtnCloseClick() { close(); }
