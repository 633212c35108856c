/*
 * Ties a unit name to a dimension code fixed at construction; the converter compares the codes and
 * finds the factor by the name.
 */
#pragma once
// One unit of measure: its exact name as ID and the code of its dimension.
#include <cstdint>
#include <string>
#include <utility>

#include "logica/utilidades/Item.h"

// Dimension codes.
enum TDimension : uint8_t {
    // The codes index the converter's kTablas, so a new or moved code needs its table at the same
    // position there.
    dimLongitud = 0,
    dimCaudal = 1,
    dimVelocidad = 2,
    dimPresion = 3,
    dimTiempo = 4,
    dimVolumen = 5,
    dimTemperatura = 6,
    dimConcentracion = 7,
    dimViscosidadCinematica = 8,
    dimViscosidadDinamica = 9,
    dimAceleracion = 10,
    dimDensidad = 11,
    dimAdimensional = 12,
    dimCoeficienteEmisor = 13,
    dimAlpha = 14,
    dimBeta = 15,
    dimArea = 16,
    dimCoefReacCuerpo = 17,
    dimCoefReacPared = 18,
};

class TUnidadItem : public TItem {
public:
    // The code is not checked here; one above 18 fails when the converter looks for its table.
    TUnidadItem(std::string nombre, uint8_t dimension)
        : TItem(std::move(nombre)), dimension_(dimension) {}
    TUnidadItem(const TUnidadItem&) = default;

    TItem* Clone() const override { return new TUnidadItem(*this); }
    uint8_t GetDimension() const { return dimension_; }

private:
    uint8_t dimension_;
};
