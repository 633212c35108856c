#pragma once
// Progress of the sub-module calculation: "Submódulo No" and "Iteración No", shown without
// blocking while the calculation runs and hidden at its end.
#include <QDialog>
#include <QLineEdit>

#include "interfaz/servicios/ServicioVentanas.h"
#include "pelmar2b/AvanceCalculo.h"

namespace pelmar2b {

class TForm14 : public QDialog, public TAvanceCalculo {
    Q_OBJECT
public:
    TForm14(IServicioVentanas& ventanas, QWidget* padre);

    void Mostrar() override;
    void MostrarAvance(int submodulo, int iteracion) override;
    void Cerrar() override { hide(); }

private:
    IServicioVentanas& ventanas_;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
};

}  // namespace pelmar2b
