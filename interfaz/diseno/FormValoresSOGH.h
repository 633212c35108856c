#pragma once
// "SOGH" values: the sag of the quadratic surface; the design runs in the results form.
#include "interfaz/diseno/FormValoresDiseno.h"

class QGroupBox;

class TFormValoresSOGH : public TFormValoresDiseno {
    Q_OBJECT
public:
    TFormValoresSOGH(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // The default sag, which applies only to the quadratic surface.
    void Inicializar(const TOpcionesDiseno& Opciones);
    // The sag is checked also when it does not apply, and passed on only when it does.
    void BitBtnDisenarClick() override;

private:
    QLineEdit* EditFlecha;
    QGroupBox* GbFlecha;
    bool aplicaFlecha_ = false;
};
