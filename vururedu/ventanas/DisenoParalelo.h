#pragma once
// Program 13 below its window: the commercial diameter of a new pipe laid beside an existing
// one, how the demanded flow divides between them and the head left at the end node.
#include <functional>

#include "vururedu/ventanas/DatosTuberias.h"
#include "vururedu/ventanas/DiametrosPagina.h"

namespace vururedu {

struct TPeticionDisenoParalelo {
    TCampoTexto hTotal, hLlegada, densidad, viscosidad, caudalDemandado, caudalActual;
    TCampoTexto longitudNueva, longitudExistente, ksNueva, ksExistente, diametroExistente;
    TCampoTexto kmNueva, kmExistente;  // no unit
};

// The four results: new diameter (mm), flows of the new and the existing pipe (l/s), head at
// the end node (m of the fluid). Data that cannot be read or out of range raise "Error al leer
// los datos: " + (the field's name when it is not a number) + the cause; failures of the list
// and of the design arrive unchanged. The list is read once the data are accepted.
std::vector<std::string> CalcularDisenoParalelo(const TPeticionDisenoParalelo& p,
                                                const std::function<TListaDiametros()>& lista);

const TEjemplo& EjemploDisenoParalelo();

}  // namespace vururedu
