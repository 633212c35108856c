#pragma once
// In-cell popup for a number (pattern multipliers, quality values). Enter closes it; Esc empties
// the edit and leaves it open.
#include "interfaz/controles/VentanaCelda.h"

class QLineEdit;

class TFormValor : public TVentanaCelda {
    Q_OBJECT
public:
    TFormValor(TServiciosInterfaz& servicios, QWidget* duenio);

    // Remembers the text as the previous value and shows it over the cell; answers the modal result.
    int Mostrar(const std::string& texto, const TLugarCelda& lugar);
    // The edit's number; "El valor no es numérico" otherwise.
    double GetValor() const;
    // The edit's number when it is >= 0; otherwise shows "Ingrese un valor numérico positivo"
    // and answers the previous value.
    double GetValorPositivo();

private:
    QLineEdit* EditValor;
    std::string anterior_;
};
