/*
 * Turns a kind of element, a variable and a value into an action stored through TControlGUI. A
 * table drives the buttons: the constructor makes one per row and ties it to CrearAccion with that
 * row's keyword. Choosing a kind refills the variables and ends in ActualizarVariable, which
 * decides what is visible and which unit is shown. The combos are empty until Inicializar runs.
 */
#include "interfaz/grupos/FrameCrearAccion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/grupos/ReglasGrupos.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/red/ListaIDs.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// One row of the button table: nombre is the Qt object name, texto the caption, pista the tooltip
// and operacion the keyword passed to CrearAccion.
struct TBotonAccion {
    const char* nombre;
    const char* texto;
    const char* pista;
    const char* operacion;
};

// The action buttons and their keywords; the first six change a value, the last two open and
// close pipes.
const TBotonAccion BotonesAccion[] = {
    {"BitBtnSumar", "Sumar", "Sumar el valor a la variable", "SUMA"},
    {"BitBtnRestar", "Restar", "Restar el valor de la variable", "RESTA"},
    {"BitBtnMultiplicar", "Multiplicar", "Multiplicar el valor por la variable", "MULTIPLICACION"},
    {"BitBtnDividir", "Dividir", "Dividir la variable por el valor", "DIVISION"},
    {"BitBtnSustituir", "Sustituir", "Sustituir el valor por la variable", "SUSTITUCION"},
    {"BitBtnSustituirUnidadLongitud", "Sustituir /L", "Sustituir el valor por unidad de longitud",
     "SUSTITUCION_UNIDAD_LONGITUD"},
    {"BitBtnAbrirTubo", "Abrir tubo", "Abrir un tubo", "ABRIR_TUBO"},
    {"BitBtnCerrarTubo", "Cerrar tubo", "Cerrrar un tubo", "CERRAR_TUBO"},
};
// Both constants are positions in BotonesAccion and therefore in botones_: 5 is "Sustituir /L" and
// 6 the first pipe button. Adding or moving a row means adjusting them.
constexpr int PorLongitud = 5;
constexpr int PrimeroEstado = 6;

}  // namespace

TFrameCrearAccion::TFrameCrearAccion(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      gui_(TControlGUI::GetInstance()),
      ComboBoxTipo(new QComboBox(this)),
      ComboBoxVariable(new QComboBox(this)),
      LabelValor(new QLabel("Valor ", this)),
      EditValor(new QLineEdit(this)),
      LabelUnidad(new QLabel("Unidad", this)),
      LabelUnidadActual(new QLabel("Unidad actual", this)) {
    setObjectName("FrameCrearAccion");
    ComboBoxTipo->setObjectName("ComboBoxTipo");
    ComboBoxVariable->setObjectName("ComboBoxVariable");
    EditValor->setObjectName("EditValor");
    LabelUnidadActual->setObjectName("LabelUnidadActual");
    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel("Realizar una acción sobre un grupo", this), 0, 0, 1, 4);
    datos->addWidget(new QLabel("Tipo", this), 1, 0);
    datos->addWidget(ComboBoxTipo, 1, 1);
    datos->addWidget(new QLabel("Variable", this), 1, 2);
    datos->addWidget(ComboBoxVariable, 1, 3);
    datos->addWidget(LabelValor, 2, 0);
    datos->addWidget(EditValor, 2, 1);
    datos->addWidget(LabelUnidad, 2, 2);
    datos->addWidget(LabelUnidadActual, 2, 3);
    auto* filaBotones = new QGridLayout;
    int n = 0;
    for (const TBotonAccion& b : BotonesAccion) {
        auto* boton = new QPushButton(b.texto, this);
        boton->setObjectName(b.nombre);
        boton->setToolTip(b.pista);
        // Four buttons to a row: n = 5 lands in row 1, column 1.
        filaBotones->addWidget(boton, n / 4, n % 4);
        ++n;
        botones_.push_back(boton);
        connect(boton, &QPushButton::clicked, this, [this, operacion = std::string(b.operacion)] {
            EjecutarSeguro(servicios_.mensajes, [&] { CrearAccion(operacion); });
        });
    }
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(datos);
    disposicion->addLayout(filaBotones);
    disposicion->addStretch();
    // activated reports choices made by the user, not changes made in code. Refilling a combo
    // therefore calls no handler, and the methods below call the next step themselves.
    connect(ComboBoxTipo, &QComboBox::activated, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { ComboBoxTipoChange(); }); });
    connect(ComboBoxVariable, &QComboBox::activated, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { ActualizarVariable(); }); });
}

void TFrameCrearAccion::Inicializar() {
    botones_[PorLongitud]->setText("Sustituir Por \r Unidad de Longitud");
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxTipo, *gui_.GetTiposElemento());
    ComboBoxTipoChange();
}

void TFrameCrearAccion::ComboBoxTipoChange() {
    const std::string tipo = ComboBoxTipo->currentText().toStdString();
    // The variables depend on the kind, so they are refilled before ActualizarVariable reads the
    // current one.
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxVariable, gui_.GetVariablesEditables(tipo));
    ActualizarVariable();
    // Enabling is separate from the visibility set in ActualizarVariable: for a kind other than
    // "TUBO" the button may still be seen, but greyed out.
    botones_[PorLongitud]->setEnabled(tipo == "TUBO");
}

void TFrameCrearAccion::ActualizarVariable() {
    const std::string tipo = ComboBoxTipo->currentText().toStdString();
    const std::string variable = ComboBoxVariable->currentText().toStdString();
    const bool estado = variable == "ESTADO";
    // A button shows when both sides of the comparison agree: with "ESTADO" those are positions 6
    // and 7, with another variable 0 to 5.
    for (int i = 0; i < static_cast<int>(botones_.size()); ++i) botones_[i]->setVisible((i >= PrimeroEstado) == estado);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelValor, EditValor, LabelUnidad, LabelUnidadActual})
        w->setVisible(!estado);
    // "ESTADO" has no unit to show, so the kind's current variable stays as it was.
    if (estado) return;
    // The variable must be set before the unit is read, because the getter receives just the kind
    // and answers for its current variable.
    gui_.SetObjetoCurrentUnidad(tipo, variable);
    LabelUnidadActual->setText(QString::fromStdString(gui_.GetObjetoCurrentUnidad(tipo)));
}

void TFrameCrearAccion::CrearAccion(const std::string& Operacion) {
    // Read before the try block, so an error about the value reaches the user without the "No se
    // pudo crear la acción" prefix added below. The keyword goes along because the field is hidden
    // for the pipe operations and its text may then be irrelevant.
    const double valor = LeerValorAccion(Operacion, EditValor->text().toStdString());
    try {
        gui_.AddAccion(ComboBoxTipo->currentText().toStdString(), ComboBoxVariable->currentText().toStdString(),
                       Operacion, valor);
    } catch (const std::exception& e) {
        throw NalvoError(std::string("No se pudo crear la acción: ") + e.what());
    }
    servicios_.mensajes.Mostrar("Se ha creado la acción");
}
