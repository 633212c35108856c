#pragma once
// Map symbols made of two point series at the same points: the valve (a left and a right
// triangle) and the pump (a circle with a flat rectangle of half its height). The series belong
// to the chart they are put on; the symbol object only refers to them.
#include <memory>
#include <string>

#include "interfaz/utilidades/EscenaGrafica.h"

class TSimboloSerieGrafica {
public:
    void SetColorTexto(TColor Color);
    void SetColorFondoMarcas(TColor Color);
    // Puts both series on the chart, the first one first.
    void SetChart(TEscenaGrafica& Chart);

    TSeriePuntos& GetPrimera() const { return *primera_; }
    TSeriePuntos& GetSegunda() const { return *segunda_; }

protected:
    // Both series with marks hidden, on the chart when one is given.
    TSimboloSerieGrafica(TEscenaGrafica* Chart, TEstiloPuntero Primera, TEstiloPuntero Segunda);
    void Agregar(const std::string& Etiqueta, TColor Color, double X, double Y, double Z);

    std::shared_ptr<TSeriePuntos> primera_;
    std::shared_ptr<TSeriePuntos> segunda_;
};

class TValvulaSerieGrafica : public TSimboloSerieGrafica {
public:
    // CrearSeries.
    explicit TValvulaSerieGrafica(TEscenaGrafica* Chart);
    void AddValvula(const std::string& Etiqueta, TColor Color, double X, double Y, double Z) {
        Agregar(Etiqueta, Color, X, Y, Z);
    }
    // Both pointers Ancho x Alto pixels.
    void SetTamano(int Ancho, int Alto);
};

class TBombaSerieGrafica : public TSimboloSerieGrafica {
public:
    // CrearSeries.
    explicit TBombaSerieGrafica(TEscenaGrafica* Chart);
    void AddBomba(const std::string& Etiqueta, TColor Color, double X, double Y, double Z) {
        Agregar(Etiqueta, Color, X, Y, Z);
    }
    // The circle Ancho x Alto, the rectangle Ancho x (Alto / 2, truncated).
    void SetTamano(int Ancho, int Alto);
};
