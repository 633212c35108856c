/*
 * Edits a pipe's end junctions, its length and whether it is open. The constructor loads the
 * current state into two editable combos, a checked length field and a pair of radio buttons. On
 * "Aceptar" Actualizar turns them back into names, a number and a state word, and adds the stored
 * values the dialog does not show.
 */
#include "interfaz/dialogos/DialogoModifTubos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/UtilidadesInterfaz.h"

namespace {

// Fills the list before selecting, so the current junction can be found among the entries. As the
// combo is editable, its text may also be a name that is not in the list.
QComboBox* ComboUniones(TControlGUI& Gui, const char* Nombre, const std::string& Seleccion) {
    auto* combo = new QComboBox;
    combo->setObjectName(Nombre);
    combo->setEditable(true);
    Gui.LlenarComboBox(*combo, *Gui.GetListaUniones());
    TUtilidadesInterfaz::SeleccionarEnCombo(*combo, Seleccion);
    return combo;
}

}  // namespace

// The base class is built before the members, so gui_ can already be used to create the combos.
TDialogoModifTubos::TDialogoModifTubos(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID)
    : TDialogoElemento(Mensajes, Duenio, ID, "TUBO", "Tubo # " + ID, "Error al editar el tubo: "),
      CmbNodo1(ComboUniones(gui_, "CmbNodo1", gui_.GetNodoInicial(ID))),
      CmbNodo2(ComboUniones(gui_, "CmbNodo2", gui_.GetNodoFinal(ID))),
      RadioAbierto(new QRadioButton("Abierto")),
      RadioCerrado(new QRadioButton("Cerrado")) {
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel("Nodo 1"), 0, 0);
    rejilla->addWidget(CmbNodo1, 0, 1);
    rejilla->addWidget(new QLabel("Nodo 2"), 1, 0);
    rejilla->addWidget(CmbNodo2, 1, 1);
    // The combos took rows 0 and 1 by hand, so AgregarCampo puts the length on row 2.
    EditLongitud = &AgregarCampo(*rejilla, "Longitud", "LONGITUD", TReglaCampo::NoNegativo);
    Cuerpo().addLayout(rejilla);
    auto* estado = new QGroupBox("Estado");
    auto* filaEstado = new QHBoxLayout(estado);
    RadioAbierto->setObjectName("RadioAbierto");
    RadioCerrado->setObjectName("RadioCerrado");
    // Sharing the group box as parent makes the two radio buttons exclusive: checking one clears
    // the other.
    filaEstado->addWidget(RadioAbierto);
    filaEstado->addWidget(RadioCerrado);
    // Just the exact word "ABIERTO" checks the first button; any other state checks "Cerrado".
    Cuerpo().addWidget(estado);
    (gui_.GetEstadoTubo(ID) == "ABIERTO" ? RadioAbierto : RadioCerrado)->setChecked(true);
}

void TDialogoModifTubos::Actualizar() {
    gui_.UpDateTubo(GetID(), false, CmbNodo1->currentText().toStdString(), CmbNodo2->currentText().toStdString(),
                    Leido("DIAMETRO"), Numero(*EditLongitud), Leido("RUGOSIDAD"), Leido("COEF_MENORES"), Leido("Kb"),
                    Leido("Kw"), RadioAbierto->isChecked() ? "ABIERTO" : "CERRADO");
}
