/*
 * Edits one setting held by TControlVersion: Inicializar copies it into the field, and the accept
 * button parses the field and stores it. The button is connected through ConectarSeguro, so an
 * exception from the handler becomes a message instead of leaving the event loop.
 */
#include "interfaz/diseno/FormCoeficienteHW.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/diseno/ConexionSegura.h"
#include "logica/control/ControlVersion.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

TFormCoeficienteHW::TFormCoeficienteHW(IServicioMensajes& Mensajes, QWidget* Duenio)
    : QDialog(Duenio), mensajes_(Mensajes), EditCoeficiente(new QLineEdit(this)) {
    setObjectName("FormCoeficienteHW");
    setWindowTitle("Hazen-Williams");
    EditCoeficiente->setObjectName("EditCoeficiente");
    auto* grupo = new QGroupBox("Ecuación Hazen-Williams", this);
    (new QFormLayout(grupo))->addRow("Coeficiente HW:", EditCoeficiente);
    auto* aceptar = new QPushButton("Aceptar", this);
    aceptar->setObjectName("BitBtnOk");
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(grupo);
    capa->addWidget(aceptar, 0, Qt::AlignRight);
    ConectarSeguro(aceptar, &QPushButton::clicked, this, mensajes_, &TFormCoeficienteHW::BitBtnOkClick);
}

// Must run before the dialog is shown, since the constructor leaves the field empty. The text
// comes from whatever the getter returns at that moment.
void TFormCoeficienteHW::Inicializar() {
    EditCoeficiente->setText(QString::fromStdString(FormatearReal(TControlVersion::GetInstance().GetCoeficienteHWPorDefecto())));
}

void TFormCoeficienteHW::BitBtnOkClick() {
    int32_t coeficiente = 0;
    // Parsing into a local comes first, so a refusal skips both the setter and accept.
    if (!IntentarLeerEntero(EditCoeficiente->text().toStdString(), coeficiente))
        throw NalvoError("El coeficiente debe ser entero.");
    TControlVersion::GetInstance().SetCoeficienteHWPorDefecto(coeficiente);
    accept();
}
