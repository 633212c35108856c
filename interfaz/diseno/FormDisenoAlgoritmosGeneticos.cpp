/*
 * Adds three radio groups to the shared option form and turns the choices into four flags. Nothing
 * is sent on from here: the flags are read when the general parameters form calls GetOpciones.
 * Captions are the link between groups and flags.
 */
#include "interfaz/diseno/FormDisenoAlgoritmosGeneticos.h"

#include <QVBoxLayout>

#include "interfaz/diseno/GrupoRadio.h"

TFormDisenoAlgoritmosGeneticos::TFormDisenoAlgoritmosGeneticos(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : TFormOpcionesDiseno(Asistente, kClaveGenetico, {"Algoritmos Genéticos", "Aceptar", "Cancelar"}, Duenio),
      RgVectorInicial(CrearRgVectorInicial(1)),
      RgProbabilidades(new TGrupoRadio("RgProbabilidades", "Asignación de Probabilidades",
                                       {"Sin Escalar", "Escalada"}, 1, this)),
      RgRecombinacion(new TGrupoRadio("RgRecombinacion", "Método de Recombinación", {"Estándar", "Hiperplanar"},
                                      0, this)) {
    setObjectName("FormDisenoAlgoritmosGeneticos");
    Contenido().addWidget(RgVectorInicial);
    Contenido().addWidget(RgProbabilidades);
    Contenido().addWidget(RgRecombinacion);
}

void TFormDisenoAlgoritmosGeneticos::GetOpciones(TOpcionesDiseno& Opciones) {
    // With the initial choices the four flags come out as true, false, false, true. A caption
    // changed in only one place would give false without any error.
    Opciones[0] = RgVectorInicial->Texto() == "Configuración Aleatoria";
    Opciones[1] = GetHazenWilliams();
    Opciones[2] = RgProbabilidades->Texto() == "Sin Escalar";
    Opciones[3] = RgRecombinacion->Texto() == "Estándar";
}
