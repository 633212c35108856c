#pragma once
// In-cell popup for a free text; the arrow keys close it and tell the caller to step to the row
// above ("ARRIBA") or below ("ABAJO"). The caller reads the answer from EditValor.
#include <QChar>

#include "interfaz/controles/VentanaCelda.h"

class QLineEdit;

class TFormCajaTexto : public TVentanaCelda {
    Q_OBJECT
public:
    static constexpr char16_t TeclaEnter = 13;

    TFormCajaTexto(TServiciosInterfaz& servicios, QWidget* duenio);

    // Opened by Enter: the edit starts with the text, all selected; by any other key: with that
    // one character, the caret after it. Answers the modal result.
    int Mostrar(const std::string& texto, QChar tecla, const TLugarCelda& lugar);
    const std::string& GetDireccion() const { return direccion_; }
    std::string GetTexto() const;

private:
    void CerrarHacia(const char* direccion);

    QLineEdit* EditValor;
    std::string direccion_;
};
