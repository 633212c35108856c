/*
 * Adds a surface combo to the shared option form. The chosen name goes to TControlGUI, while the
 * flags only tell the quadratic surface from the rest.
 */
#include "interfaz/diseno/FormDisenoSOGH.h"

#include <QComboBox>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/GrupoRadio.h"

namespace {
// Shared by the list, the reset and the comparison, so the three always match.
constexpr const char* kCuadratica = "Cuadrática";
}

TFormDisenoSOGH::TFormDisenoSOGH(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : TFormOpcionesDiseno(Asistente, kClaveSOGH, {"SOGH", "Aceptar", "Cancelar"}, Duenio) {
    setObjectName("FormDisenoSOGH");
    CbTipoSuperficie = AgregarGrupoCombo("Asignación de Alturas Piezométricas", "Tipo de Superficie",
                                         "CbTipoSuperficie",
                                         {"Catenaria", kCuadratica, "Elíptica", "Gaussiana", "Lineal", "Recíproca"}, 0);
}

// Discards the previous choice, and also replaces the "Catenaria" selected at construction.
void TFormDisenoSOGH::Inicializar() { CbTipoSuperficie->setCurrentText(kCuadratica); }

void TFormDisenoSOGH::GetOpciones(TOpcionesDiseno& Opciones) {
    const std::string superficie = CbTipoSuperficie->currentText().toStdString();
    Gui().SetEcuacion2D(superficie);
    // "Lineal", for example, gives false here, and only SetEcuacion2D receives its name.
    Opciones[0] = superficie == kCuadratica;
    Opciones[1] = GetHazenWilliams();
    Opciones[2] = false;
    Opciones[3] = false;
}
