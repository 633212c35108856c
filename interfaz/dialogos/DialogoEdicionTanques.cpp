/*
 * Edits a tank's three levels and its base flow. The base class fills the fields and calls
 * Actualizar on "Aceptar", which joins the four typed numbers with the tank's other data read back
 * at that moment.
 */
#include "interfaz/dialogos/DialogoEdicionTanques.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"

TDialogoEdicionTanques::TDialogoEdicionTanques(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID)
    : TDialogoElemento(Mensajes, Duenio, ID, "TANQUE", "Niveles Tanque # " + ID, "Error al editar el tanque: ") {
    auto* grupo = new QGroupBox("Edición Niveles Tanque");
    auto* rejilla = new QGridLayout(grupo);
    // The fields stay as members because Actualizar reads their text later; the grid's widgets
    // belong to the group box.
    EditNivelInicial = &AgregarCampo(*rejilla, "Nivel Inicial", "NIVEL_INI", TReglaCampo::NoNegativo);
    EditNivelMaximo = &AgregarCampo(*rejilla, "Nivel Máximo", "NIVEL_MAX", TReglaCampo::NoNegativo);
    EditNivelMinimo = &AgregarCampo(*rejilla, "Nivel Mínimo", "NIVEL_MIN", TReglaCampo::NoNegativo);
    EditCaudalBase = &AgregarCampo(*rejilla, "Caudal Base", "CAUDAL_BASE", TReglaCampo::NoNegativo);
    for (QLineEdit* edit : {EditNivelInicial, EditNivelMaximo, EditNivelMinimo, EditCaudalBase})
        edit->setToolTip("Cantidad");
    Cuerpo().addWidget(grupo);
}

void TDialogoEdicionTanques::Actualizar() {
    // The update takes maximum, minimum, initial, while the screen shows initial, maximum,
    // minimum: keep this order when editing either.
    gui_.UpdateTanque(GetID(), gui_.GetTipoTanque(GetID()), Leido("X"), Leido("Y"), Leido("Z"), Leido("CONCENTRACION"),
                      Numero(*EditNivelMaximo), Numero(*EditNivelMinimo), Numero(*EditNivelInicial),
                      Numero(*EditCaudalBase), gui_.GetPatronTanque(GetID()));
}
