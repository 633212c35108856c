/*
 * Edits demand patterns through a combo box, a two-column grid and a chart, all filled from the
 * network behind TControlGUI. The combo's position is the key to everything: Indice() turns it
 * into the index the controller calls take, so the list is refilled after a pattern is added or
 * deleted. Handlers change the network first and then reload the view through MostrarPatron or
 * ActualizarControles. Cell edits and added or removed rows are different: they stay in the grid
 * until GuardarTabla writes them, and any reload before that discards them.
 */
#include "interfaz/patrones/FormPatrones.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstdio>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesForma.h"
#include "interfaz/controles/FormHora.h"
#include "interfaz/controles/FormValor.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesStringGrid.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/red/Patron.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"

using namespace ControlesForma;

namespace {

// The pattern with this exact name can be neither edited nor deleted here; the comparison is
// case-sensitive.
const char* const kConstante = "CONSTANTE";

// Minutes as "hh:mm", hours not wrapped at 24.
std::string HoraDeMinutos(long long minutos) {
    char texto[32];
    // 125 minutes give "02:05" and 1500 give "25:00".
    std::snprintf(texto, sizeof texto, "%02lld:%02lld", minutos / 60, minutos % 60);
    return texto;
}

// The grid's rows below the header laid out as the pattern table (time in column 2, value in 3).
std::unique_ptr<TMatriz> TablaDeGrid(TControlGUI& gui, const TStringGrid& grid) {
    const auto celdas = gui.GridAMatriz(grid);
    auto tabla = std::make_unique<TMatriz>();
    tabla->SetNumColumnas(3);
    tabla->SetNumFilas(celdas->GetNumFilas());
    int fila = 1;
    // Two positions advance together: the cursor of celdas for reading and fila, counted from 1,
    // for writing. Matrix columns also count from 1, so grid columns 0 and 1 are read as 1 and 2.
    for (celdas->First(); !celdas->Eof(); celdas->Next(), ++fila) {
        tabla->SetCelda(2, fila, celdas->GetCelda(1));
        tabla->SetCelda(3, fila, celdas->GetCelda(2));
    }
    return tabla;
}

}  // namespace

// The order is fixed: Conectar and LlenarLista need the widgets, and ActualizarControles needs the
// selection that filling the list leaves.
TFormPatrones::TFormPatrones(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio), servicios_(servicios), gui_(TControlGUI::GetInstance()) {
    setObjectName("FormPatrones");
    setWindowTitle(QString::fromUtf8("Edición de Patrones"));
    CrearControles();
    Conectar();
    LlenarLista();
    ActualizarControles();
}

