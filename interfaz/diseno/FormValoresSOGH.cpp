/*
 * Takes the sag for SOGH and has the results form run the design. Inicializar decides from the
 * first option whether the sag applies, and BitBtnDisenarClick passes it to the control just in
 * that case.
 */
#include "interfaz/diseno/FormValoresSOGH.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/ValoresDiseno.h"

TFormValoresSOGH::TFormValoresSOGH(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : TFormValoresDiseno(Asistente, "SOGH", "Diseñar", Duenio) {
    setObjectName("FormValoresSOGH");
    GbFlecha = new QGroupBox("Flecha", this);
    GbFlecha->setObjectName("GbFlecha");
    auto* campos = new QFormLayout(GbFlecha);
    EditFlecha = AgregarEdit(*campos, "Parámetro K (-0.5 ,0.5): ", "EditFlecha");
    Contenido().addWidget(GbFlecha);
}

void TFormValoresSOGH::Inicializar(const TOpcionesDiseno& Opciones) {
    EditFlecha->setText("0.15");
    // Kept for BitBtnDisenarClick, which no longer has the options at hand.
    aplicaFlecha_ = Opciones[0];
    GbFlecha->setEnabled(aplicaFlecha_);
}

void TFormValoresSOGH::BitBtnDisenarClick() {
    // Read even when the group is disabled; the edit then still holds 0.15, which lies inside the
    // range in its label.
    const double flecha = LeerFlecha(EditFlecha->text().toStdString());
    if (aplicaFlecha_) Gui().SetFlechaEcuacion(flecha);
    close();
    Asistente().MostrarResultados(kClaveSOGH, true);
}
