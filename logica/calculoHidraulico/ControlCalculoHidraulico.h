#pragma once
// Registry of the hydraulic calculators and friction equations: selects each by identifier,
// prepares the network for the mode of a run and hands it to the selected calculator.
#include <memory>
#include <string>

#include "logica/utilidades/ListaGenerica.h"

class TCalculoHidraulicoGenerico;
class TEcuacionFriccionGenerica;
class TRed;

class TControlCalculoHidraulico {
public:
    // "GAUSS" and "SPARSE_SOLVER" (selected); "DARCY-WEISSBACH" (selected), "S-J", "HAZEN-WILLIAMS".
    static TControlCalculoHidraulico& GetInstance();

    // Adds a calculator under its identifier (the toolkit calculator "EPANET" comes this way).
    void RegistrarCalculadora(TCalculoHidraulicoGenerico& Calculadora);
    void SetCalculator(const std::string& ID);
    // Also makes the equation the process-wide current one.
    void SetEcuacion(const std::string& ID);
    TEcuacionFriccionGenerica& GetEcuacion();
    void GetNombreCalculadora(std::string& Nombre) const { Nombre = calculadora_; }
    int GetNumeroCalculos();
    void ReiniciarContador();

    // Modes 0 and 2 prepare one step; mode 1 the extended period at time index 0; the others
    // nothing. Returns the calculator's result.
    int Calcular(int Modo, TRed& Red);
    // Whether the last run of the selected calculator met its convergence test, and the
    // warning to show when it did not (empty otherwise).
    bool GetConvergido();
    std::string GetAvisoConvergencia();

    // Back to the selections of creation.
    void Reiniciar();

    TControlCalculoHidraulico(const TControlCalculoHidraulico&) = delete;
    TControlCalculoHidraulico& operator=(const TControlCalculoHidraulico&) = delete;

private:
    TControlCalculoHidraulico();
    TCalculoHidraulicoGenerico& Calculadora();

    std::string ecuacion_;
    std::unique_ptr<TListaGenerica> ecuaciones_;
    std::string calculadora_;
    std::unique_ptr<TListaGenerica> calculadoras_;
};
