#pragma once
// Sectors by box covering: one covering with boxes of one size, each box a sector, then the
// linked sectors merged by modularity down to a maximum count. Writes "SectoresBoxCovPre.txt"
// and "SectoresBoxCovFin.txt" in the current directory.
#include "interfaz/sectorizacion/FormSectores.h"

class QLineEdit;
class TGrupoCriterioPeso;

class TFormFractalitySec : public TFormSectores {
    Q_OBJECT
public:
    TFormFractalitySec(TServiciosInterfaz& servicios, QWidget* duenio);

protected:
    std::string Calcular() override;

private:
    QLineEdit* EditLB;
    QLineEdit* EditMax;
    TGrupoCriterioPeso* criterio_;
};
