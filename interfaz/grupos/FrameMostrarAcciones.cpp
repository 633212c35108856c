/*
 * Lists the actions and shows the variable, operator and value of the selected one, with a button
 * to delete it. Llenar only rebuilds the list and MostrarAccion only fills the labels from the
 * selection, so Inicializar calls them in that order. TFormMostrarAccion wraps the frame in a
 * dialog and moves the selection to a given action.
 */
#include "interfaz/grupos/FrameMostrarAcciones.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

// Callers treat an empty result as no selection.
std::string Seleccionada(const QListWidget& lista) {
    std::string texto;
    TUtilidadesInterfaz::GetSeleccionado(lista, texto);
    return texto;
}

}  // namespace

TFrameMostrarAcciones::TFrameMostrarAcciones(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      gui_(TControlGUI::GetInstance()),
      ListBoxAcciones(new QListWidget(this)),
      LabelVariableActual(Etiqueta("LabelVariableActual", this)),
      LabelOperadorActual(Etiqueta("LabelOperadorActual", this)),
      LabelValorActual(Etiqueta("LabelValorActual", this)),
      BtnBorrarAccion(new QToolButton(this)) {
    setObjectName("FrameMostrarAcciones");
    ListBoxAcciones->setObjectName("ListBoxAcciones");
    BtnBorrarAccion->setObjectName("BtnBorrarAccion");
    BtnBorrarAccion->setText("Borrar Acción");
    auto* acciones = new QGroupBox("Acciones", this);
    auto* detalle = new QFormLayout;
    detalle->addRow("Variable:", LabelVariableActual);
    detalle->addRow("Operador:", LabelOperadorActual);
    detalle->addRow("Valor:", LabelValorActual);
    detalle->addRow(BtnBorrarAccion);
    auto* caja = new QHBoxLayout(acciones);
    caja->addWidget(ListBoxAcciones, 1);
    caja->addLayout(detalle);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(acciones);
    // itemClicked comes from the mouse, not from setCurrentRow or other selection by code, so code
    // that changes the selection has to call MostrarAccion itself.
    connect(ListBoxAcciones, &QListWidget::itemClicked, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { MostrarAccion(); }); });
    connect(BtnBorrarAccion, &QToolButton::clicked, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { BtnBorrarAccionClick(); }); });
}

void TFrameMostrarAcciones::Llenar() {
    ListBoxAcciones->clear();
    TUtilidadesInterfaz::AgregarALista(*ListBoxAcciones, gui_.GetListaAcciones());
    if (ListBoxAcciones->count() > 0) ListBoxAcciones->setCurrentRow(0);
}

void TFrameMostrarAcciones::MostrarAccion() {
    const std::string accion = Seleccionada(*ListBoxAcciones);
    // The name is checked against TControlGUI as well as for being empty, because the list is a
    // copy that can outlast the action it names. In either case the labels are blanked instead of
    // keeping the previous action's data.
    if (accion.empty() || !gui_.ExisteAccion(accion)) {
        LabelVariableActual->clear();
        LabelOperadorActual->clear();
        LabelValorActual->clear();
        return;
    }
    LabelVariableActual->setText(QString::fromStdString(gui_.GetVariableAccion(accion)));
    LabelOperadorActual->setText(QString::fromStdString(gui_.GetOperacionAccion(accion)));
    LabelValorActual->setText(QString::fromStdString(FormatearReal(gui_.GetValorAccion(accion))));
}

void TFrameMostrarAcciones::Inicializar() {
    Llenar();
    MostrarAccion();
}

// Without a selection this does nothing. After a deletion the list is fetched anew, with the first
// remaining action selected.
void TFrameMostrarAcciones::BtnBorrarAccionClick() {
    const std::string accion = Seleccionada(*ListBoxAcciones);
    if (accion.empty()) return;
    gui_.DeleteAccion(accion);
    Llenar();
}

// The dialog is the parent of the frame and duenio the parent of the dialog, so Qt destroys them
// in a chain. The action is shown as the last step, once the frame is in place.
TFormMostrarAccion::TFormMostrarAccion(TServiciosInterfaz& servicios, QWidget* duenio, const std::string& Accion)
    : QDialog(duenio), FrameMostrarAcciones(new TFrameMostrarAcciones(servicios, this)) {
    setObjectName("FormMostrarAccion");
    setWindowTitle("FormMostrarAccion");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(FrameMostrarAcciones);
    MostrarAccion(Accion);
}

// Can be called repeatedly on the same window. Inicializar fetches the list again, so actions
// created since the last call are present, but it also selects the first row. That selection is
// cleared before looking for Accion, so that it does not stand in for the requested one. The
// labels are filled last because they follow the selection.
void TFormMostrarAccion::MostrarAccion(const std::string& Accion) {
    FrameMostrarAcciones->Inicializar();
    FrameMostrarAcciones->Acciones().clearSelection();
    TUtilidadesInterfaz::SeleccionarEnLista(FrameMostrarAcciones->Acciones(), Accion);
    FrameMostrarAcciones->MostrarAccion();
}
