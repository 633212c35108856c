/*
 * Declares a shared form that holds the fields and the calculation, and two thin classes that
 * choose its method. Their slots forward to the base methods, to which the base constructor wires
 * the buttons directly.
 */
#pragma once
// Programs 02a and 02b: the friction factor by the Newton and the Newton-Raphson iterations.
// The twins differ in the iteration, the names of their buttons and their border.
#include "vururedu/ventanas/FactorFriccion.h"
#include "vururedu/ventanas/FormCalculadora.h"

namespace vururedu {

class TFORProg02FactorFriccion : public TFormCalculadora {
    Q_OBJECT
public:
    // Object names for the three buttons, filled by position in braces: calculate, close, example.
    // Reordering the members would swap the names without a compile error.
    struct TBotones {
        const char* calcular;
        const char* cerrar;
        const char* ejemplo;
    };

    void Calcular();
    void CargarEjemplo22();
    void cmbFluidoChange() { AplicarFluido(); }
    void txtRugosidadExit();
    void txtSemillaExit();
    void txtDecimalesExit();

protected:
    // Protected, so the form is created through a derived class.
    TFORProg02FactorFriccion(TServiciosInterfaz& servicios, QWidget* padre, const char* clase, const QString& titulo,
                             TMetodoFactorFriccion metodo, const TBotones& botones);

private:
    void CorregirAlSalir(const char* edit, std::string (*salida)(const std::string&));

    // Set in the constructor and passed to CalcularFactorFriccion at each calculation.
    TMetodoFactorFriccion metodo_;
};

class TFORProg02aFactorNewton : public TFORProg02FactorFriccion {
    Q_OBJECT
public:
    TFORProg02aFactorNewton(TServiciosInterfaz& servicios, QWidget* padre);

public slots:
    void ButtonCalcularClick() { Calcular(); }
    void ButtonEjemploClick() { CargarEjemplo22(); }
    void ButtonCerrarClick() { close(); }
};

class TFORProg02bFactorNewtonRaphson : public TFORProg02FactorFriccion {
    Q_OBJECT
public:
    TFORProg02bFactorNewtonRaphson(TServiciosInterfaz& servicios, QWidget* padre);

public slots:
    void btnCalcularClick() { Calcular(); }
    void btnEjemploClick() { CargarEjemplo22(); }
    void BtnCancelarClick() { close(); }
};

}  // namespace vururedu
