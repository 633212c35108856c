#pragma once
// "Algoritmos Genéticos": the options of the genetic design; the value form passes them on.
#include "interfaz/diseno/FormOpcionesDiseno.h"

class TFormDisenoAlgoritmosGeneticos : public TFormOpcionesDiseno {
    Q_OBJECT
public:
    TFormDisenoAlgoritmosGeneticos(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // Positions 0 "Configuración Aleatoria", 1 Hazen-Williams, 2 "Sin Escalar", 3 "Estándar".
    void GetOpciones(TOpcionesDiseno& Opciones) override;

private:
    TGrupoRadio* RgVectorInicial;
    TGrupoRadio* RgProbabilidades;
    TGrupoRadio* RgRecombinacion;
};
