#pragma once
// In-cell popup for a pipe length, with a button that puts the pipe's minimum length.
#include "interfaz/controles/VentanaCelda.h"

class QLineEdit;
class QToolButton;

class TFormLongitud : public TVentanaCelda {
    Q_OBJECT
public:
    TFormLongitud(TServiciosInterfaz& servicios, QWidget* duenio);

    // Shows the cell's text over the cell; answers the modal result.
    int Mostrar(const std::string& texto, double longitudMinima, const TLugarCelda& lugar);
    // The text as typed; "La longitud debe ser un valor numérico" or "La longitud debe ser mayor a 0".
    std::string GetLongitud() const;

private:
    void BtnLongitudMinimaClick();

    QLineEdit* EditLongitud;
    QToolButton* BtnLongitudMinima;
    double longitudMinima_ = 0;
};
