/*
 * Creates a group from a form with two modes, each with its own panel: a condition on a variable,
 * or a list of IDs moved between two list boxes. Choosing a kind, variable or operator passes down
 * a chain that refills the variables, sets the current unit and shows the parameters the operator
 * needs. Crear checks the ID, asks before replacing a group, then branches on the radio buttons.
 * The kind's current variable is state shared through TControlGUI, so it is set again just before
 * a condition group is created.
 */
#include "interfaz/grupos/FrameCrearGrupoBase.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/controles/FormConfirmar.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/grupos/ReglasGrupos.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/red/ListaIDs.h"
#include "logica/utilidades/AgrupableItem.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// Extended selection allows several entries to be picked with Ctrl or Shift. With sorting on, an
// added entry goes to its sorted place, so row numbers don't stay fixed while entries move.
QListWidget* ListaOrdenada(const char* nombre, QWidget* padre) {
    auto* lista = new QListWidget(padre);
    lista->setObjectName(nombre);
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista->setSortingEnabled(true);
    return lista;
}

QToolButton* BotonMover(const char* nombre, const char* texto, QWidget* padre) {
    auto* boton = new QToolButton(padre);
    boton->setObjectName(nombre);
    boton->setText(texto);
    return boton;
}

}  // namespace

// The two panels are parents of widgets created further down, so they must be initialised first.
// The order of the members in the class decides this, not the order of this list; keep the panels
// declared before their children.
TFrameCrearGrupoBase::TFrameCrearGrupoBase(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      gui_(TControlGUI::GetInstance()),
      ComboBoxTipo(new QComboBox(this)),
      EditID(new QLineEdit(this)),
      EditDescripcion(new QLineEdit(this)),
      BitBtnCrearDet(new QPushButton("Crear", this)),
      RadioButtonCondicion(new QRadioButton("Condición", this)),
      RadioButtonEnumeracion(new QRadioButton("Enumeración", this)),
      PanelOperacion(new QFrame(this)),
      ComboBoxVariable(new QComboBox(PanelOperacion)),
      ComboBoxOperador(new QComboBox(PanelOperacion)),
      LabelA(new QLabel("A", PanelOperacion)),
      EditParam1(new QLineEdit(PanelOperacion)),
      LabelB(new QLabel("B", PanelOperacion)),
      EditParam2(new QLineEdit(PanelOperacion)),
      LabelUnidadActual(new QLabel(PanelOperacion)),
      PanelDeterministico(new QFrame(this)),
      LstBoxIDTotales(ListaOrdenada("LstBoxIDTotales", PanelDeterministico)),
      LstBoxElementosGrupo(ListaOrdenada("LstBoxElementosGrupo", PanelDeterministico)),
      BtnTodos(BotonMover("BtnTodos", ">>", PanelDeterministico)),
      BtnAgregar(BotonMover("BtnAgregar", ">", PanelDeterministico)),
      BtnEliminar(BotonMover("BtnEliminar", "<", PanelDeterministico)),
      BtnNinguno(BotonMover("BtnNinguno", "<<", PanelDeterministico)) {
    setObjectName("FrameCrearGrupoBase");
    ComboBoxTipo->setObjectName("ComboBoxTipo");
    EditID->setObjectName("EditID");
    EditDescripcion->setObjectName("EditDescripcion");
    BitBtnCrearDet->setObjectName("BitBtnCrearDet");
    RadioButtonCondicion->setObjectName("RadioButtonCondicion");
    RadioButtonEnumeracion->setObjectName("RadioButtonEnumeracion");
    PanelOperacion->setObjectName("PanelOperacion");
    ComboBoxVariable->setObjectName("ComboBoxVariable");
    ComboBoxOperador->setObjectName("ComboBoxOperador");
    EditParam1->setObjectName("EditParam1");
    EditParam2->setObjectName("EditParam2");
    LabelUnidadActual->setObjectName("LabelUnidadActual");
    PanelDeterministico->setObjectName("PanelDeterministico");
    // Matches the initial panels: PanelDeterministico is hidden below and PanelOperacion stays
    // shown. Checking a button in code emits no clicked signal, so MostrarPanel is not called for
    // this.
    RadioButtonCondicion->setChecked(true);

    auto* datos = new QFormLayout;
    datos->addRow("Tipo", ComboBoxTipo);
    datos->addRow("ID", EditID);
    datos->addRow("Descripción", EditDescripcion);
    auto* clasificacion = new QGroupBox("Clasificación", this);
    auto* radios = new QVBoxLayout(clasificacion);
    radios->addWidget(RadioButtonCondicion);
    radios->addWidget(RadioButtonEnumeracion);
    auto* cabecera = new QHBoxLayout;
    cabecera->addLayout(datos, 1);
    cabecera->addWidget(clasificacion);
    cabecera->addWidget(BitBtnCrearDet, 0, Qt::AlignBottom);

    auto* operacion = new QGridLayout(PanelOperacion);
    operacion->addWidget(new QLabel("Efectuar una operación sobre alguna variable", PanelOperacion), 0, 0, 1, 4);
    operacion->addWidget(new QLabel("Variable", PanelOperacion), 1, 0);
    operacion->addWidget(ComboBoxVariable, 1, 1);
    operacion->addWidget(new QLabel("Operador", PanelOperacion), 1, 2);
    operacion->addWidget(ComboBoxOperador, 1, 3);
    operacion->addWidget(new QLabel("Parámetros", PanelOperacion), 2, 0);
    operacion->addWidget(LabelA, 3, 0);
    operacion->addWidget(EditParam1, 3, 1);
    operacion->addWidget(LabelB, 3, 2);
    operacion->addWidget(EditParam2, 3, 3);
    operacion->addWidget(new QLabel("Unidad", PanelOperacion), 4, 0);
    operacion->addWidget(LabelUnidadActual, 4, 1);
    operacion->setRowStretch(5, 1);

    auto* botones = new QVBoxLayout;
    botones->addStretch();
    for (QToolButton* b : {BtnTodos, BtnAgregar, BtnEliminar, BtnNinguno}) botones->addWidget(b);
    botones->addStretch();
    auto* enumeracion = new QGridLayout(PanelDeterministico);
    enumeracion->addWidget(new QLabel("Escoja los índices que quiere agrupar", PanelDeterministico), 0, 0, 1, 3);
    enumeracion->addWidget(new QLabel("Elementos totales", PanelDeterministico), 1, 0);
    enumeracion->addWidget(new QLabel("Elementos del grupo", PanelDeterministico), 1, 2);
    enumeracion->addWidget(LstBoxIDTotales, 2, 0);
    enumeracion->addLayout(botones, 2, 1);
    enumeracion->addWidget(LstBoxElementosGrupo, 2, 2);
    PanelDeterministico->hide();

    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(cabecera);
    disposicion->addWidget(PanelOperacion, 1);
    disposicion->addWidget(PanelDeterministico, 1);

    // Turns a method without arguments into a slot that runs it through EjecutarSeguro, so that
    // what Crear throws, for instance, is handled there. The method pointer is copied into the
    // returned lambda because the parameter no longer exists when the signal arrives.
    auto seguro = [this](void (TFrameCrearGrupoBase::*metodo)()) {
        return [this, metodo] { EjecutarSeguro(servicios_.mensajes, [&] { (this->*metodo)(); }); };
    };
    connect(ComboBoxTipo, &QComboBox::activated, this, seguro(&TFrameCrearGrupoBase::ComboBoxTipoChange));
    connect(ComboBoxVariable, &QComboBox::activated, this, seguro(&TFrameCrearGrupoBase::ActualizarVariable));
    connect(ComboBoxOperador, &QComboBox::activated, this, seguro(&TFrameCrearGrupoBase::ActualizarParametros));
    connect(RadioButtonCondicion, &QRadioButton::clicked, this, [this] { MostrarPanel(true); });
    connect(RadioButtonEnumeracion, &QRadioButton::clicked, this, [this] { MostrarPanel(false); });
    connect(BtnTodos, &QToolButton::clicked, this, &TFrameCrearGrupoBase::BtnTodosClick);
    connect(BtnAgregar, &QToolButton::clicked, this, &TFrameCrearGrupoBase::BtnAgregarClick);
    connect(BtnEliminar, &QToolButton::clicked, this, &TFrameCrearGrupoBase::BtnEliminarClick);
    connect(BtnNinguno, &QToolButton::clicked, this, &TFrameCrearGrupoBase::BtnNingunoClick);
    connect(BitBtnCrearDet, &QPushButton::clicked, this, seguro(&TFrameCrearGrupoBase::Crear));
}

std::string TFrameCrearGrupoBase::Tipo() const { return ComboBoxTipo->currentText().toStdString(); }

// Each step reads what the one before it chose: the variables need a kind, and ActualizarVariable
// needs a variable for the unit and an operator for the parameter fields.
void TFrameCrearGrupoBase::Inicializar() {
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxTipo, *gui_.GetTiposElemento());
    LlenarVariables();
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxOperador, *TListaIDs(gui_.GetOperadores()));
    ActualizarVariable();
}

