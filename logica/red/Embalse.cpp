/*
 * Builds a reservoir and copies one for another graph; the unique_ptr frees the copy if a step
 * throws, and release hands it to the caller.
 */
#include "logica/red/Embalse.h"

#include <memory>

TEmbalse::TEmbalse(const std::string& ID, TGrafo* Owner, double X, double Y, double Z, double LGH)
    : TFuente(ID, Owner, X, Y, Z, LGH) {}

TEmbalse* TEmbalse::CopiarEnGrafo(const std::string& NuevoID, TGrafo* Grafo) const {
    auto copia = std::make_unique<TEmbalse>(NuevoID, Grafo, GetX(), GetY(), GetZ());
    copia->lgh_ = lgh_;
    copia->presion_ = presion_;
    copia->demanda_ = demanda_;
    CopiarCalidadEn(*copia);
    return copia.release();
}
