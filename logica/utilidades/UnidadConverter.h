#pragma once
// Process-wide converter between units of one dimension, by unit item or by unit name.
#include <cstdint>
#include <string>
#include <string_view>

#include "logica/utilidades/NalvoError.h"

class TUnidadItem;

NALVO_DECLARAR_ERROR(TUnidadException);

class TUnidadConverter {
public:
    static TUnidadConverter& GetInstance();

    // to-internal(from) x from-internal(to); the two units must share their dimension.
    double GetFactorDeConversion(const TUnidadItem& desde, const TUnidadItem& hasta) const;
    double ConvertirUnidad(const TUnidadItem& desde, const TUnidadItem& hasta, double valor) const;

    // Dimension code of a unit given by its name (area units have none).
    uint8_t GetDimension(std::string_view nombre) const;
    double ConvertirPorNombre(std::string_view desde, std::string_view hasta, double valor) const;
    // A value in the named unit expressed in the internal unit of its dimension.
    double ConvertirAInterna(std::string_view desde, double valor) const;

    TUnidadConverter(const TUnidadConverter&) = delete;
    TUnidadConverter& operator=(const TUnidadConverter&) = delete;

private:
    TUnidadConverter() = default;
};
