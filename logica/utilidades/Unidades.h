#pragma once
// Unit families: the units a variable may be shown in, in a fixed order whose first unit is
// the internal unit of every variable of the family. A family owns its unit items.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/UnidadItem.h"

class TUnidades {
public:
    virtual ~TUnidades() = default;
    TUnidades(const TUnidades&) = delete;
    TUnidades& operator=(const TUnidades&) = delete;

    // The family's unit items in order (first = internal unit); the family keeps them.
    TListaGenerica& GetLista() const { return *lista_; }
    // A new family of the same class, made with the same list factory.
    virtual std::unique_ptr<TUnidades> Clonar() const = 0;

protected:
    TUnidades(const TListaGenericaFabrica* fabrica, uint8_t dimension,
              std::initializer_list<const char*> nombres);
    const TListaGenericaFabrica* GetFabrica() const { return fabrica_; }

private:
    const TListaGenericaFabrica* fabrica_;
    std::unique_ptr<TListaGenerica> lista_;
    std::vector<std::unique_ptr<TUnidadItem>> unidades_;
};

#define NALVO_DECLARAR_UNIDADES(Nombre) \
    class Nombre : public TUnidades { \
    public: \
        explicit Nombre(const TListaGenericaFabrica* fabrica); \
        std::unique_ptr<TUnidades> Clonar() const override { \
            return std::make_unique<Nombre>(GetFabrica()); \
        } \
    }

NALVO_DECLARAR_UNIDADES(TUnidadesLongitud);
NALVO_DECLARAR_UNIDADES(TUnidadesDiametro);
NALVO_DECLARAR_UNIDADES(TUnidadesCaudal);
NALVO_DECLARAR_UNIDADES(TUnidadesTiempo);
NALVO_DECLARAR_UNIDADES(TUnidadesVelocidad);
NALVO_DECLARAR_UNIDADES(TUnidadesPresion);
NALVO_DECLARAR_UNIDADES(TUnidadesConcentracion);
NALVO_DECLARAR_UNIDADES(TUnidadesVolumen);
NALVO_DECLARAR_UNIDADES(TUnidadesAdimensional);
NALVO_DECLARAR_UNIDADES(TUnidadesCaudal_PresionX);
NALVO_DECLARAR_UNIDADES(TUnidadesAlpha);
NALVO_DECLARAR_UNIDADES(TUnidadesBeta);
NALVO_DECLARAR_UNIDADES(TUnidadesArea);
NALVO_DECLARAR_UNIDADES(TUnidadesCoefReacCuerpo);
NALVO_DECLARAR_UNIDADES(TUnidadesCoefReacPared);

#undef NALVO_DECLARAR_UNIDADES
