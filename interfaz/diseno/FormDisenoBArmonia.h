#pragma once
// "Búsqueda de Armonía": the options of the harmony search design, set at once in the search.
#include "interfaz/diseno/FormOpcionesDiseno.h"

class TFormDisenoBArmonia : public TFormOpcionesDiseno {
    Q_OBJECT
public:
    TFormDisenoBArmonia(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // Sets the initial memory and the particle swarm of the search; position 0 the swarm,
    // position 1 Hazen-Williams.
    void GetOpciones(TOpcionesDiseno& Opciones) override;

private:
    TGrupoRadio* RgVectorInicial;
    TGrupoRadio* RgEnjambeParticulas;
};
