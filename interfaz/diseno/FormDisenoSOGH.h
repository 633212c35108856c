#pragma once
// "SOGH": the options of the optimal gradient surface design.
#include "interfaz/diseno/FormOpcionesDiseno.h"

class TFormDisenoSOGH : public TFormOpcionesDiseno {
    Q_OBJECT
public:
    TFormDisenoSOGH(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // Chooses "Cuadrática".
    void Inicializar() override;
    // Passes the surface; position 0 "Cuadrática", position 1 Hazen-Williams.
    void GetOpciones(TOpcionesDiseno& Opciones) override;

private:
    QComboBox* CbTipoSuperficie;
};
