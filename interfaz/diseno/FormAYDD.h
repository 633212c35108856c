#pragma once
// "Aumentar y Disminuir Diametros": the ordering criterion of the raising pass and the friction
// equation.
#include "interfaz/diseno/FormOpcionesDiseno.h"

class TFormAYDD : public TFormOpcionesDiseno {
    Q_OBJECT
public:
    TFormAYDD(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // Passes the criterion; position 1 only, the others keep what they had.
    void GetOpciones(TOpcionesDiseno& Opciones) override;

private:
    QComboBox* CbBoxPotenciaU;
};
