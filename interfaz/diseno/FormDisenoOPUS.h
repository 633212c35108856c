#pragma once
// "OPUS": the options of the OPUS design, with the rounding and flow-split dialogs.
#include "interfaz/diseno/FormOpcionesDiseno.h"

class TFormDOCI;
class TFormRedondeo;

class TFormDisenoOPUS : public TFormOpcionesDiseno {
    Q_OBJECT
public:
    TFormDisenoOPUS(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // Positions 0 "Presión Mayor", 1 Hazen-Williams and 2 "Discretos"; passes the pressure, the
    // diameters, the flow split text and the ordering criterion.
    void GetOpciones(TOpcionesDiseno& Opciones) override;
    std::string GetMetodoRedondeo();

    TFormRedondeo& FormRedondeo() const { return *redondeo_; }
    TFormDOCI& FormDOCI() const { return *doci_; }

private:
    // Each choice of the first item or of "Discretos" opens its dialog modally.
    void RgDOCClick();
    void RgDiametrosClick();

    TGrupoRadio* RgPresion;
    TGrupoRadio* RgDOC;
    TGrupoRadio* RgDiametros;
    QComboBox* CbBoxPotenciaU;
    TFormRedondeo* redondeo_;
    TFormDOCI* doci_;
};
