/*
 * Builds the six curves once, in the constructor, and later finds them by a linear search on the
 * name. The curves stay in creation order while a separate list of names is sorted.
 */
#include "logica/diseno/Ecuacion2DFactory.h"

#include <algorithm>

#include "logica/utilidades/NalvoError.h"

TEcuacion2DFactory& TEcuacion2DFactory::GetInstance() {
    static TEcuacion2DFactory instancia;
    return instancia;
}

TEcuacion2DFactory::TEcuacion2DFactory() {
    auto cuadratica = std::make_unique<TEcuacionCuadratica>();
    // Taken before the move below empties the local pointer. It stays valid when the vector grows,
    // because the curve itself lives on the heap.
    cuadratica_ = cuadratica.get();
    ecuaciones_.push_back({"Lineal", std::make_unique<TEcuacionLineal>()});
    ecuaciones_.push_back({"Cuadrática", std::move(cuadratica)});
    ecuaciones_.push_back({"Catenaria", std::make_unique<TEcuacionCatenaria>()});
    ecuaciones_.push_back({"Elíptica", std::make_unique<TEcuacionElipse>()});
    ecuaciones_.push_back({"Recíproca", std::make_unique<TEcuacionReciproca>()});
    ecuaciones_.push_back({"Gaussiana", std::make_unique<TEcuacionGaussiana>()});
    for (const TEntrada& e : ecuaciones_) nombres_.push_back(e.nombre);
    std::sort(nombres_.begin(), nombres_.end());
}

// Const covers only the factory: the returned curve can be refitted, which replaces the fit for
// other holders.
TEcuacion2DGenerica& TEcuacion2DFactory::GetEcuacion2D(const std::string& Nombre) const {
    const auto it =
        std::find_if(ecuaciones_.begin(), ecuaciones_.end(), [&](const TEntrada& e) { return e.nombre == Nombre; });
    if (it == ecuaciones_.end())
        throw NalvoError("[TEcuacion2DFactory.GetEcuacion2D]\n" + Nombre +
                         " no es ID valido de Ecuacion\nNumEcuaciones = " + std::to_string(nombres_.size()));
    return *it->ecuacion;
}
