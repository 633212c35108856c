#pragma once
// Sectors by community detection: every junction a community, linked communities merged while
// the modularity rises (down to a minimum count) and then down to a maximum count. Writes
// "SectoresComDet.txt" in the current directory.
#include "interfaz/sectorizacion/FormSectores.h"

class QLineEdit;

class TFormModularitySec : public TFormSectores {
    Q_OBJECT
public:
    TFormModularitySec(TServiciosInterfaz& servicios, QWidget* duenio);

protected:
    std::string Calcular() override;

private:
    QLineEdit* EditMin;
    QLineEdit* EditMax;
};
