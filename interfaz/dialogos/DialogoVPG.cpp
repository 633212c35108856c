/*
 * Edits a valve's length, position, elevation and three coefficients. The base class loads and
 * checks the fields, and Actualizar sends them in one call together with the end nodes, state and
 * pipe data read back from the controller.
 */
#include "interfaz/dialogos/DialogoVPG.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"

TDialogoVPG::TDialogoVPG(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID)
    : TDialogoElemento(Mensajes, Duenio, ID, "VPG", "Datos VPG # " + ID, "Error al editar la válvula: ") {
    auto* rejilla = new QGridLayout;
    EditLongitud = &AgregarCampo(*rejilla, "Longitud", "LONGITUD", TReglaCampo::NoNegativo);
    // The limit is read from the length field when the check runs, so a position is compared with
    // the length now typed, not with the stored one.
    EditPosicion = &AgregarCampo(*rejilla, "Posición", "POS_VALVULA", TReglaCampo::Posicion, {},
                                 [this] { return Numero(*EditLongitud); });
    EditZ = &AgregarCampo(*rejilla, "Z", "Z_VALVULA", TReglaCampo::NoNegativo);
    EditAlpha = &AgregarCampo(*rejilla, "a", "ALPHA", TReglaCampo::Numero);
    EditBeta = &AgregarCampo(*rejilla, "b", "BETA", TReglaCampo::Numero);
    EditGamma = &AgregarCampo(*rejilla, "g", "GAMMA", TReglaCampo::Numero);
    Cuerpo().addLayout(rejilla);
}

void TDialogoVPG::Actualizar() {
    const std::string& id = GetID();
    // The position comes right after the identifier here, far from the other valve numbers.
    gui_.UpdateVPGCompleta(id, Numero(*EditPosicion), gui_.GetNodoInicial(id), gui_.GetNodoFinal(id), false,
                           Leido("DIAMETRO"), Numero(*EditLongitud), Leido("RUGOSIDAD"), Leido("COEF_MENORES"),
                           Numero(*EditZ), Numero(*EditAlpha), Numero(*EditBeta), Numero(*EditGamma),
                           gui_.GetEstadoTubo(id));
}
