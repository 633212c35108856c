/*
 * Builds the frame that the method forms share and gives them helpers for their own groups. A
 * derived constructor runs after this one and fills contenido_, which already sits above the
 * equation choice. The forward button closes the form and hands its key to the assistant; the
 * choices are collected later through GetOpciones.
 */
#include "interfaz/diseno/FormOpcionesDiseno.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/GrupoRadio.h"
#include "interfaz/diseno/FilaBotones.h"

TFormOpcionesDiseno::TFormOpcionesDiseno(TAsistenteDiseno& Asistente, std::string Clave, const TTextos& Textos,
                                         QWidget* Duenio)
    : QDialog(Duenio), asistente_(Asistente), clave_(std::move(Clave)), contenido_(new QVBoxLayout) {
    setWindowTitle(QString::fromStdString(Textos.titulo));
    RgEcuacionHidraulica = new TGrupoRadio("RgEcuacionHidraulica", "Ecuación Hidráulica",
                                           {"Darcy-Weisbach", "Hazen-Williams"}, 0, this);
    auto* cancelar = CrearBoton(QString::fromStdString(Textos.cancelar), "BtnCancelar", this);
    auto* siguiente = CrearBoton(QString::fromStdString(Textos.siguiente), "BtnSiguiente", this);
    auto* botones = FilaBotones({cancelar, siguiente});
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(contenido_);
    capa->addWidget(RgEcuacionHidraulica);
    capa->addLayout(botones);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(siguiente, &QPushButton::clicked, this, &TFormOpcionesDiseno::Siguiente);
}

bool TFormOpcionesDiseno::GetHazenWilliams() const { return RgEcuacionHidraulica->Texto() == "Hazen-Williams"; }

void TFormOpcionesDiseno::Siguiente() {
    // accept() hides the form without destroying it, so its controls can still be read when the
    // general parameters form asks for the options.
    accept();
    asistente_.IrAParametrosGenerales(clave_);
}

TControlGUI& TFormOpcionesDiseno::Gui() const { return TControlGUI::GetInstance(); }

// Elegido counts from 0, and the returned combo belongs to its group, so callers keep the pointer
// without deleting it.
QComboBox* TFormOpcionesDiseno::AgregarGrupoCombo(const std::string& Titulo, const std::string& Etiqueta,
                                                  const std::string& Nombre, const std::vector<std::string>& Items,
                                                  int Elegido) {
    auto* grupo = new QGroupBox(QString::fromStdString(Titulo), this);
    auto* combo = new QComboBox(grupo);
    combo->setObjectName(QString::fromStdString(Nombre));
    for (const std::string& item : Items) combo->addItem(QString::fromStdString(item));
    combo->setCurrentIndex(Elegido);
    auto* capa = new QHBoxLayout(grupo);
    capa->addWidget(new QLabel(QString::fromStdString(Etiqueta), grupo));
    capa->addWidget(combo);
    contenido_->addWidget(grupo);
    return combo;
}

QComboBox* TFormOpcionesDiseno::AgregarGrupoCriterio(const std::string& Titulo) {
    // The default criterion counts from 1 and the combo from 0: criterion 3 would be index 2.
    return AgregarGrupoCombo(Titulo, "Criterio de Ordenamiento", "CbBoxPotenciaU", CriteriosOrdenamiento(),
                             kCriterioPredeterminado - 1);
}

// Only creates the group; the derived form has to add it to Contenido() to place it in the layout.
TGrupoRadio* TFormOpcionesDiseno::CrearRgVectorInicial(int Elegido) {
    return new TGrupoRadio("RgVectorInicial", "Vector Inicial", {"Configuración Actual", "Configuración Aleatoria"},
                           Elegido, this);
}

// Reverses the shift made in AgregarGrupoCriterio. A combo with nothing selected has index -1 and
// gives 0.
int TFormOpcionesDiseno::CriterioElegido(const QComboBox& Combo) { return Combo.currentIndex() + 1; }