void TFrameCrearGrupoBase::LlenarVariables() {
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxVariable, gui_.GetVariablesEditables(Tipo()));
}

void TFrameCrearGrupoBase::ActualizarVariable() {
    // Setting comes before reading: the unit getter takes just the kind and answers for the
    // variable that is current for it.
    gui_.SetObjetoCurrentUnidad(Tipo(), ComboBoxVariable->currentText().toStdString());
    LabelUnidadActual->setText(QString::fromStdString(gui_.GetObjetoCurrentUnidad(Tipo())));
    ActualizarParametros();
}

void TFrameCrearGrupoBase::ActualizarParametros() {
    // The operator decides which of the two parameters are in use. The visibility set here is more
    // than display: CrearPorCondicion later reads it back to tell which fields count.
    const TVisibilidadParametros v = VisibilidadParametros(ComboBoxOperador->currentText().toStdString());
    LabelA->setVisible(v.a);
    EditParam1->setVisible(v.a);
    LabelB->setVisible(v.b);
    EditParam2->setVisible(v.b);
}

// Both lists are emptied because their IDs belong to the previous kind, so entries already picked
// are lost. Choosing the same kind again has the same effect, since activated fires even when the
// choice does not change.
void TFrameCrearGrupoBase::ComboBoxTipoChange() {
    LlenarVariables();
    LstBoxIDTotales->clear();
    TUtilidadesInterfaz::AgregarIDsListBox(*LstBoxIDTotales, *gui_.GetListaElementosTipo(Tipo()));
    LstBoxElementosGrupo->clear();
    ActualizarVariable();
}