// Gives the widget pointers their first values, so nothing may use them before this has run. The
// widgets belong to their Qt parents and are not deleted by hand.
void TFormPatrones::CrearControles() {
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Etiqueta(this, "Patrones"));
    CmbBoxPatrones = new QComboBox(this);
    CmbBoxPatrones->setObjectName("CmbBoxPatrones");
    CmbBoxPatrones->setMinimumWidth(140);
    arriba->addWidget(CmbBoxPatrones);
    BtnEliminar = Boton(this, "BtnEliminar", "Borrar", "Eliminar este patrón");
    BtnPredeterminar = Boton(this, "BtnPredeterminar", "Asignar", "Asignar este patrón a todos los Nodos.");
    arriba->addWidget(BtnEliminar);
    arriba->addWidget(BtnPredeterminar);
    PnlNuevoPatron = Panel(this, "PnlNuevoPatron");
    auto* nuevo = new QHBoxLayout(PnlNuevoPatron);
    nuevo->setContentsMargins(0, 0, 0, 0);
    nuevo->addWidget(Etiqueta(PnlNuevoPatron, "Nuevo Patrón:"));
    TxtNuevoPatron = Edit(PnlNuevoPatron, "TxtNuevoPatron");
    TxtNuevoPatron->setMinimumWidth(120);
    BtnCrear = Boton(PnlNuevoPatron, "BtnCrear", "Crear", "Adicionar un Nuevo Patrónj");
    nuevo->addWidget(TxtNuevoPatron);
    nuevo->addWidget(BtnCrear);
    arriba->addWidget(PnlNuevoPatron);
    arriba->addStretch();

    PnlMultiplicadores = Panel(this, "PnlMultiplicadores");
    auto* multiplicadores = new QVBoxLayout(PnlMultiplicadores);
    multiplicadores->addWidget(Etiqueta(PnlMultiplicadores, "Multiplicadores"));
    StrGrMultiplicadores = new TStringGrid(PnlMultiplicadores);
    StrGrMultiplicadores->setObjectName("StrGrMultiplicadores");
    // Cells are not typed into; a press on one opens a popup in StrGrMultiplicadoresMouseDown,
    // which writes the answer.
    StrGrMultiplicadores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StrGrMultiplicadores->SetColCount(2);
    StrGrMultiplicadores->SetRowCount(2);
    StrGrMultiplicadores->SetFixedRows(1);
    StrGrMultiplicadores->SetFixedCols(0);
    StrGrMultiplicadores->setColumnWidth(0, 100);
    StrGrMultiplicadores->setColumnWidth(1, 110);
    StrGrMultiplicadores->setMinimumWidth(230);
    multiplicadores->addWidget(StrGrMultiplicadores);
    BitBtn1 = Boton(PnlMultiplicadores, "BitBtn1", "Actualizar");
    multiplicadores->addWidget(BitBtn1);

    PnlEditMult = Panel(this, "PnlEditMult");
    auto* editar = new QHBoxLayout(PnlEditMult);
    editar->setContentsMargins(0, 0, 0, 0);
    BitBtnAdicioanrMult = Boton(PnlEditMult, "BitBtnAdicioanrMult", "Añadir");
    BitBtnEliminarMult = Boton(PnlEditMult, "BitBtnEliminarMult", "Eliminar");
    editar->addWidget(BitBtnAdicioanrMult);
    editar->addWidget(BitBtnEliminarMult);

    PnlViewMult = Panel(this, "PnlViewMult");
    auto* vista = new QHBoxLayout(PnlViewMult);
    vista->setContentsMargins(0, 0, 0, 0);
    vista->addWidget(Etiqueta(PnlViewMult, "Interpolación"));
    vista->addWidget(Etiqueta(PnlViewMult, "Delta:"));
    txtMinutos = Edit(PnlViewMult, "txtMinutos");
    // The step that UpDown1Click multiplies by the spin box value: 10 with the spin box at 9 is
    // minute 90, shown as "01:30".
    txtMinutos->setText("10");
    txtMinutos->setMaximumWidth(50);
    vista->addWidget(txtMinutos);
    vista->addWidget(Etiqueta(PnlViewMult, "min"));
    UpDown1 = new QSpinBox(PnlViewMult);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(0, 32767);
    UpDown1->setWrapping(false);
    vista->addWidget(UpDown1);
    vista->addWidget(Etiqueta(PnlViewMult, "Hora:"));
    txtHora = Edit(PnlViewMult, "txtHora", true);
    txtHora->setMinimumWidth(60);
    vista->addWidget(txtHora);
    vista->addWidget(Etiqueta(PnlViewMult, "Valor:"));
    txtValor = Edit(PnlViewMult, "txtValor", true);
    txtValor->setMinimumWidth(120);
    vista->addWidget(txtValor);
    // Stays hidden until ActualizarControles finds points on the chart.
    PnlViewMult->hide();

    BtnNormalizar = Boton(this, "BtnNormalizar", "Normalizar");
    BtnVm = Boton(this, "BtnVm", "Promedio");
    BtnNormalizar->setEnabled(false);
    BtnVm->setEnabled(false);
    PnlIO = Panel(this, "PnlIO");
    auto* io = new QHBoxLayout(PnlIO);
    io->setContentsMargins(0, 0, 0, 0);
    BtnCargar = Boton(PnlIO, "BtnCargar", "Cargar");
    BtnSalvar = Boton(PnlIO, "BtnSalvar", "Guardar");
    BtnCargar->setEnabled(false);
    BtnSalvar->setEnabled(false);
    io->addWidget(BtnCargar);
    io->addWidget(BtnSalvar);

    grafico_ = new QChart;
    grafico_->legend()->hide();
    // The view takes ownership of the chart, which was created without a parent.
    ChartPatron = new QChartView(grafico_, this);
    ChartPatron->setObjectName("ChartPatron");
    ChartPatron->setMinimumSize(420, 260);

    auto* botones = new QHBoxLayout;
    botones->addWidget(PnlEditMult);
    botones->addWidget(BtnNormalizar);
    botones->addWidget(BtnVm);
    botones->addWidget(PnlIO);
    botones->addStretch();
    auto* centro = new QHBoxLayout;
    centro->addWidget(PnlMultiplicadores);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(ChartPatron, 1);
    derecha->addWidget(PnlViewMult);
    centro->addLayout(derecha, 1);
    // The layouts made without a parent get their owner when they are added to this one.
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(centro, 1);
    todo->addLayout(botones);
}

