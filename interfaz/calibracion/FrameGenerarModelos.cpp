/*
 * Builds a form with a checkable scenario list, a description box, period times, two checkable
 * element lists and a progress bar, and hands the checked names to the controller for calculation.
 * Inicializar must run before Ejecutar, because it creates the progress model that Ejecutar
 * dereferences and fills the lists it reads. The two bulk check boxes mirror the scenario list: a
 * click on one changes the list, and a changed item goes back to the boxes through
 * ActualizarSelecciones. The button and the scenario click run inside EjecutarSeguro, which
 * receives the message service for failures.
 */
#include "interfaz/calibracion/FrameGenerarModelos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/FrameListaChequeoGenerica.h"
#include "interfaz/controles/ModeloProgresoControl.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/resultados/FrameDatosPeriodoExtendido.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "interfaz/calibracion/ListaIDsChequeo.h"

namespace {

QCheckBox* Casilla(const char* nombre, const char* texto, QWidget* padre) {
    auto* casilla = new QCheckBox(texto, padre);
    casilla->setObjectName(nombre);
    return casilla;
}

TFrameListaChequeoGenerica* ListaChequeo(const char* nombre, QWidget* padre) {
    auto* lista = new TFrameListaChequeoGenerica(padre);
    lista->setObjectName(nombre);
    return lista;
}

}  // namespace

// The child widgets take this frame as Qt parent, which deletes them, so the raw pointers need no
// cleanup. progreso_, tubos_ and nodos_ stay null until Inicializar.
TFrameGenerarModelos::TFrameGenerarModelos(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      CheckListBoxEscenarios(new QListWidget(this)),
      CheckBoxSeleccionarTodas(Casilla("CheckBoxSeleccionarTodas", "Seleccionar todos", this)),
      CheckBoxSoltarTodos(Casilla("CheckBoxSoltarTodos", "Soltar todos", this)),
      RichEditDescripcionEscenario(new QTextEdit(this)),
      FrameDatosPeriodoExtendido(new TFrameDatosPeriodoExtendido(servicios, this)),
      FrameListaChequeoTubos(ListaChequeo("FrameListaChequeoTubos", this)),
      FrameListaChequeoNodos(ListaChequeo("FrameListaChequeoNodos", this)),
      BtnEjecutar(new QToolButton(this)),
      TrackBarGeneracionModelos(new QSlider(Qt::Horizontal, this)) {
    setObjectName("FrameGenerarModelos");
    CheckListBoxEscenarios->setObjectName("CheckListBoxEscenarios");
    RichEditDescripcionEscenario->setObjectName("RichEditDescripcionEscenario");
    RichEditDescripcionEscenario->setReadOnly(true);
    BtnEjecutar->setObjectName("BtnEjecutar");
    BtnEjecutar->setText("Ejecutar");
    TrackBarGeneracionModelos->setObjectName("TrackBarGeneracionModelos");
    // Disabling the slider stops the user from dragging it; its value can still be set from code.
    TrackBarGeneracionModelos->setEnabled(false);
    TrackBarGeneracionModelos->setTickPosition(QSlider::TicksBelow);
    TrackBarGeneracionModelos->setTickInterval(1);

    auto* casillas = new QHBoxLayout;
    casillas->addWidget(CheckBoxSeleccionarTodas);
    casillas->addWidget(CheckBoxSoltarTodos);
    auto* escenarios = new QVBoxLayout;
    escenarios->addWidget(new QLabel("Escoger los escenarios para ejecutar", this));
    escenarios->addWidget(CheckListBoxEscenarios);
    escenarios->addLayout(casillas);
    escenarios->addWidget(new QLabel("Descripción del escenario", this));
    escenarios->addWidget(RichEditDescripcionEscenario);
    escenarios->addWidget(new QLabel("Datos para el cálculo hidráulico", this));
    escenarios->addWidget(FrameDatosPeriodoExtendido);
    auto* etapas = new QHBoxLayout;
    etapas->addWidget(new QLabel("Aplicación de operaciones", this));
    etapas->addStretch();
    etapas->addWidget(new QLabel("Cálculo Hidráulico", this));
    etapas->addStretch();
    etapas->addWidget(new QLabel("Fin", this));
    auto* disposicion = new QGridLayout(this);
    disposicion->addLayout(escenarios, 0, 0);
    disposicion->addWidget(FrameListaChequeoTubos, 0, 1);
    disposicion->addWidget(FrameListaChequeoNodos, 0, 2);
    disposicion->addWidget(BtnEjecutar, 1, 0, Qt::AlignLeft);
    // The bar and the stage captions share columns 1 and 2, so the captions sit under the start,
    // middle and end of the bar.
    disposicion->addWidget(TrackBarGeneracionModelos, 1, 1, 1, 2);
    disposicion->addLayout(etapas, 2, 1, 1, 2);

    // clicked comes from user clicks and not from setChecked, so updating the two boxes in
    // ActualizarSelecciones does not call these handlers again.
    connect(CheckBoxSeleccionarTodas, &QCheckBox::clicked, this, &TFrameGenerarModelos::CheckBoxSeleccionarTodasClick);
    connect(CheckBoxSoltarTodos, &QCheckBox::clicked, this, &TFrameGenerarModelos::CheckBoxSoltarTodosClick);
    connect(CheckListBoxEscenarios, &QListWidget::itemClicked, this, &TFrameGenerarModelos::CheckListBoxEscenariosClick);
    connect(CheckListBoxEscenarios, &QListWidget::itemChanged, this, &TFrameGenerarModelos::ActualizarSelecciones);
    connect(BtnEjecutar, &QToolButton::clicked, this, &TFrameGenerarModelos::BtnEjecutarClick);
}

// Defaulted here and not in the header because unique_ptr needs the complete types of progreso_,
// tubos_ and nodos_ to delete them, and the header only declares those classes.
TFrameGenerarModelos::~TFrameGenerarModelos() = default;

void TFrameGenerarModelos::Inicializar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    RefrescarEscenarios();
    FrameDatosPeriodoExtendido->MostrarTiemposControlador();
    progreso_ = std::make_unique<TModeloProgresoTrackBar>(TrackBarGeneracionModelos);
    // The right side runs first: the list is loaded with new items before the assignment frees
    // those of an earlier call, which the old entries carried.
    tubos_ = CargarIDsChequeo(*FrameListaChequeoTubos, "Hacer series de tubos:", gui.GetListaTubos());
    nodos_ = CargarIDsChequeo(*FrameListaChequeoNodos, "Hacer series de nodos:", gui.GetListaNodos());
}

