#pragma once
// Makes back ends of one kind; each concrete factory exists once per process (GetInstance).
#include <memory>
#include <string>

#include "persistencia/BaseDatosGenerica.h"

class TBaseDatosGenericaFabrica {
public:
    virtual ~TBaseDatosGenericaFabrica() = default;
    // A new back end, owned by the caller.
    virtual std::unique_ptr<TBaseDatosGenerica> CrearBaseDatos(const std::string& Separador,
                                                               const TListaGenericaFabrica& Fabrica) const = 0;

protected:
    TBaseDatosGenericaFabrica() = default;
};
