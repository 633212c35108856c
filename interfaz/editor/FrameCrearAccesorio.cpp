/*
 * Builds the panel that asks where a valve or pump goes and keeps the answer until the owning
 * window reads it. The buttons only set aceptado_; closing the window is left to its owner. The
 * pipe combo sits inside a panel that is hidden while "new pipe" is chosen. Inicializar puts all
 * of this back to its starting state, and RecargarTubos refreshes the pipe list alone.
 */
#include "interfaz/editor/FrameCrearAccesorio.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/UtilidadesInterfaz.h"

TFrameCrearAccesorio::TFrameCrearAccesorio(QWidget* padre)
    : QWidget(padre),
      BtnAceptar(new QPushButton("Aceptar", this)),
      BtnCancelar(new QPushButton("Cancelar", this)),
      RadioButtonTuboNoExiste(new QRadioButton("Crear el accesorio y el tubo")),
      RadioButtonTuboExistente(new QRadioButton("Crear el accesorio en un tubo existente")),
      PanelIdTubo(new QFrame(this)),
      ComboBoxIdTubo(new QComboBox(PanelIdTubo)) {
    setObjectName("FrameCrearAccesorio");
    BtnAceptar->setObjectName("BtnAceptar");
    BtnCancelar->setObjectName("BtnCancelar");
    RadioButtonTuboNoExiste->setObjectName("RadioButtonTuboNoExiste");
    RadioButtonTuboExistente->setObjectName("RadioButtonTuboExistente");
    PanelIdTubo->setObjectName("PanelIdTubo");
    ComboBoxIdTubo->setObjectName("ComboBoxIdTubo");
    ComboBoxIdTubo->setEditable(true);

    // Both radio buttons were made without a parent and get this group box through its layout;
    // sharing a parent makes them exclude each other.
    auto* opciones = new QGroupBox("Escoja una opción", this);
    auto* radios = new QVBoxLayout(opciones);
    radios->addWidget(RadioButtonTuboNoExiste);
    radios->addWidget(RadioButtonTuboExistente);
    auto* panel = new QHBoxLayout(PanelIdTubo);
    panel->addWidget(new QLabel("ID del tubo", PanelIdTubo));
    panel->addWidget(ComboBoxIdTubo, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(opciones);
    todo->addWidget(PanelIdTubo);
    todo->addLayout(botones);

    connect(BtnAceptar, &QPushButton::clicked, this, [this] { aceptado_ = true; });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { aceptado_ = false; });
    connect(RadioButtonTuboNoExiste, &QRadioButton::clicked, this, &TFrameCrearAccesorio::MostrarPanelTubo);
    connect(RadioButtonTuboExistente, &QRadioButton::clicked, this, &TFrameCrearAccesorio::MostrarPanelTubo);
}

// Clears the result of an earlier cancel. The panel is updated by hand because setChecked does not
// emit clicked, the signal that otherwise triggers it.
void TFrameCrearAccesorio::Inicializar() {
    aceptado_ = true;
    RecargarTubos();
    RadioButtonTuboNoExiste->setChecked(true);
    MostrarPanelTubo();
}

void TFrameCrearAccesorio::RecargarTubos() {
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxIdTubo, *TControlGUI::GetInstance().GetListaIDTubosSimples());
}

bool TFrameCrearAccesorio::GetTuboNuevo() const { return RadioButtonTuboNoExiste->isChecked(); }

// The combo is editable, so this can be typed text that matches no pipe in the list.
std::string TFrameCrearAccesorio::GetIdTubo() const { return ComboBoxIdTubo->currentText().toStdString(); }

void TFrameCrearAccesorio::Rotular(const QString& tuboNuevo, const QString& tuboExistente) {
    RadioButtonTuboNoExiste->setText(tuboNuevo);
    RadioButtonTuboExistente->setText(tuboExistente);
}

// The panel also shows while neither option is checked.
void TFrameCrearAccesorio::MostrarPanelTubo() { PanelIdTubo->setVisible(!RadioButtonTuboNoExiste->isChecked()); }
