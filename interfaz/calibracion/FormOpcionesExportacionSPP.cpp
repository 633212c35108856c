#include "interfaz/calibracion/FormOpcionesExportacionSPP.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFrameOpcionesExportacionSPP::TFrameOpcionesExportacionSPP(QWidget* padre)
    : QFrame(padre),
      CheckBoxMantenerSeriesElementoJuntas(new QCheckBox("Mantener todas las series de un elemento juntas", this)),
      RadioGroupCreacionRegistros(new QGroupBox("Serie de horas a elegir", this)),
      RadioButtonInterpolar(new QRadioButton("Mantener horas de la serie medida (interpolar)", RadioGroupCreacionRegistros)),
      RadioButtonHorasComunes(new QRadioButton("Tomar horas comunes de las series", RadioGroupCreacionRegistros)) {
    setObjectName("FrameOpcionesExportacionSPP");
    CheckBoxMantenerSeriesElementoJuntas->setObjectName("CheckBoxMantenerSeriesElementoJuntas");
    RadioGroupCreacionRegistros->setObjectName("RadioGroupCreacionRegistros");
    RadioButtonInterpolar->setObjectName("RadioButtonInterpolar");
    RadioButtonHorasComunes->setObjectName("RadioButtonHorasComunes");
    auto* horas = new QVBoxLayout(RadioGroupCreacionRegistros);
    horas->addWidget(RadioButtonInterpolar);
    horas->addWidget(RadioButtonHorasComunes);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(CheckBoxMantenerSeriesElementoJuntas);
    disposicion->addWidget(RadioGroupCreacionRegistros);
    RadioButtonHorasComunes->setChecked(true);
    CheckBoxMantenerSeriesElementoJuntasClick();
    connect(CheckBoxMantenerSeriesElementoJuntas, &QCheckBox::clicked, this,
            &TFrameOpcionesExportacionSPP::CheckBoxMantenerSeriesElementoJuntasClick);
}

bool TFrameOpcionesExportacionSPP::GetMantenerJuntas() const { return CheckBoxMantenerSeriesElementoJuntas->isChecked(); }

bool TFrameOpcionesExportacionSPP::GetHorasComunes() const { return RadioButtonHorasComunes->isChecked(); }

void TFrameOpcionesExportacionSPP::CheckBoxMantenerSeriesElementoJuntasClick() {
    RadioGroupCreacionRegistros->setVisible(CheckBoxMantenerSeriesElementoJuntas->isChecked());
}

TFormOpcionesExportacionSPP::TFormOpcionesExportacionSPP(QWidget* duenio)
    : QDialog(duenio),
      FrameOpcionesExportacionSPP(new TFrameOpcionesExportacionSPP(this)),
      BtnAceptar(new QPushButton("Aceptar", this)),
      BtnCancelar(new QPushButton("Cancelar", this)) {
    setObjectName("FormOpcionesExportacionSPP");
    setWindowTitle("FormOpcionesExportacionSPP");
    BtnAceptar->setObjectName("BtnAceptar");
    BtnCancelar->setObjectName("BtnCancelar");
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(FrameOpcionesExportacionSPP);
    disposicion->addLayout(botones);
    connect(BtnAceptar, &QPushButton::clicked, this, [this] {
        respuesta_ = true;
        accept();
    });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        respuesta_ = false;
        reject();
    });
}
