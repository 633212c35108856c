/*
 * Takes the sag and the rounding power for OPUS and leaves the design itself to the results form.
 * Inicializar sets the defaults and keeps the rounding name; BitBtnDisenarClick parses both
 * numbers, passes them with that name to the control and asks the assistant for the results.
 */
#include "interfaz/diseno/FormValoresOPUS.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/ValoresDiseno.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

TFormValoresOPUS::TFormValoresOPUS(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : TFormValoresDiseno(Asistente, "OPUS", "Diseñar", Duenio) {
    setObjectName("FormValoresOPUS");
    auto* superficie = new QGroupBox("Construcción de la  Superficie Óptima", this);
    auto* camposSuperficie = new QFormLayout(superficie);
    EditFlecha = AgregarEdit(*camposSuperficie, "Valor de la Flecha:", "EditFlecha");
    GbRedondeoPotencial = new QGroupBox("Redondeo Potencial", this);
    GbRedondeoPotencial->setObjectName("GbRedondeoPotencial");
    auto* camposRedondeo = new QFormLayout(GbRedondeoPotencial);
    EditPotencia = AgregarEdit(*camposRedondeo, "Potencia:", "EditPotencia");
    Contenido().addWidget(superficie);
    Contenido().addWidget(GbRedondeoPotencial);
}

void TFormValoresOPUS::Inicializar(const TOpcionesDiseno& Opciones, const std::string& Redondeo) {
    // Written on each call, so values typed on an earlier visit are not kept.
    EditFlecha->setText("0.1848");
    EditPotencia->setText("2.6");
    // Disabling the group does not empty the power: its default of 2.6 is still read and passed on
    // with the other roundings.
    GbRedondeoPotencial->setEnabled(Opciones[2] && Redondeo == "Redondeo Potencial");
    redondeo_ = Redondeo;
}

void TFormValoresOPUS::BitBtnDisenarClick() {
    // A power that is no number speaks as the sag does, before the sag's range.
    double potencia = 0;
    if (!IntentarLeerReal(EditPotencia->text().toStdString(), potencia))
        throw NalvoError("El valor de la flecha debe ser un valor numérico");
    // Both numbers are read before the first setter, so a rejected text leaves the control's
    // settings as they were.
    const double flecha = LeerFlecha(EditFlecha->text().toStdString());
    Gui().SetEcuacion2D("Cuadrática");
    Gui().SetFlechaEcuacion(flecha);
    Gui().SetFlechaOPUS(flecha);
    Gui().SetMetodoAproximacion(redondeo_, potencia);
    close();
    // This has to follow the setters, as the design started for this key works with the values
    // they leave in the control.
    Asistente().MostrarResultados(kClaveOPUS, true);
}
