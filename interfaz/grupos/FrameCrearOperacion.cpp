/*
 * Lets the user pick an element kind, check groups and actions of that kind, and press one button
 * that acts on the checked entries. Inicializar loads the kinds and then the two lists, and
 * choosing another kind reloads both lists. The checks live only in the list widgets and are read
 * when the button is pressed. What the button does is held in ejecutar_, which starts as applying
 * the actions and which an embedding frame can replace through SetEjecutar. Double-clicking an
 * entry opens a window with its details.
 */
#include "interfaz/grupos/FrameCrearOperacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/grupos/FormMostrarGrupo.h"
#include "interfaz/grupos/FrameMostrarAcciones.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/red/ListaIDs.h"

namespace {

QListWidget* ListaChequeo(const char* nombre, QWidget* padre) {
    auto* lista = new QListWidget(padre);
    lista->setObjectName(nombre);
    // Entries are kept in text order as they are inserted, whatever order the source delivers them
    // in.
    lista->setSortingEnabled(true);
    return lista;
}

QCheckBox* Caja(const char* nombre, const char* texto, QWidget* padre) {
    auto* caja = new QCheckBox(texto, padre);
    caja->setObjectName(nombre);
    return caja;
}

// The list with its two boxes under it, in a group box.
QGroupBox* Grupo(const char* titulo, QListWidget* lista, QCheckBox* todos, QCheckBox* ninguno, QWidget* padre) {
    auto* caja = new QGroupBox(titulo, padre);
    auto* disposicion = new QGridLayout(caja);
    disposicion->addWidget(lista, 0, 0, 1, 2);
    disposicion->addWidget(todos, 1, 0);
    disposicion->addWidget(ninguno, 1, 1);
    return caja;
}

// Gives the text of the current row, which is independent of the check marks, or an empty string
// when no row is current.
std::string Actual(const QListWidget& lista) {
    const QListWidgetItem* entrada = lista.currentItem();
    return entrada ? entrada->text().toStdString() : "";
}

}  // namespace

TFrameCrearOperacion::TFrameCrearOperacion(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      gui_(TControlGUI::GetInstance()),
      ejecutar_([this] { BtnEjecutarOperacionClick(); }),
      ComboBoxTipoElemento(new QComboBox(this)),
      CheckListBoxGrupos(ListaChequeo("CheckListBoxGrupos", this)),
      CheckBoxSeleccionarTodosGrupos(Caja("CheckBoxSeleccionarTodosGrupos", "Seleccionar Todos", this)),
      CheckBoxSoltarTodosGrupos(Caja("CheckBoxSoltarTodosGrupos", "Soltar Todos", this)),
      CheckListBoxAcciones(ListaChequeo("CheckListBoxAcciones", this)),
      CheckBoxSeleccionarTodosAcciones(Caja("CheckBoxSeleccionarTodosAcciones", "Seleccionar Todos", this)),
      CheckBoxSoltarTodosAcciones(Caja("CheckBoxSoltarTodosAcciones", "Soltar Todos", this)),
      BtnEjecutarOperacion(new QToolButton(this)) {
    setObjectName("FrameCrearOperacion");
    ComboBoxTipoElemento->setObjectName("ComboBoxTipoElemento");
    BtnEjecutarOperacion->setObjectName("BtnEjecutarOperacion");
    BtnEjecutarOperacion->setText("Ejecutar Operaciones");
    auto* tipo = new QFormLayout;
    tipo->addRow("Tipo de Elemento", ComboBoxTipoElemento);
    auto* listas = new QHBoxLayout;
    listas->addWidget(
        Grupo("Grupos", CheckListBoxGrupos, CheckBoxSeleccionarTodosGrupos, CheckBoxSoltarTodosGrupos, this));
    listas->addWidget(Grupo("Acciones", CheckListBoxAcciones, CheckBoxSeleccionarTodosAcciones,
                            CheckBoxSoltarTodosAcciones, this));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(tipo);
    disposicion->addLayout(listas, 1);
    disposicion->addWidget(BtnEjecutarOperacion, 0, Qt::AlignRight);

    // Wraps a member function without parameters in a handler that runs it through EjecutarSeguro.
    // The handler takes no arguments, so Qt drops those of the signal, and one wrapper serves
    // activated, which carries an index, as well as itemDoubleClicked, which carries an item. The
    // method pointer is captured by value because the handler outlives this constructor.
    auto seguro = [this](auto metodo) {
        return [this, metodo] { EjecutarSeguro(servicios_.mensajes, [&] { (this->*metodo)(); }); };
    };
    // activated is emitted only for a choice made by the user, not when code fills the combo or
    // sets its index, which is why Inicializar calls LlenarListas itself.
    connect(ComboBoxTipoElemento, &QComboBox::activated, this, seguro(&TFrameCrearOperacion::LlenarListas));
    connect(CheckListBoxGrupos, &QListWidget::itemClicked, this, &TFrameCrearOperacion::ActualizarChecksGrupos);
    connect(CheckListBoxAcciones, &QListWidget::itemClicked, this, &TFrameCrearOperacion::ActualizarChecksAcciones);
    // clicked, unlike toggled, is not emitted by setChecked, so code that sets these boxes does
    // not re-enter the handlers. Unchecking a box leaves the list's marks alone; the pair of boxes
    // is then worked out again from the list.
    connect(CheckBoxSeleccionarTodosGrupos, &QCheckBox::clicked, this, [this](bool marcada) {
        if (marcada) TUtilidadesInterfaz::MarcarTodos(*CheckListBoxGrupos);
        ActualizarChecksGrupos();
    });
    connect(CheckBoxSoltarTodosGrupos, &QCheckBox::clicked, this, [this](bool marcada) {
        if (marcada) TUtilidadesInterfaz::DesmarcarTodos(*CheckListBoxGrupos);
        ActualizarChecksGrupos();
    });
    connect(CheckBoxSeleccionarTodosAcciones, &QCheckBox::clicked, this, [this](bool marcada) {
        if (marcada) TUtilidadesInterfaz::MarcarTodos(*CheckListBoxAcciones);
    });
    connect(CheckBoxSoltarTodosAcciones, &QCheckBox::clicked, this, [this](bool marcada) {
        if (marcada) TUtilidadesInterfaz::DesmarcarTodos(*CheckListBoxAcciones);
    });
    connect(CheckListBoxGrupos, &QListWidget::itemDoubleClicked, this, seguro(&TFrameCrearOperacion::MostrarGrupo));
    connect(CheckListBoxAcciones, &QListWidget::itemDoubleClicked, this,
            seguro(&TFrameCrearOperacion::MostrarAccion));
    // ejecutar_ is looked up at each click, so an action installed by SetEjecutar after
    // construction takes effect without a new connection.
    connect(BtnEjecutarOperacion, &QToolButton::clicked, this,
            [this] { EjecutarSeguro(servicios_.mensajes, ejecutar_); });
}

void TFrameCrearOperacion::Inicializar() {
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxTipoElemento, *gui_.GetTiposElemento());
    // Must follow the filling of the combo, because LlenarListas takes the kind from its current
    // text.
    LlenarListas();
}

