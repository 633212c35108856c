/*
 * Adds two radio groups to the shared option form and feeds their state to the harmony search. The
 * search object is changed as soon as GetOpciones runs, and the flags go back to the caller.
 * Leaving the general parameters form later does not undo those settings.
 */
#include "interfaz/diseno/FormDisenoBArmonia.h"

#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/GrupoRadio.h"
#include "logica/diseno/HarmonySearch.h"

TFormDisenoBArmonia::TFormDisenoBArmonia(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : TFormOpcionesDiseno(Asistente, kClaveArmonia, {"Búsqueda de Armonía", "Aceptar", "Cancelar"}, Duenio),
      RgVectorInicial(CrearRgVectorInicial(0)),
      RgEnjambeParticulas(new TGrupoRadio("RgEnjambeParticulas", "Aplicar Enjambre de Partículas", {"Si", "No"}, 1,
                                          this)) {
    setObjectName("FormDisenoBArmonia");
    Contenido().addWidget(RgVectorInicial);
    Contenido().addWidget(RgEnjambeParticulas);
}

void TFormDisenoBArmonia::GetOpciones(TOpcionesDiseno& Opciones) {
    THarmonySearch& busqueda = Gui().GetHarmonySearch();
    busqueda.SetMemoriaInicialAleatoria(RgVectorInicial->Texto() == "Configuración Aleatoria");
    busqueda.SetEnjambreParticulas(RgEnjambeParticulas->Texto() == "Si");
    Opciones[0] = RgEnjambeParticulas->Texto() == "Si";
    Opciones[1] = GetHazenWilliams();
    // Cleared explicitly because the caller reuses its record, which may still hold flags from
    // another method.
    Opciones[2] = false;
    Opciones[3] = false;
}
