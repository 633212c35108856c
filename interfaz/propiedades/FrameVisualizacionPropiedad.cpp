/*
 * Holds one family's display choices purely in widgets, with no link to the controller. The owner
 * fills it through Configurar, then picks the current entries with SetVariable and SetUnidad, and
 * later reads the choices back through the getters. When the user picks a variable,
 * variableElegida tells the owner to supply the matching units, since this frame does not know
 * which units belong to which variable.
 */
#include "interfaz/propiedades/FrameVisualizacionPropiedad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "interfaz/controles/UtilidadesInterfaz.h"

TFrameVisualizacionPropiedad::TFrameVisualizacionPropiedad(QWidget* padre)
    : QGroupBox("Elemento", padre),
      ComboBoxVariables(new QComboBox(this)),
      ComboBoxUnidades(new QComboBox(this)),
      CheckBoxEtiqueta(new QCheckBox("Etiqueta", this)),
      CheckBoxColores(new QCheckBox("Colores", this)),
      CheckBoxEscala(new QCheckBox("Escala", this)),
      RadioButtonId(new QRadioButton("Id", this)),
      RadioButtonValor(new QRadioButton("Valor", this)) {
    ComboBoxVariables->setObjectName("ComboBoxVariables");
    ComboBoxUnidades->setObjectName("ComboBoxUnidades");
    CheckBoxEtiqueta->setObjectName("CheckBoxEtiqueta");
    CheckBoxColores->setObjectName("CheckBoxColores");
    CheckBoxEscala->setObjectName("CheckBoxEscala");
    RadioButtonId->setObjectName("RadioButtonId");
    RadioButtonValor->setObjectName("RadioButtonValor");
    // Radio buttons with the same parent exclude each other, so checking one is enough to clear
    // the other; Configurar relies on this too.
    RadioButtonValor->setChecked(true);
    ComboBoxVariables->setMinimumWidth(160);
    // The unit list can be empty, and this minimum keeps the box from shrinking with it.
    ComboBoxUnidades->setMinimumWidth(90);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(new QLabel("Ver", this), 0, 0);
    // Spans columns 1 and 2, so the variable box lies over the first two check boxes and the unit
    // box over the third.
    rejilla->addWidget(ComboBoxVariables, 0, 1, 1, 2);
    rejilla->addWidget(ComboBoxUnidades, 0, 3);
    rejilla->addWidget(CheckBoxEtiqueta, 1, 1);
    rejilla->addWidget(CheckBoxColores, 1, 2);
    rejilla->addWidget(CheckBoxEscala, 1, 3);
    rejilla->addWidget(RadioButtonId, 2, 1);
    rejilla->addWidget(RadioButtonValor, 2, 2);

    // activated fires only on a choice by the user, not when code changes the index. Filling the
    // lists or calling SetVariable therefore does not emit variableElegida and cannot set off a
    // reload of the units.
    connect(ComboBoxVariables, &QComboBox::activated, this, &TFrameVisualizacionPropiedad::variableElegida);
}

// Replaces both lists and sets every switch, but does not receive the current variable or unit.
// The caller selects them afterwards, because a selection made earlier would be lost when the
// lists are refilled.
void TFrameVisualizacionPropiedad::Configurar(TListaGenerica& Variables, TListaGenerica& Unidades, bool MostrarId,
                                              bool Escala, bool Colores, bool Etiqueta) {
    CargarVariables(Variables);
    CargarUnidades(Unidades);
    CheckBoxEscala->setChecked(Escala);
    CheckBoxColores->setChecked(Colores);
    CheckBoxEtiqueta->setChecked(Etiqueta);
    (MostrarId ? RadioButtonId : RadioButtonValor)->setChecked(true);
}

void TFrameVisualizacionPropiedad::CargarVariables(TListaGenerica& Lista) {
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxVariables, Lista);
}

void TFrameVisualizacionPropiedad::CargarUnidades(TListaGenerica& Lista) {
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxUnidades, Lista);
}

void TFrameVisualizacionPropiedad::SetVariable(const std::string& Texto) {
    TUtilidadesInterfaz::SeleccionarEnCombo(*ComboBoxVariables, Texto);
}

void TFrameVisualizacionPropiedad::SetUnidad(const std::string& Texto) {
    TUtilidadesInterfaz::SeleccionarEnCombo(*ComboBoxUnidades, Texto);
}

std::string TFrameVisualizacionPropiedad::GetVariable() const { return ComboBoxVariables->currentText().toStdString(); }
// With no units loaded the box has no current entry and this gives an empty string.
std::string TFrameVisualizacionPropiedad::GetUnidad() const { return ComboBoxUnidades->currentText().toStdString(); }
bool TFrameVisualizacionPropiedad::GetEtiqueta() const { return CheckBoxEtiqueta->isChecked(); }
bool TFrameVisualizacionPropiedad::GetColores() const { return CheckBoxColores->isChecked(); }
bool TFrameVisualizacionPropiedad::GetEscala() const { return CheckBoxEscala->isChecked(); }
bool TFrameVisualizacionPropiedad::GetMostrarId() const { return RadioButtonId->isChecked(); }
