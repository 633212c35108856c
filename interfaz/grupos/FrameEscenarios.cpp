/*
 * Manages scenarios: it creates them from a name and a description, shows the current one with its
 * operations, and extends it with the groups and actions checked in an embedded
 * TFrameCrearOperacion. The scenario combo holds the current choice, and nearly everything else is
 * looked up in TControlGUI by its text. Display runs as a chain: Refrescar reloads the combo,
 * MostrarEscenario shows the description, LlenarOperaciones lists the operations and
 * MostrarOperacion fills the group and action labels. Methods that change scenarios end in
 * Refrescar, while those that may change groups or actions reinitialise the embedded frame.
 */
#include "interfaz/grupos/FrameEscenarios.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/grupos/FormGruposAccionesOperaciones.h"
#include "interfaz/grupos/FrameCrearOperacion.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/NalvoError.h"

TFrameEscenarios::TFrameEscenarios(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      gui_(TControlGUI::GetInstance()),
      BtnGrupos(new QPushButton("Crear más grupos y acciones", this)),
      BtnImportarArchivoDravok(new QPushButton("Importar archivo de DRAVOK", this)),
      txtNomEscenario(new QLineEdit(this)),
      txtDescripcionEscenario(new QLineEdit(this)),
      BtnEscNuevo(new QToolButton(this)),
      ComboEscenario(new QComboBox(this)),
      LabelDescripcionActual(Etiqueta("LabelDescripcionActual", this)),
      ListBoxOperaciones(new QListWidget(this)),
      LabelGrupoActual(Etiqueta("LabelGrupoActual", this)),
      LabelAccionActual(Etiqueta("LabelAccionActual", this)),
      FrameCrearOperacionEscenario(new TFrameCrearOperacion(servicios, this)) {
    setObjectName("FrameEscenarios");
    BtnGrupos->setObjectName("BtnGrupos");
    BtnGrupos->setToolTip("Definir Grupos y Aplicar funciones sobre sus elementos");
    BtnImportarArchivoDravok->setObjectName("BtnImportarArchivoDravok");
    txtNomEscenario->setObjectName("txtNomEscenario");
    txtDescripcionEscenario->setObjectName("txtDescripcionEscenario");
    BtnEscNuevo->setObjectName("BtnEscNuevo");
    BtnEscNuevo->setToolTip("Nuevo escenario");
    BtnEscNuevo->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ComboEscenario->setObjectName("ComboEscenario");
    ListBoxOperaciones->setObjectName("ListBoxOperaciones");
    ListBoxOperaciones->setSortingEnabled(true);
    LabelDescripcionActual->setText("Descripción");
    LabelDescripcionActual->setWordWrap(true);
    FrameCrearOperacionEscenario->setObjectName("FrameCrearOperacionEscenario");

    auto* crear = new QGroupBox("Crear Escenario", this);
    auto* datos = new QFormLayout(crear);
    datos->addRow("Nombre", txtNomEscenario);
    datos->addRow("Descripción", txtDescripcionEscenario);
    datos->addRow(BtnEscNuevo);
    auto* botones = new QVBoxLayout;
    botones->addWidget(BtnGrupos);
    botones->addWidget(BtnImportarArchivoDravok);
    botones->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(botones);
    arriba->addWidget(crear, 1);

    auto* actual = new QGroupBox("Escenario Actual", this);
    // The scroll area takes ownership of the label through setWidget. Being resizable, it fits the
    // label to the viewport width, so the word wrap applies and a long description scrolls
    // vertically.
    auto* desplazable = new QScrollArea(actual);
    desplazable->setWidget(LabelDescripcionActual);
    desplazable->setWidgetResizable(true);
    auto* escenario = new QGridLayout(actual);
    escenario->addWidget(new QLabel("Nombre", actual), 0, 0);
    escenario->addWidget(ComboEscenario, 0, 1);
    escenario->addWidget(desplazable, 1, 0, 1, 2);
    escenario->addWidget(new QLabel("Operaciones", actual), 2, 0);
    escenario->addWidget(ListBoxOperaciones, 3, 0, 1, 2);
    auto* detalle = new QFormLayout;
    detalle->addRow("Grupo:", LabelGrupoActual);
    detalle->addRow("Acción:", LabelAccionActual);
    escenario->addLayout(detalle, 4, 0, 1, 2);
    // Spans rows 0 to 4 of column 2, so the embedded frame stands beside the combo, description,
    // operations and detail rows. Adding a row to the left side calls for a larger span.
    escenario->addWidget(FrameCrearOperacionEscenario, 0, 2, 5, 1);
    escenario->setColumnStretch(1, 1);
    escenario->setColumnStretch(2, 2);

    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(arriba);
    disposicion->addWidget(actual, 1);

    // Turns the embedded frame's button into one that adds operations. The callback needs no
    // wrapper here because that frame already runs it through EjecutarSeguro.
    FrameCrearOperacionEscenario->SetEjecutar("Agregar Operaciones", [this] { AgregarOperaciones(); });
    auto seguro = [this](auto metodo) {
        return [this, metodo] { EjecutarSeguro(servicios_.mensajes, [&] { (this->*metodo)(); }); };
    };
    connect(BtnEscNuevo, &QToolButton::clicked, this, seguro(&TFrameEscenarios::BtnEscNuevoClick));
    connect(BtnGrupos, &QPushButton::clicked, this, seguro(&TFrameEscenarios::BtnGruposClick));
    connect(BtnImportarArchivoDravok, &QPushButton::clicked, this,
            seguro(&TFrameEscenarios::BtnImportarArchivoDravokClick));
    connect(ComboEscenario, &QComboBox::activated, this, seguro(&TFrameEscenarios::MostrarEscenario));
    connect(ListBoxOperaciones, &QListWidget::itemClicked, this, seguro(&TFrameEscenarios::MostrarOperacion));
}

// Yields an empty string when no scenario is current, so callers check the index or
// ExisteEscenario before they rely on the name.
std::string TFrameEscenarios::Escenario() const { return ComboEscenario->currentText().toStdString(); }

void TFrameEscenarios::Inicializar() {
    Refrescar();
    FrameCrearOperacionEscenario->Inicializar();
}

void TFrameEscenarios::Refrescar() {
    gui_.LlenarComboEscenarios(*ComboEscenario);
    // Sorting comes before the selection because it moves entries: with "B" and "A" loaded in that
    // order, index 0 is "A" only after the sort.
    ComboEscenario->model()->sort(0);
    ComboEscenario->setCurrentIndex(ComboEscenario->count() > 0 ? 0 : -1);
    MostrarEscenario();
    // MostrarEscenario returns early when there are no scenarios, so this call is what empties the
    // operation list and the two labels in that case.
    LlenarOperaciones();
}

void TFrameEscenarios::MostrarEscenario() {
    if (ComboEscenario->currentIndex() < 0) return;
    ComboEscenario->setToolTip(ComboEscenario->currentText());
    LabelDescripcionActual->setText(QString::fromStdString(gui_.GetDescripcionEscenario(Escenario())));
    LlenarOperaciones();
}

// Clearing first also leaves no current row. A name that matches no scenario therefore ends with
// an empty list, and MostrarOperacion then blanks the labels.
void TFrameEscenarios::LlenarOperaciones() {
    ListBoxOperaciones->clear();
    if (gui_.ExisteEscenario(Escenario()))
        TUtilidadesInterfaz::AgregarALista(*ListBoxOperaciones, gui_.GetOperacionesEscenario(Escenario()));
    MostrarOperacion();
}

void TFrameEscenarios::MostrarOperacion() {
    const QListWidgetItem* operacion = ListBoxOperaciones->currentItem();
    if (!operacion || !gui_.ExisteEscenario(Escenario())) {
        LabelGrupoActual->clear();
        LabelAccionActual->clear();
        return;
    }
    // The text of the entry is itself the key for looking up the operation, so entries must show
    // exactly what GetOperacionesEscenario returned.
    const std::string clave = operacion->text().toStdString();
    LabelGrupoActual->setText(QString::fromStdString(gui_.GetGrupoOperacion(Escenario(), clave)));
    LabelAccionActual->setText(QString::fromStdString(gui_.GetAccionOperacion(Escenario(), clave)));
}

void TFrameEscenarios::BtnEscNuevoClick() {
    const std::string nombre = txtNomEscenario->text().toStdString();
    const std::string descripcion = txtDescripcionEscenario->text().toStdString();
    // Both checks throw before AddEscenario is reached, so an incomplete form creates nothing.
    if (nombre.empty()) throw NalvoError("Debe escribir un nombre de escenario");
    if (descripcion.empty()) throw NalvoError("Debe escribir una descripción para el escenario");
    gui_.AddEscenario(nombre, descripcion);
    Refrescar();
}

// Does nothing when no existing scenario is current. The checks are read from the embedded frame
// at the moment of the click.
void TFrameEscenarios::AgregarOperaciones() {
    if (!gui_.ExisteEscenario(Escenario())) return;
    // Takes actions before groups, the reverse of AplicarAccionesSobreGrupos. Both are vectors of
    // strings, so a swap would compile unnoticed.
    gui_.AddOperacionesEscenario(Escenario(), FrameCrearOperacionEscenario->AccionesMarcadas(),
                                 FrameCrearOperacionEscenario->GruposMarcados());
    Refrescar();
}

void TFrameEscenarios::BtnGruposClick() {
    TFormGruposAccionesOperaciones ventana(servicios_, this);
    servicios_.ventanas.MostrarModal(ventana);
    // Groups and actions may have changed in the window, so the embedded lists are loaded again,
    // which also clears their check marks. The scenario list is not reloaded here.
    FrameCrearOperacionEscenario->Inicializar();
}

// Imports the chosen file and then refreshes whatever the outcome. A cancelled dialog gives no
// file, so nothing is loaded and no error is raised.
void TFrameEscenarios::BtnImportarArchivoDravokClick() {
    TPeticionArchivo peticion;
    peticion.filtro = "Archivos de DRAVOK| *.cal";
    const auto archivo = servicios_.dialogos.AbrirArchivo(peticion);
    std::string error;
    if (archivo) {
        try {
            gui_.LoadFileCal(archivo->ruta);
        } catch (const std::exception& e) {
            // The failure is kept as text instead of being thrown here, because throwing at this
            // point would skip the two refreshes below. They bring the screen in line with
            // whatever data is present after the failed load.
            error = std::string("No se puede importar el archivo .cal.\n") + e.what();
        }
    }
    Refrescar();
    FrameCrearOperacionEscenario->Inicializar();
    // Thrown last, with the screen already up to date, and passed on through the button's
    // EjecutarSeguro wrapper.
    if (!error.empty()) throw NalvoError(error);
}
