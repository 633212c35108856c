#pragma once
// Dialog service over QFileDialog and QColorDialog, parented to the active window.
#include "interfaz/servicios/ServicioDialogos.h"

class TServicioDialogosQt : public IServicioDialogos {
public:
    std::optional<TArchivoElegido> AbrirArchivo(const TPeticionArchivo& peticion) override;
    std::optional<TArchivoElegido> GuardarArchivo(const TPeticionArchivo& peticion) override;
    std::optional<TColor> ElegirColor(TColor inicial) override;

private:
    static std::optional<TArchivoElegido> Elegir(const TPeticionArchivo& peticion, bool guardar);
};
