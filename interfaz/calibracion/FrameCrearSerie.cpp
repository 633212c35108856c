/*
 * Gathers a description, an element, a variable, a unit and a file, and imports the file as a
 * measured series through TControlGUI. The combos form a chain: the kind decides the elements and
 * variables, and the variable decides the units, so a change refills what lies below it.
 * CrearSerie reads the controls at the moment of the click, with no copy of the choices kept
 * elsewhere. The slots run through Atender, while Inicializar and CrearSerie called directly let
 * exceptions reach the caller.
 */
#include "interfaz/calibracion/FrameCrearSerie.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/controles/FormConfirmar.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/red/ListaIDs.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// The scenario of measured series.
constexpr char EscenarioMedida[] = "Medida";

}  // namespace

TFrameCrearSerie::TFrameCrearSerie(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      EditDescripcion(Nombrado(new QLineEdit(this), "EditDescripcion")),
      ComboBoxTipoElemento(Nombrado(new QComboBox(this), "ComboBoxTipoElemento")),
      ComboBoxIdElemento(Nombrado(new QComboBox(this), "ComboBoxIdElemento")),
      ComboBoxVariable(Nombrado(new QComboBox(this), "ComboBoxVariable")),
      ComboBoxUnidad(Nombrado(new QComboBox(this), "ComboBoxUnidad")),
      EditNombreArchivo(Nombrado(new QLineEdit(this), "EditNombreArchivo")),
      BtnExaminarArchivo(Nombrado(new QToolButton(this), "BtnExaminarArchivo")),
      BtnCrear(Nombrado(new QPushButton("Aceptar", this), "BtnCrear")),
      BtnCancelar(Nombrado(new QPushButton("Cancelar", this), "BtnCancelar")) {
    setObjectName("FrameCrearSerie");
    BtnExaminarArchivo->setText("...");
    EditNombreArchivo->setMinimumWidth(240);
    // The array order is the order on screen: these five controls take rows 0 to 4, the file takes
    // row 5 and the buttons row 6, across both columns.
    const std::pair<const char*, QWidget*> filas[] = {
        {"Descripción", EditDescripcion},       {"Tipo de elemento", ComboBoxTipoElemento},
        {"Id del elemento asociado", ComboBoxIdElemento}, {"Variable", ComboBoxVariable},
        {"Unidad", ComboBoxUnidad},
    };
    auto* disposicion = new QGridLayout(this);
    int fila = 0;
    for (const auto& [etiqueta, control] : filas) {
        disposicion->addWidget(new QLabel(etiqueta, this), fila, 0);
        disposicion->addWidget(control, fila++, 1);
    }
    auto* archivo = new QHBoxLayout;
    archivo->addWidget(EditNombreArchivo);
    archivo->addWidget(BtnExaminarArchivo);
    disposicion->addWidget(new QLabel("Archivo con los valores", this), fila, 0);
    disposicion->addLayout(archivo, fila++, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnCrear);
    botones->addWidget(BtnCancelar);
    disposicion->addLayout(botones, fila, 0, 1, 2);
    // activated fires on a choice by the user and not when code refills a combo, so the Llenar
    // methods do not set off these slots. BtnCancelar has no connection here; the owner reaches it
    // through Cancelar().
    connect(ComboBoxTipoElemento, &QComboBox::activated, this, &TFrameCrearSerie::ComboBoxTipoElementoChange);
    connect(ComboBoxVariable, &QComboBox::activated, this, &TFrameCrearSerie::ComboBoxVariableChange);
    connect(BtnExaminarArchivo, &QToolButton::clicked, this, &TFrameCrearSerie::BtnExaminarArchivoClick);
    connect(BtnCrear, &QPushButton::clicked, this, &TFrameCrearSerie::BtnCrearClick);
}

std::string TFrameCrearSerie::Texto(const QComboBox& combo) const { return combo.currentText().toStdString(); }

// The kinds go in first because LlenarElementos asks for the elements of whichever kind the combo
// then shows.
void TFrameCrearSerie::Inicializar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    const TListaIDs tipos = gui.GetTiposElemento();
    gui.LlenarComboBox(*ComboBoxTipoElemento, *tipos);
    LlenarElementos();
}

