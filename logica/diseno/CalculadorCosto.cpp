/*
 * Adds up the cost of a network's pipes with one call to the shared cost function per pipe. The
 * accessors hold no values of their own but pass through to that shared object, so a coefficient
 * set here changes the cost for every other user of it.
 */
#include "logica/diseno/CalculadorCosto.h"

#include "logica/diseno/Costo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"

TCalculadorCosto::TCalculadorCosto() : costo_(TCosto::GetInstance()) {}

double TCalculadorCosto::CalcularCostoRed(TRed& Red) {
    red_ = &Red;
    double total = 0;
    for (const TItem* item : RedAuxiliar::Elementos(Red.GetListaTubos())) {
        const auto& tubo = static_cast<const TTubo&>(*item);
        // Diameters are held in metres, so 0.15 goes in as 150; an empty pipe list leaves the
        // total at 0.
        total += costo_.CalcularCosto(tubo.GetDiametro() * 1000, tubo.GetLongitud());
    }
    return total;
}

double TCalculadorCosto::GetCoeficiente1() const { return costo_.GetCoeficiente1(); }
void TCalculadorCosto::SetCoeficiente1(double Valor) { costo_.SetCoeficiente1(Valor); }
double TCalculadorCosto::GetCoeficiente2() const { return costo_.GetCoeficiente2(); }
void TCalculadorCosto::SetCoeficiente2(double Valor) { costo_.SetCoeficiente2(Valor); }
double TCalculadorCosto::GetConstante() const { return costo_.GetConstante(); }
void TCalculadorCosto::SetConstante(double Valor) { costo_.SetConstante(Valor); }
double TCalculadorCosto::GetExponente1() const { return costo_.GetExponente1(); }
void TCalculadorCosto::SetExponente1(double Valor) { costo_.SetExponente1(Valor); }
double TCalculadorCosto::GetExponente2() const { return costo_.GetExponente2(); }
void TCalculadorCosto::SetExponente2(double Valor) { costo_.SetExponente2(Valor); }