// The panels are opposites, so exactly one is marked as shown. What was entered in the hidden one
// is kept for when the user switches back.
void TFrameCrearGrupoBase::MostrarPanel(bool condicion) {
    PanelOperacion->setVisible(condicion);
    PanelDeterministico->setVisible(!condicion);
}

void TFrameCrearGrupoBase::Mover(QListWidget& desde, QListWidget& hacia, const QList<QListWidgetItem*>& entradas) {
    // takeItem detaches an entry without deleting it, and addItem makes the other list its owner.
    // The row is looked up for each entry because every removal shifts the rest: after row 0 is
    // taken, the former row 1 is row 0.
    for (QListWidgetItem* e : entradas) hacia.addItem(desde.takeItem(desde.row(e)));
}

void TFrameCrearGrupoBase::BtnTodosClick() {
    // The entries are collected before any is moved. Taking them by index in one loop would skip
    // some: with A, B and C, index 0 takes A, index 1 then takes C, and the loop ends with B left
    // behind.
    QList<QListWidgetItem*> todas;
    for (int i = 0; i < LstBoxIDTotales->count(); ++i) todas.append(LstBoxIDTotales->item(i));
    Mover(*LstBoxIDTotales, *LstBoxElementosGrupo, todas);
}

void TFrameCrearGrupoBase::BtnAgregarClick() {
    // selectedItems returns a list of its own, so it stays intact while the entries leave the list
    // box. With nothing selected it is empty and nothing moves.
    Mover(*LstBoxIDTotales, *LstBoxElementosGrupo, LstBoxIDTotales->selectedItems());
}

void TFrameCrearGrupoBase::BtnEliminarClick() {
    // Goes by the current entry, not by the selection, so one click returns one entry. With no
    // current entry, as in an empty list, nothing happens.
    if (QListWidgetItem* actual = LstBoxElementosGrupo->currentItem())
        Mover(*LstBoxElementosGrupo, *LstBoxIDTotales, {actual});
}

