#pragma once
// Dialog service over QFileDialog, parented to the active window.
#include "interfaz/servicios/ServicioDialogos.h"

class TServicioDialogosQt : public IServicioDialogos {
public:
    std::optional<TArchivoElegido> AbrirArchivo(const TPeticionArchivo& peticion) override;
    std::optional<TArchivoElegido> GuardarArchivo(const TPeticionArchivo& peticion) override;
    std::optional<TArchivosElegidos> AbrirArchivos(const TPeticionArchivo& peticion) override;

private:
    static std::optional<TArchivosElegidos> Elegir(const TPeticionArchivo& peticion, bool guardar, bool varios);
    static std::optional<TArchivoElegido> Uno(std::optional<TArchivosElegidos> elegidos);
};