void TFormPatrones::Conectar() {
    // Builds a slot that runs a member handler inside EjecutarSeguro. The returned lambda copies
    // the member pointer, because seguro's parameter no longer exists when the signal fires.
    const auto seguro = [this](void (TFormPatrones::*manejador)()) {
        return [this, manejador] { EjecutarSeguro(servicios_.mensajes, [&] { (this->*manejador)(); }); };
    };
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so code
    // that moves the selection must call ActualizarControles itself.
    connect(CmbBoxPatrones, &QComboBox::activated, this, seguro(&TFormPatrones::CmbBoxPatronesChange));
    connect(BtnCrear, &QPushButton::clicked, this, seguro(&TFormPatrones::CrearPatron));
    connect(TxtNuevoPatron, &QLineEdit::returnPressed, this, seguro(&TFormPatrones::CrearPatron));
    connect(BtnEliminar, &QPushButton::clicked, this, seguro(&TFormPatrones::BorrarPatron));
    connect(BtnPredeterminar, &QPushButton::clicked, this, seguro(&TFormPatrones::BtnPredeterminarClick));
    connect(BitBtn1, &QPushButton::clicked, this, seguro(&TFormPatrones::GuardarTabla));
    connect(BitBtnAdicioanrMult, &QPushButton::clicked, this, seguro(&TFormPatrones::BitBtnAdicioanrMultClick));
    connect(BitBtnEliminarMult, &QPushButton::clicked, this, seguro(&TFormPatrones::BitBtnEliminarMultClick));
    connect(BtnNormalizar, &QPushButton::clicked, this, seguro(&TFormPatrones::BtnNormalizarClick));
    connect(BtnVm, &QPushButton::clicked, this, seguro(&TFormPatrones::BtnVmClick));
    connect(BtnCargar, &QPushButton::clicked, this, seguro(&TFormPatrones::CargarPatron));
    connect(BtnSalvar, &QPushButton::clicked, this, seguro(&TFormPatrones::BtnSalvarClick));
    // Only the spin box asks for a new reading; another step typed into txtMinutos counts from the
    // next spin on.
    connect(UpDown1, &QSpinBox::valueChanged, this, seguro(&TFormPatrones::UpDown1Click));
    // This signal's row and column have to reach the handler, and seguro only takes handlers
    // without arguments.
    connect(StrGrMultiplicadores, &QTableWidget::cellPressed, this, [this](int fila, int columna) {
        EjecutarSeguro(servicios_.mensajes, [&] { StrGrMultiplicadoresMouseDown(fila, columna); });
    });
}

// Gives 0 when nothing is selected. It relies on the combo listing the patterns in the order of
// the collection.
int TFormPatrones::Indice() const { return CmbBoxPatrones->currentIndex() + 1; }

void TFormPatrones::LlenarLista() { gui_.LlenarComboBox(*CmbBoxPatrones, *gui_.GetListaPatrones()); }

void TFormPatrones::SetEditable(bool editable) {
    PnlMultiplicadores->setVisible(editable);
    ChartPatron->setVisible(editable);
    for (QWidget* control : std::initializer_list<QWidget*>{BtnPredeterminar, BtnEliminar, BtnVm, BtnNormalizar,
                                                            BitBtnAdicioanrMult, BitBtnEliminarMult, BtnSalvar,
                                                            BtnCargar, PnlViewMult})
        control->setEnabled(editable);
    // Creating must stay possible with nothing selected, or an empty list could never get its
    // first pattern.
    BtnCrear->setEnabled(true);
}

void TFormPatrones::ActualizarControles() {
    const bool editable =
        CmbBoxPatrones->currentIndex() >= 0 && CmbBoxPatrones->currentText().toStdString() != kConstante;
    SetEditable(editable);
    if (editable) MostrarPatron();
    // Counted after MostrarPatron has redrawn the chart. DibujarPatron adds an area series even
    // for an empty table, so a series alone proves nothing and its points are counted: the
    // interpolation viewer appears only when there is a curve to read.
    bool conPuntos = false;
    for (QAbstractSeries* serie : grafico_->series())
        if (auto* area = qobject_cast<QAreaSeries*>(serie)) conPuntos = conPuntos || area->upperSeries()->count() > 0;
    PnlViewMult->setVisible(editable && conPuntos);
}

