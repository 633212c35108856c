#pragma once
// The windows of Vururedu created at start-up, in their order: the main window, the design,
// power, checking and friction-factor menus and the decimal-separator warning; and the
// catalogue of every window the menus open.
#include <memory>

#include "interfaz/servicios/ServiciosInterfaz.h"
#include "vururedu/ventanas/CatalogoVentanas.h"
#include "vururedu/ventanas/FORInicioMenu.h"
#include "vururedu/ventanas/FormAdvertenciaConfiguracion.h"
#include "vururedu/ventanas/FormMenuGrupo.h"

namespace vururedu {

inline constexpr const char* kTituloAplicacion = "Vastelia 2019";

class TAplicacionVururedu {
public:
    explicit TAplicacionVururedu(TServiciosInterfaz& servicios);

    TFORInicioMenu& Principal() { return *principal_; }
    TCatalogoVentanas& Catalogo() { return catalogo_; }
    TFormProgramasDiseno& Diseno() { return *diseno_; }
    TFormCalculoPotencia& Potencia() { return *potencia_; }
    TFormComprobacionU& Comprobacion() { return *comprobacion_; }
    TFormCalculoFactorFriccionU& FactorFriccion() { return *factorFriccion_; }
    TFormAdvertenciaConfiguracion& Advertencia() { return *advertencia_; }

private:
    void RegistrarVentanas();

    TServiciosInterfaz& servicios_;
    TCatalogoVentanas catalogo_;
    std::unique_ptr<TFORInicioMenu> principal_;  // owns the other start-up windows
    TFormProgramasDiseno* diseno_ = nullptr;
    TFormCalculoPotencia* potencia_ = nullptr;
    TFormComprobacionU* comprobacion_ = nullptr;
    TFormCalculoFactorFriccionU* factorFriccion_ = nullptr;
    TFormAdvertenciaConfiguracion* advertencia_ = nullptr;
};

}  // namespace vururedu
