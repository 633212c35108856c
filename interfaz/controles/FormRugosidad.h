#pragma once
// In-cell popup for a pipe roughness, typed or taken from a material of the material table.
#include "interfaz/controles/VentanaCelda.h"

class QComboBox;
class QLineEdit;

class TFormRugosidad : public TVentanaCelda {
    Q_OBJECT
public:
    // Fills the material box from the GUI controller.
    TFormRugosidad(TServiciosInterfaz& servicios, QWidget* duenio);

    // The cell's text in the edit, the material box right below it, over the cell; answers the
    // modal result.
    int Mostrar(const std::string& texto, const TLugarCelda& lugar);
    // The text as typed; "La rugosidad debe ser un valor numérico" or "La rugosidad debe ser mayor a 0".
    std::string GetRugosidad() const;

private:
    void ComboBoxRugosidadChange();

    QLineEdit* EditRugosidad;
    QComboBox* ComboBoxRugosidad;
};