// Reads the pattern from the network again, so unsaved grid edits are lost. One table feeds both
// the chart and the grid, which keeps the two in agreement.
void TFormPatrones::MostrarPatron() {
    ConPrefijo("[TFormPatrones.MostrarPatron]", [&] {
        UtilidadesStringGrid::LimpiarGrilla(*StrGrMultiplicadores);
        StrGrMultiplicadores->SetColCount(2);
        // The titles go into row 0, which has to exist even if clearing left the grid without
        // rows.
        if (StrGrMultiplicadores->RowCount() < 1) StrGrMultiplicadores->SetRowCount(1);
        StrGrMultiplicadores->SetCelda(0, 0, "HORA [24:00]");
        StrGrMultiplicadores->SetCelda(1, 0, "MULTIPLICADOR");
        TMatriz tabla;
        gui_.GetTablaPatron(Indice(), tabla);
        gui_.DibujarPatron(tabla, *grafico_);
        gui_.LlenarGridPatron(tabla, *StrGrMultiplicadores);
    });
}

void TFormPatrones::CmbBoxPatronesChange() {
    ConPrefijo("[TFormPatrones.CmbBoxPatronesChange]", [&] { ActualizarControles(); });
}

// Refilling the list can change the selection, so callers set the index they want afterwards and
// then call ActualizarControles.
void TFormPatrones::ReiniciarVista() {
    grafico_->removeAllSeries();
    LlenarLista();
    UtilidadesStringGrid::LimpiarGrilla(*StrGrMultiplicadores);
    // Provisional: the ActualizarControles call that follows in both callers sets this button
    // again from the selection.
    BtnEliminar->setEnabled(false);
    StrGrMultiplicadores->SetRowCount(2);
}

void TFormPatrones::CrearPatron() {
    PnlViewMult->hide();
    // Refusals are caught and shown here instead of leaving the method, so the steps after the
    // catch run either way: the name edit is cleared and the view rebuilt even when no pattern was
    // created.
    try {
        const std::string nombre = TxtNuevoPatron->text().toStdString();
        if (nombre.empty()) throw NalvoError("No ha definido el Nombre del Patrón");
        if (gui_.ExistePatron(nombre)) throw NalvoError("El PAtrón ya está definido.");
        gui_.AddPatron(nombre);
        LlenarLista();
        // The first pattern of a network goes to all nodes at once. With a count of 1, the pattern
        // just added is the one at index 1.
        if (gui_.GetNumPatrones() == 1) gui_.AsignarPatronATodosLosNodos(1);
    } catch (const std::exception& e) {
        servicios_.mensajes.Mostrar(e.what());
    }
    ReiniciarVista();
    // Selects the last entry, where the new pattern is expected. An empty list gives -1, which
    // means no selection.
    CmbBoxPatrones->setCurrentIndex(CmbBoxPatrones->count() - 1);
    TxtNuevoPatron->clear();
    ActualizarControles();
}

void TFormPatrones::BorrarPatron() {
    // Unlike in CrearPatron, the view is reset inside the try, so a refusal leaves the selection
    // and the grid as they were.
    try {
        if (CmbBoxPatrones->currentText().toStdString() == kConstante)
            throw NalvoError("No se puede Borrar el Patrón CONSTANTE");
        if (!gui_.PatronSinUso(Indice())) throw NalvoError("No se puede Borrar Patrones con Nodos Asociados");
        // Has to come before ReiniciarVista: once the list is refilled, Indice() may point at
        // another pattern.
        gui_.DeletePatron(Indice());
        ReiniciarVista();
        // With nothing selected, ActualizarControles takes its non-editable path and hides the
        // grid and the chart.
        CmbBoxPatrones->setCurrentIndex(-1);
        ActualizarControles();
    } catch (const std::exception& e) {
        servicios_.mensajes.Mostrar(e.what());
    }
}

void TFormPatrones::BtnPredeterminarClick() {
    // SetEditable disables this button while no editable pattern is selected, so the index is at
    // least 1 here.
    gui_.AsignarPatronATodosLosNodos(Indice());
    servicios_.mensajes.Mostrar("El Patrón " + CmbBoxPatrones->currentText().toStdString() +
                                " se aplicó a todos los Nodos!");
}

// Replaces the stored pattern with the grid's rows and then reads it back, so the grid and the
// chart show what the network now holds.
void TFormPatrones::GuardarTabla() {
    gui_.SetTablaPatron(Indice(), *TablaDeGrid(gui_, *StrGrMultiplicadores));
    MostrarPatron();
    BtnEliminar->setEnabled(true);
}