// Elements and variables both depend on the kind alone, so their order is free; the units come
// last because they also need the variable just filled in.
void TFrameCrearSerie::LlenarElementos() {
    TControlGUI& gui = TControlGUI::GetInstance();
    const TListaIDs elementos = gui.GetListaElementosTipo(Texto(*ComboBoxTipoElemento));
    gui.LlenarComboBox(*ComboBoxIdElemento, *elementos);
    gui.LlenarComboBoxStrings(*ComboBoxVariable, gui.GetVariablesSeries(Texto(*ComboBoxTipoElemento)));
    LlenarUnidades();
}

void TFrameCrearSerie::LlenarUnidades() {
    // A kind without series variables has no units to ask for, so the old ones are cleared and do
    // not linger from the previous kind.
    if (ComboBoxVariable->count() == 0) return ComboBoxUnidad->clear();
    TControlGUI::GetInstance().LlenarComboUnidades(*ComboBoxUnidad, Texto(*ComboBoxTipoElemento),
                                                   Texto(*ComboBoxVariable));
}

void TFrameCrearSerie::CrearSerie() {
    const std::string archivo = EditNombreArchivo->text().toStdString();
    // is_regular_file is also false for an empty path and for a folder, so both are refused here,
    // before any question is asked.
    if (!std::filesystem::is_regular_file(archivo)) throw NalvoError("El archivo " + archivo + " no existe");
    TControlGUI& gui = TControlGUI::GetInstance();
    const std::string tipo = Texto(*ComboBoxTipoElemento), id = Texto(*ComboBoxIdElemento);
    const std::string variable = Texto(*ComboBoxVariable);
    // A series counts as existing by scenario, kind, element and variable; a different description
    // or unit does not make it a new one.
    if (gui.ExisteSerieDe(EscenarioMedida, tipo, id, variable)) {
        TFormConfirmar pregunta("Ya existe una serie para " + variable + " del " + tipo + " " + id +
                                    ", ¿desea reemplazarlo?",
                                this);
        servicios_.ventanas.MostrarModal(pregunta);
        // Answering no leaves the existing series untouched and shows no message. Nothing is
        // deleted on yes either: the replacement is left to the import below.
        if (!pregunta.GetRespuesta()) return;
    }
    // The element id goes before the kind here, the reverse of ExisteSerieDe. Both are strings, so
    // a swap would still compile.
    gui.ImportarSerieMedida(archivo, id, tipo, variable, EditDescripcion->text().toStdString(), Texto(*ComboBoxUnidad));
    servicios_.mensajes.Mostrar("La serie ha sido creada");
}

void TFrameCrearSerie::ComboBoxTipoElementoChange() {
    Atender([this] { LlenarElementos(); });
}

void TFrameCrearSerie::ComboBoxVariableChange() {
    Atender([this] { LlenarUnidades(); });
}

void TFrameCrearSerie::BtnExaminarArchivoClick() {
    Atender([this] {
        TPeticionArchivo peticion;
        peticion.filtro = "Archivos de valores de serie| *.val";
        // Cancelling keeps whatever path is in the field, which can also be typed by hand.
        if (const auto elegido = servicios_.dialogos.AbrirArchivo(peticion))
            EditNombreArchivo->setText(QString::fromStdString(elegido->ruta));
    });
}

void TFrameCrearSerie::BtnCrearClick() {
    Atender([this] { CrearSerie(); });
}

// Single point where the slots hand their work to EjecutarSeguro with this frame's message
// service.
void TFrameCrearSerie::Atender(const std::function<void()>& accion) { EjecutarSeguro(servicios_.mensajes, accion); }
