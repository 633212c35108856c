#pragma once
// A hydraulic calculator of the registry: runs one solution of a network in a mode with a
// friction equation and counts its runs.
#include <string>

#include "logica/utilidades/Item.h"

class TEcuacionFriccionGenerica;
class TRed;

class TCalculoHidraulicoGenerico : public TItem {
public:
    // ID: the calculator's identifier.
    explicit TCalculoHidraulicoGenerico(std::string ID) : TItem(std::move(ID)) {}

    // One run; the result is the calculator's (the own solvers give their pass count).
    virtual int Calcular(int Modo, TRed& Red, TEcuacionFriccionGenerica& Ecuacion) = 0;
    // Forces the next run to rebuild its system.
    virtual void Reiniciar() {}
    // False when the last run stopped at its pass limit without meeting its convergence test.
    virtual bool GetConvergido() const { return true; }

    int GetContador() const { return contador_; }
    void ReiniciarContador() { contador_ = 0; }

protected:
    TRed* red_ = nullptr;
    int modo_ = 0;
    int contador_ = 0;
};
