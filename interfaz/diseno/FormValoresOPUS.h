#pragma once
// "OPUS" values: the sag of the optimal surface and the power of the power rounding; the design
// runs in the results form.
#include "interfaz/diseno/FormValoresDiseno.h"

class QGroupBox;

class TFormValoresOPUS : public TFormValoresDiseno {
    Q_OBJECT
public:
    TFormValoresOPUS(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // The default sag and power; the power only for discrete diameters rounded by power.
    void Inicializar(const TOpcionesDiseno& Opciones, const std::string& Redondeo);
    void BitBtnDisenarClick() override;

private:
    QLineEdit* EditFlecha;
    QLineEdit* EditPotencia;
    QGroupBox* GbRedondeoPotencial;
    std::string redondeo_;
};