void TFrameCrearGrupoBase::BtnNingunoClick() {
    QList<QListWidgetItem*> todas;
    for (int i = 0; i < LstBoxElementosGrupo->count(); ++i) todas.append(LstBoxElementosGrupo->item(i));
    Mover(*LstBoxElementosGrupo, *LstBoxIDTotales, todas);
}

void TFrameCrearGrupoBase::Crear() {
    const std::string id = Texto(*EditID);
    // Thrown before the existence check and before anything is created. Crear is connected through
    // the wrapper in the constructor, so the exception ends up in EjecutarSeguro.
    if (id.empty()) throw NalvoError("Debe escribir un identificador para el grupo");
    if (gui_.ExisteGrupo(id)) {
        TFormConfirmar confirmar("Ya existe un grupo con el identificador " + id + ", ¿desea reemplazarlo?", this);
        // The answer is read after the modal call, once the user has dealt with the window.
        // Declining clears the ID and puts the cursor there for another one, leaving the other
        // fields untouched. Accepting deletes nothing here; the same creation call is used for a
        // new and for a replaced group.
        servicios_.ventanas.MostrarModal(confirmar);
        if (!confirmar.GetRespuesta()) {
            EditID->clear();
            EditID->setFocus();
            return;
        }
    }
    if (RadioButtonCondicion->isChecked())
        CrearPorCondicion();
    else
        CrearPorEnumeracion();
}

void TFrameCrearGrupoBase::CrearPorCondicion() {
    const std::string variable = ComboBoxVariable->currentText().toStdString();
    // Another form, such as the one for actions, may have changed the kind's current variable
    // since it was chosen here. Without setting it again, the unit read next could belong to a
    // different variable than the one stored in the group.
    gui_.SetObjetoCurrentUnidad(Tipo(), variable);
    const std::string unidad = gui_.GetObjetoCurrentUnidad(Tipo());
    // isHidden tells whether the field itself was hidden by ActualizarParametros. isVisible would
    // also depend on its ancestors being on screen. The flags let text left in an unused field be
    // told apart from a real parameter.
    const TParametrosCondicion p = LeerParametrosCondicion(Texto(*EditParam1), !EditParam1->isHidden(),
                                                           Texto(*EditParam2), !EditParam2->isHidden());
    // The GUI controller takes the unit before the operator.
    gui_.CrearGrupo(Texto(*EditID), Texto(*EditDescripcion), Tipo(), variable, unidad,
                    ComboBoxOperador->currentText().toStdString(), p.a, p.b);
    MostrarCreado();
}

void TFrameCrearGrupoBase::CrearPorEnumeracion() {
    const std::string tipo = Tipo();
    // Holds the list until the method ends, so the pointers found through it are handed to
    // CrearGrupoEnumeracion while it still exists. An unknown kind throws before any group is
    // made.
    std::unique_ptr<TListaGenerica> elementos;
    if (tipo == "EMBALSE") elementos = gui_.GetEmbalsesOrdenados();
    else if (tipo == "NODO") elementos = gui_.GetNodosOrdenados();
    else if (tipo == "TUBO") elementos = gui_.GetTubosOrdenados();
    else throw NalvoError("El tipo " + tipo + " no es válido");
    std::vector<TAgrupableItem*> objetos;
    // The list box holds text, so each ID is resolved to its object. An ID that is no longer in
    // the list, or whose object is not a TAgrupableItem, is passed over without a message: of
    // three picked IDs with one gone, two objects reach the group. With no IDs picked, the vector
    // passed on is empty.
    for (const std::string& id : TUtilidadesInterfaz::GetItemsLista(*LstBoxElementosGrupo))
        if (elementos->Existe(id))
            if (auto* objeto = dynamic_cast<TAgrupableItem*>(elementos->Find(id))) objetos.push_back(objeto);
    gui_.CrearGrupoEnumeracion(Texto(*EditID), Texto(*EditDescripcion), tipo, objetos);
    MostrarCreado();
}

// Called as the last step of both creation paths, so an exception from the controller skips it.
// The fields are read but not cleared, which leaves the ID in place for the next click on "Crear".
void TFrameCrearGrupoBase::MostrarCreado() {
    servicios_.mensajes.Mostrar("GRUPO CREADO!\nID = " + Texto(*EditID) + "\nDescripción = " +
                                Texto(*EditDescripcion));
}
