#pragma once
// Constants and pipe formulas of the steady water-quality walks: decay rate of a pipe and the
// value a pipe carries from its upstream end to its downstream end.
#include <string>
#include <string_view>
#include <utility>

#include "logica/utilidades/GrafoException.h"

class THidraulica;
class TTubo;
class TUnion;

NALVO_DECLARAR_ERROR(TCalidadException);

// Runs a calculator's evaluation: a quality error passes as it is, any other failure is raised
// again with the prefix (a graph error as a graph error, anything else as a plain error).
template <class F>
void ReenviarCalculador(std::string_view Prefijo, F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const TCalidadException&) {
        throw;
    } catch (const TGrafoException& e) {
        throw TGrafoException(std::string(Prefijo) + e.what());
    } catch (const std::exception& e) {
        throw NalvoError(std::string(Prefijo) + e.what());
    }
}

// Tracer a walk's seed starts with: a reservoir's or a junction's own; false for any other union.
bool TrazadorInicial(TUnion& Union, double& Valor);

class TCalidad {
public:
    // Reads the molecular diffusivity from the hydraulic constants.
    TCalidad();

    // Overall first-order decay rate of the pipe, per day.
    double CalcularK(TTubo& Tubo) const;
    // c exp(-K t / 86400), t in seconds, K per day.
    double Func_decai(double t, double K, double c) const;

    // Value at the pipe's downstream end from the value at its upstream end.
    double CalcularConcentracion(TTubo& Tubo, double Concentracion) const;
    double CalcularEdad(TTubo& Tubo, double Edad) const;
    double CalcularTrazador(TTubo& Tubo, double Trazador) const;
    double CalcularDistancia(TTubo& Tubo, double Distancia) const;

    double GetDifusividad() const { return difusividad_; }

private:
    THidraulica& hidraulica_;
    double difusividad_;
};
