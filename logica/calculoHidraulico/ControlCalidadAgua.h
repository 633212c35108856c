#pragma once
// Runs one extended-period water-quality simulation over every hydraulic step of a network
// whose hydraulics are already computed.
#include <string>

class TConcentracionCalculadorGenerico;
class TControlTiempoCalAgua;
class TGrafoCalidad;
class TLagrangeCalidad;
class TRed;

class TControlCalidadAgua {
public:
    static TControlCalidadAgua& GetInstance();
    TControlCalidadAgua(const TControlCalidadAgua&) = delete;
    TControlCalidadAgua& operator=(const TControlCalidadAgua&) = delete;

    // Stores the network and builds the quality graph from it.
    void SetRed(TRed& Red);
    void SetMetodo(TLagrangeCalidad& Metodo) { metodo_ = &Metodo; }
    void SetCalculador(TConcentracionCalculadorGenerico& Calculador);
    // The run: the state at the end of hydraulic step i is written at step i.
    void Calcular();
    // Mean of the reservoirs' "CLORO0" / 10000; the method's default 0.01 without reservoirs.
    void CalcularTolerancia();

    // The whole run by variable keyword ("CLORO", "EDAD", "TRAZADOR" with its source union).
    static void CalcularCalidad(TRed& Red, const std::string& Variable, const std::string& Fuente);

private:
    TControlCalidadAgua();

    TConcentracionCalculadorGenerico* calculador_ = nullptr;
    TControlTiempoCalAgua& reloj_;
    TGrafoCalidad& grafo_;
    TRed* red_ = nullptr;
    TLagrangeCalidad* metodo_;
};