// Rebuilds both lists for the current kind. Clearing them first drops the entries and check marks
// of the previous kind, so groups of one kind are not combined with actions of another. The
// select-all and release-all boxes come last because they are derived from the new contents.
void TFrameCrearOperacion::LlenarListas() {
    const std::string tipo = ComboBoxTipoElemento->currentText().toStdString();
    CheckListBoxGrupos->clear();
    TUtilidadesInterfaz::LlenarCheckListLista(*CheckListBoxGrupos, *gui_.GetGruposPorTipo(tipo));
    CheckListBoxAcciones->clear();
    TUtilidadesInterfaz::LlenarCheckListStrings(*CheckListBoxAcciones, gui_.GetAccionesPorTipo(tipo));
    ActualizarChecksGrupos();
    ActualizarChecksAcciones();
}

void TFrameCrearOperacion::ActualizarChecksGrupos() {
    TUtilidadesInterfaz::ActualizarChecksTodosNinguno(*CheckListBoxGrupos, *CheckBoxSeleccionarTodosGrupos,
                                                      *CheckBoxSoltarTodosGrupos);
}

void TFrameCrearOperacion::ActualizarChecksAcciones() {
    TUtilidadesInterfaz::ActualizarChecksTodosNinguno(*CheckListBoxAcciones, *CheckBoxSeleccionarTodosAcciones,
                                                      *CheckBoxSoltarTodosAcciones);
}

std::vector<std::string> TFrameCrearOperacion::GruposMarcados() const {
    return TUtilidadesInterfaz::GetMarcados(*CheckListBoxGrupos);
}

std::vector<std::string> TFrameCrearOperacion::AccionesMarcadas() const {
    return TUtilidadesInterfaz::GetMarcados(*CheckListBoxAcciones);
}

// Replaces the caption and the action together. After this call BtnEjecutarOperacionClick no
// longer runs from the button, and neither does its confirmation message.
void TFrameCrearOperacion::SetEjecutar(const std::string& Texto, std::function<void()> Accion) {
    BtnEjecutarOperacion->setText(QString::fromStdString(Texto));
    ejecutar_ = std::move(Accion);
}

// Uses the current row rather than the checked ones. The window is built once with the frame as
// parent and then reused: the first call hands the group to the constructor, and later calls
// switch the existing window to the new group before showing it.
void TFrameCrearOperacion::MostrarGrupo() {
    const std::string grupo = Actual(*CheckListBoxGrupos);
    if (!formMostrarGrupo_)
        formMostrarGrupo_ = new TFormMostrarGrupo(servicios_, this, grupo);
    else
        formMostrarGrupo_->MostrarGrupo(grupo);
    servicios_.ventanas.Mostrar(*formMostrarGrupo_);
}

// Works as MostrarGrupo does, with one reused window for actions.
void TFrameCrearOperacion::MostrarAccion() {
    const std::string accion = Actual(*CheckListBoxAcciones);
    if (!formMostrarAccion_)
        formMostrarAccion_ = new TFormMostrarAccion(servicios_, this, accion);
    else
        formMostrarAccion_->MostrarAccion(accion);
    servicios_.ventanas.Mostrar(*formMostrarAccion_);
}

// Default action of the button. Groups go first and actions second; both are vectors of strings,
// so the compiler would accept them swapped. The confirmation appears only if applying them did
// not throw.
void TFrameCrearOperacion::BtnEjecutarOperacionClick() {
    gui_.AplicarAccionesSobreGrupos(GruposMarcados(), AccionesMarcadas());
    servicios_.mensajes.Mostrar("Se han ejecutado las operaciones");
}
