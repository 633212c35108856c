/*
 * Loads a stored curve into the grid and writes the edited rows back under the same ID. Each show
 * refills the curve list and loads the selected curve; choosing another reloads the grid, and
 * saving sends the rows to GuardarCurva. The combo's current text is the only record of which
 * curve is being edited.
 */
#include "interfaz/dialogos/FormEditarCurva.h"

#include <QComboBox>
#include <QPushButton>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/dialogos/Controles.h"
#include "interfaz/dialogos/GridPuntosCurva.h"
#include "interfaz/servicios/ServicioMensajes.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"

namespace {

const std::string kCurvaConstante = "CONSTANTE";

}  // namespace

TFormEditarCurva::TFormEditarCurva(IServicioMensajes& Mensajes, QWidget* Duenio)
    : TFormEditarCurva(Mensajes, Duenio, *NuevoControl<QComboBox>("COMBOXIdCurvas"),
                       *NuevoBoton("BTNGuardarCambios", "Guardar cambios")) {}

TFormEditarCurva::TFormEditarCurva(IServicioMensajes& Mensajes, QWidget* Duenio, QComboBox& Nombre,
                                   QPushButton& Guardar)
    : TFormPuntosCurva(Mensajes, Duenio, "Editar Curva", Nombre, Guardar), COMBOXIdCurvas(&Nombre) {
    connect(&Guardar, &QPushButton::clicked, this, Atendido(mensajes_, *this, &TFormEditarCurva::BTNGuardarCambiosClick));
    connect(COMBOXIdCurvas, &QComboBox::activated, this, Atendido(mensajes_, *this, &TFormEditarCurva::CargarCurva));
}

void TFormEditarCurva::showEvent(QShowEvent* Evento) {
    TFormPuntosCurva::showEvent(Evento);
    Atendido(mensajes_, *this, &TFormEditarCurva::FormShow)();
}

void TFormEditarCurva::FormShow() {
    TitularGridCurva(*SGRPuntos);
    gui_.LlenarComboBox(*COMBOXIdCurvas, *gui_.GetListaCurvas());
    CargarCurva();
}

void TFormEditarCurva::CargarCurva() {
    const std::string id = COMBOXIdCurvas->currentText().toStdString();
    // An empty text means the combo has no curve to offer; stopping here leaves the grid and
    // buttons as they were.
    if (id.empty()) throw NalvoError("No hay curvas disponibles");
    // The reset comes before the fill, so rows of a longer curve loaded earlier cannot remain
    // below a shorter one.
    ReiniciarGridCurva(*SGRPuntos);
    TMatriz puntos;
    gui_.GetTablaCurva(id, puntos);
    gui_.LlenarGridCurva(puntos, *SGRPuntos);
    TitularGridCurva(*SGRPuntos);
    // Set on every load, so the buttons come back when the user moves from "CONSTANTE" to another
    // curve.
    const bool editable = id != kCurvaConstante;
    BTNAgregarFila->setEnabled(editable);
    BTNRemoverFila->setEnabled(editable);
}

void TFormEditarCurva::BTNGuardarCambiosClick() {
    const std::string id = COMBOXIdCurvas->currentText().toStdString();
    GuardarCurva(gui_, id, FilasGridCurva(*SGRPuntos));
    mensajes_.Mostrar("La curva " + id + " ha sido actualizada");
}
