#pragma once
// In-cell popup for a choice from a list (units, layers, colour scales).
#include "interfaz/controles/VentanaCelda.h"

class QComboBox;
class TListaGenerica;

class TFormComboBox : public TVentanaCelda {
    Q_OBJECT
public:
    TFormComboBox(TServiciosInterfaz& servicios, QWidget* duenio);

    // Lists the items' IDs in list order, the one equal to the text selected (else the first),
    // over the cell; answers the modal result.
    int Mostrar(TListaGenerica& lista, const std::string& texto, const TLugarCelda& lugar);
    std::string GetTexto() const;

private:
    QComboBox* CmbUnidades;
};
