/*
 * Shows a titled list of checkable entries and keeps two summary boxes in step with it. Loading
 * replaces the title and entries; the filling, marking and reading of checks is left to
 * TUtilidadesInterfaz. Control runs both ways: a click on a box changes the entries, and a change
 * in an entry refreshes the boxes through ActualizarSelecciones.
 */
#include "interfaz/controles/FrameListaChequeoGenerica.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "interfaz/controles/UtilidadesInterfaz.h"

TFrameListaChequeoGenerica::TFrameListaChequeoGenerica(QWidget* padre)
    : QFrame(padre),
      LabelTitulo(new QLabel("Titulo", this)),
      CheckListBoxLista(new QListWidget(this)),
      PanelSelecciones(new QFrame(this)),
      CheckBoxSeleccionarTodos(new QCheckBox("Seleccionar todos", PanelSelecciones)),
      CheckBoxSoltarTodos(new QCheckBox("Soltar todos", PanelSelecciones)) {
    setObjectName("FrameListaChequeoGenerica");
    LabelTitulo->setObjectName("LabelTitulo");
    CheckListBoxLista->setObjectName("CheckListBoxLista");
    PanelSelecciones->setObjectName("PanelSelecciones");
    CheckBoxSeleccionarTodos->setObjectName("CheckBoxSeleccionarTodos");
    CheckBoxSoltarTodos->setObjectName("CheckBoxSoltarTodos");
    auto* panel = new QHBoxLayout(PanelSelecciones);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(CheckBoxSeleccionarTodos);
    panel->addWidget(CheckBoxSoltarTodos);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(LabelTitulo);
    disposicion->addWidget(CheckListBoxLista);
    disposicion->addWidget(PanelSelecciones);
    connect(CheckListBoxLista, &QListWidget::itemChanged, this, &TFrameListaChequeoGenerica::CheckListBoxListaClick);
    // clicked, unlike toggled, is not emitted when code calls setChecked, so refreshing the boxes
    // cannot be taken for an order to mark or release entries.
    connect(CheckBoxSeleccionarTodos, &QCheckBox::clicked, this,
            &TFrameListaChequeoGenerica::CheckBoxSeleccionarTodosClick);
    connect(CheckBoxSoltarTodos, &QCheckBox::clicked, this, &TFrameListaChequeoGenerica::CheckBoxSoltarTodosClick);
}

void TFrameListaChequeoGenerica::Cargar(const std::string& titulo) {
    LabelTitulo->setText(QString::fromStdString(titulo));
    // Both loaders come through here first, so entries of an earlier load never mix with the new
    // ones.
    CheckListBoxLista->clear();
}

void TFrameListaChequeoGenerica::CargarStrings(const std::string& titulo, const std::vector<std::string>& textos) {
    Cargar(titulo);
    TUtilidadesInterfaz::LlenarCheckListStrings(*CheckListBoxLista, textos);
}

void TFrameListaChequeoGenerica::CargarLista(const std::string& titulo, TListaGenerica& lista) {
    Cargar(titulo);
    TUtilidadesInterfaz::LlenarCheckListLista(*CheckListBoxLista, lista);
}

std::vector<std::string> TFrameListaChequeoGenerica::GetMarcados() const {
    return TUtilidadesInterfaz::GetMarcados(*CheckListBoxLista);
}

void TFrameListaChequeoGenerica::ActualizarSelecciones() {
    TUtilidadesInterfaz::ActualizarChecksTodosNinguno(*CheckListBoxLista, *CheckBoxSeleccionarTodos,
                                                      *CheckBoxSoltarTodos);
}

void TFrameListaChequeoGenerica::SeleccionarTodos() {
    // Only a click that checks the box marks the entries. If all 5 entries are marked and the user
    // unchecks the box, the list stays as it is and the refresh shows the box according to the
    // list again.
    if (CheckBoxSeleccionarTodos->isChecked()) TUtilidadesInterfaz::MarcarTodos(*CheckListBoxLista);
    ActualizarSelecciones();
}

void TFrameListaChequeoGenerica::SoltarTodos() {
    // Works the same way for releasing: unchecking this box does not bring earlier marks back.
    if (CheckBoxSoltarTodos->isChecked()) TUtilidadesInterfaz::DesmarcarTodos(*CheckListBoxLista);
    ActualizarSelecciones();
}

void TFrameListaChequeoGenerica::CheckBoxSeleccionarTodosClick() {
    SeleccionarTodos();
    ActualizarSelecciones();
}

void TFrameListaChequeoGenerica::CheckBoxSoltarTodosClick() {
    SoltarTodos();
    ActualizarSelecciones();
}
