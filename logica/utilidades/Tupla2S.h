/*
 * Keeps two texts set at construction and readable by reference; Clone returns a raw new copy that
 * the caller has to own.
 */
#pragma once
// A pair of texts; it carries no ID.
#include <string>

#include "logica/utilidades/Item.h"

class TTupla2S : public TItem {
public:
    TTupla2S(std::string Primero, std::string Segundo)
        : primero_(std::move(Primero)), segundo_(std::move(Segundo)) {}
    TTupla2S* Clone() const override { return new TTupla2S(*this); }

    const std::string& GetPrimero() const { return primero_; }
    const std::string& GetSegundo() const { return segundo_; }

private:
    std::string primero_;
    std::string segundo_;
};
