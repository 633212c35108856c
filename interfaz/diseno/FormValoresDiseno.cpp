/*
 * Builds the frame shared by the design value forms: a group for the method's fields over a row
 * with the back and design buttons. Derived constructors fill the group through Contenido and
 * AgregarEdit, and may add a bar with AgregarBarra. The design button calls the derived class's
 * BitBtnDisenarClick.
 */
#include "interfaz/diseno/FormValoresDiseno.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/FormDisenoParaGeneral.h"
#include "interfaz/diseno/ConexionSegura.h"
#include "interfaz/diseno/FilaBotones.h"

TFormValoresDiseno::TFormValoresDiseno(TAsistenteDiseno& Asistente, const std::string& Titulo,
                                       const std::string& Disenar, QWidget* Duenio)
    : QDialog(Duenio), asistente_(Asistente), contenido_(new QVBoxLayout) {
    setWindowTitle(QString::fromStdString(Titulo));
    auto* grupo = new QGroupBox("Otros Parámetros", this);
    // The layout was created without a parent; from here the group owns it, and widgets added to
    // it later become the group's children.
    grupo->setLayout(contenido_);
    auto* anterior = CrearBoton("Anterior", "BitBtnAnterior", this);
    auto* disenar = CrearBoton(QString::fromStdString(Disenar), "BitBtnDisenar", this);
    auto* botones = FilaBotones({anterior, disenar});
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(grupo);
    capa->addLayout(botones);
    IServicioMensajes& mensajes = asistente_.Servicios().mensajes;
    ConectarSeguro(anterior, &QPushButton::clicked, this, mensajes, &TFormValoresDiseno::BitBtnAnteriorClick);
    // The pointer names a pure virtual method, but the call is dispatched at click time, so the
    // derived override runs.
    ConectarSeguro(disenar, &QPushButton::clicked, this, mensajes, &TFormValoresDiseno::BitBtnDisenarClick);
}

void TFormValoresDiseno::BitBtnAnteriorClick() {
    close();
    asistente_.Servicios().ventanas.Mostrar(asistente_.FormParaGeneral());
}

TControlGUI& TFormValoresDiseno::Gui() { return TControlGUI::GetInstance(); }

QLineEdit* TFormValoresDiseno::AgregarEdit(QFormLayout& Campos, const char* Etiqueta, const char* Nombre) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Nombre);
    Campos.addRow(Etiqueta, edit);
    return edit;
}

QProgressBar* TFormValoresDiseno::AgregarBarra(const char* Nombre) {
    auto* barra = new QProgressBar(this);
    barra->setObjectName(Nombre);
    barra->setValue(0);
    // This is the dialog's outer layout, not Contenido, so the bar lands below the buttons. It
    // exists by then because the base constructor has finished.
    layout()->addWidget(barra);
    return barra;
}