void TFrameGenerarModelos::RefrescarEscenarios() {
    CheckListBoxEscenarios->clear();
    TUtilidadesInterfaz::LlenarCheckListLista(*CheckListBoxEscenarios, TControlGUI::GetInstance().GetListaEscenarios());
    TUtilidadesInterfaz::MarcarTodos(*CheckListBoxEscenarios);
    // An empty list has no item that could emit itemChanged, so the boxes are brought up to date
    // explicitly.
    ActualizarSelecciones();
}

void TFrameGenerarModelos::ActualizarSelecciones() {
    TUtilidadesInterfaz::ActualizarChecksTodosNinguno(*CheckListBoxEscenarios, *CheckBoxSeleccionarTodas,
                                                      *CheckBoxSoltarTodos);
}

void TFrameGenerarModelos::CheckBoxSeleccionarTodasClick() {
    // Unchecking the box leaves the list alone; the refresh below then sets the box again from
    // what the list holds.
    if (CheckBoxSeleccionarTodas->isChecked()) TUtilidadesInterfaz::MarcarTodos(*CheckListBoxEscenarios);
    ActualizarSelecciones();
}

void TFrameGenerarModelos::CheckBoxSoltarTodosClick() {
    if (CheckBoxSoltarTodos->isChecked()) TUtilidadesInterfaz::DesmarcarTodos(*CheckListBoxEscenarios);
    ActualizarSelecciones();
}

void TFrameGenerarModelos::CheckListBoxEscenariosClick() {
    EjecutarSeguro(servicios_.mensajes, [this] {
        RichEditDescripcionEscenario->clear();
        const QListWidgetItem* actual = CheckListBoxEscenarios->currentItem();
        TControlGUI& gui = TControlGUI::GetInstance();
        // The text was cleared first, so with no current row, or a name the controller no longer
        // knows, the description stays empty.
        if (actual != nullptr && gui.ExisteEscenario(actual->text().toStdString()))
            RichEditDescripcionEscenario->setPlainText(
                QString::fromStdString(gui.GetDescripcionEscenario(actual->text().toStdString())));
        ActualizarSelecciones();
    });
}

// Has no guard of its own: an exception from the times or the calculation reaches a direct caller,
// while BtnEjecutarClick wraps the call.
void TFrameGenerarModelos::Ejecutar() {
    progreso_->Reiniciar();
    const std::vector<std::string> escenarios = TUtilidadesInterfaz::GetMarcados(*CheckListBoxEscenarios);
    // The range is two positions per scenario plus one: 3 checked scenarios give 2 * 3 + 1 = 7,
    // and none gives 1.
    TrackBarGeneracionModelos->setMaximum(2 * static_cast<int>(escenarios.size()) + 1);
    // The times must reach the controller before the calculation starts, or the run would not use
    // the ones on screen.
    FrameDatosPeriodoExtendido->AplicarTiemposControlador();
    TControlGUI::GetInstance().CalcularEscenarios(escenarios, FrameListaChequeoTubos->GetMarcados(), FrameListaChequeoNodos->GetMarcados(),
                           *progreso_);
}

void TFrameGenerarModelos::BtnEjecutarClick() {
    EjecutarSeguro(servicios_.mensajes, [this] { Ejecutar(); });
}