void TFormPatrones::BitBtnAdicioanrMultClick() {
    // The new row exists only in the grid until GuardarTabla runs.
    StrGrMultiplicadores->SetRowCount(StrGrMultiplicadores->RowCount() + 1);
    StrGrMultiplicadores->SetFixedRows(1);
    BitBtnEliminarMult->setEnabled(true);
}

void TFormPatrones::BitBtnEliminarMultClick() {
    // Row 0 is the header and is never removed. With three rows, index 2 is blanked and the count
    // drops to 2; with the header alone, nothing is removed and the button is disabled.
    const int ultima = StrGrMultiplicadores->RowCount() - 1;
    if (ultima >= 1) {
        for (int c = 0; c < StrGrMultiplicadores->ColCount(); ++c) StrGrMultiplicadores->SetCelda(c, ultima, "");
        StrGrMultiplicadores->SetRowCount(ultima);
    }
    if (StrGrMultiplicadores->RowCount() <= 1) BitBtnEliminarMult->setEnabled(false);
}

void TFormPatrones::BtnNormalizarClick() {
    ConPrefijo("[TFormPatrones.Normalizar]", [&] {
        // Works on the stored pattern, not on the grid: cell edits that were not saved first take
        // no part and are overwritten by the reload.
        gui_.NormalizarPatron(Indice());
        MostrarPatron();
    });
}

void TFormPatrones::BtnVmClick() {
    // Area over the length of the day gives the mean multiplier: a constant 1.5 has an area of 1.5
    // times kMinutosDia, so 1.5 is shown. The area comes from the stored pattern, not from the
    // grid.
    servicios_.mensajes.Mostrar("Caudal Promedio  = " + FormatearReal(gui_.GetAreaPatron(Indice()) / kMinutosDia));
}

void TFormPatrones::CargarPatron() {
    // A cancelled dialog gives no file and loads nothing. A chosen file goes into the selected
    // pattern, so one has to be selected first.
    if (const auto archivo = servicios_.dialogos.AbrirArchivo({})) {
        if (!CmbBoxPatrones->currentText().isEmpty())
            gui_.CargarPatronDeArchivo(Indice(), archivo->ruta);
        else
            servicios_.mensajes.Mostrar("NO SE HA DEFINIDO EL NOMBRE DEL PATRON");
    }
    LlenarLista();
    CmbBoxPatrones->setCurrentIndex(CmbBoxPatrones->count() - 1);
    ActualizarControles();
    MostrarPatron();
}

void TFormPatrones::BtnSalvarClick() {
    // Writes the stored pattern, so grid edits reach the file only after "Actualizar".
    if (const auto archivo = servicios_.dialogos.GuardarArchivo({}))
        gui_.GuardarPatronEnArchivo(Indice(), archivo->ruta);
}

void TFormPatrones::UpDown1Click() {
    // Widened before multiplying: a step of 100000 with the spin box at 32767 exceeds a 32-bit
    // int.
    const long long minutos = static_cast<long long>(LeerEntero(txtMinutos->text().toStdString())) * UpDown1->value();
    const std::string hora = HoraDeMinutos(minutos);
    txtHora->setText(QString::fromStdString(hora));
    // The multiplier comes from the stored pattern, so unsaved grid edits do not affect it.
    txtValor->setText(QString::fromStdString(FormatearReal(gui_.GetMultiplicadorPatron(Indice(), hora))));
}

void TFormPatrones::StrGrMultiplicadoresMouseDown(int fila, int columna) {
    // Row 0 holds the titles and must not open a popup.
    if (fila < 1) return;
    const TLugarCelda lugar = StrGrMultiplicadores->LugarCelda(columna, fila);
    const std::string texto = StrGrMultiplicadores->Celda(columna, fila);
    if (columna == 0) {
        // Without an answer the cell keeps its text.
        if (const auto hora = TFormHora::PedirHora(servicios_, this, texto, lugar.izquierda, lugar.arriba))
            StrGrMultiplicadores->SetCelda(0, fila, *hora);
    } else if (columna == 1) {
        TFormValor popup(servicios_, this);
        popup.Mostrar(texto, lugar);
        // The number is written back in FormatearReal's format, so a cell's text can change form
        // while its value stays the same.
        StrGrMultiplicadores->SetCelda(1, fila, FormatearReal(popup.GetValorPositivo()));
    }
}
