/*
 * Edits a valve that follows a named curve: position, elevation, curve, opening and length. Number
 * fields come from the base class, while the curve is chosen from a combo built here; Actualizar
 * sends both with the stored pipe data.
 */
#include "interfaz/dialogos/DialogoVRC.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/UtilidadesInterfaz.h"

TDialogoVRC::TDialogoVRC(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID)
    : TDialogoElemento(Mensajes, Duenio, ID, "VRC", "Datos VRC # " + ID, "Error al editar la válvula: "),
      CmbCurva(new QComboBox) {
    auto* rejilla = new QGridLayout;
    // EditLongitud is created last in this constructor. The function looks it up through this when
    // called, so it must not run before then.
    EditPosicion = &AgregarCampo(*rejilla, "Posición", "POS_VALVULA", TReglaCampo::Posicion, {},
                                 [this] { return Numero(*EditLongitud); });
    EditZ = &AgregarCampo(*rejilla, "Z", "Z_VALVULA", TReglaCampo::NoNegativo);
    CmbCurva->setObjectName("CmbCurva");
    gui_.LlenarComboBox(*CmbCurva, *gui_.GetListaCurvas());
    TUtilidadesInterfaz::SeleccionarEnCombo(*CmbCurva, gui_.GetCurvaValvulaVRC(ID));
    // The combo is placed by hand, but on the next free row: position is on 1, elevation on 2, the
    // curve on 3, and AgregarCampo continues with 4.
    const int fila = rejilla->rowCount();
    rejilla->addWidget(new QLabel("Id_Curva"), fila, 0);
    rejilla->addWidget(CmbCurva, fila, 1);
    // The explicit "%" replaces the controller's unit lookup. The variable's name, with its space
    // and sign, is also the edit's object name.
    EditApertura = &AgregarCampo(*rejilla, "% Apertura", "% APERTURA", TReglaCampo::Porcentaje, "%");
    EditLongitud = &AgregarCampo(*rejilla, "Longitud", "LONGITUD", TReglaCampo::NoNegativo);
    Cuerpo().addLayout(rejilla);
}

void TDialogoVRC::Actualizar() {
    const std::string& id = GetID();
    gui_.UpdateValvulaVRCCompleta(id, CmbCurva->currentText().toStdString(), gui_.GetNodoInicial(id),
                                  gui_.GetNodoFinal(id), false, Leido("DIAMETRO"), Numero(*EditLongitud),
                                  Leido("RUGOSIDAD"), Leido("COEF_MENORES"), Numero(*EditPosicion), Numero(*EditZ),
                                  Numero(*EditApertura), gui_.GetEstadoTubo(id));
}
