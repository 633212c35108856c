#pragma once
// "Diseño Rápido": only the friction equation.
#include "interfaz/diseno/FormOpcionesDiseno.h"

class TFormDisenoRapido : public TFormOpcionesDiseno {
    Q_OBJECT
public:
    TFormDisenoRapido(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // Position 1 only; the others keep what they had.
    void GetOpciones(TOpcionesDiseno& Opciones) override;
};
