/*
 * Gives a union the flow-weighted sum of its downstream neighbours' values, so those must be
 * settled before CalcularValor reaches it. Inicializar supplies the starting values of the seeds.
 */
#include "logica/calculoHidraulico/TrazadorInversoCalculator.h"

#include <cmath>

#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Union.h"

void TTrazadorInversoCalculator::CalcularValor(TUnion* Union) {
    ReenviarCalculador("[TTrazadorInversoCalculator.CalcularValor]", [&] {
        if (!Union) throw TGrafoException("MyUnion NO es una union válida");
        auto abajo = Union->GetUnionesAguasAbajo();
        auto salida = Union->GetArcosSalida();
        // The loop pairs pipe i with union i, which needs lists of equal length.
        if (abajo->Count() != salida->Count()) throw TGrafoException("El numero de Arcos y Uniones debe ser identico");
        double suma = 0;
        double entrada = 0;
        try {
            for (int i = 1; i <= salida->Count(); ++i) {
                auto* tubo = dynamic_cast<TTubo*>(salida->MoveTo(i));
                if (!tubo) throw TCalidadException("El arco no es un Tubo.");
                auto* siguiente = static_cast<TUnion*>(abajo->MoveTo(i));
                entrada = siguiente->GetCaudalEntrada();
                // A downstream value of 0.6, a flow of -3 and an inflow of 12 add 0.15; the sign
                // only tells direction. Zero inflow is skipped to avoid dividing by it.
                if (entrada != 0) suma += siguiente->GetValorCalculo() * std::abs(tubo->GetCaudal()) / entrada;
            }
        } catch (const TCalidadException& e) {
            throw TCalidadException("AcumQ = " + FormatearReal(entrada) + " " + e.what());
        }
        Union->SetValorCalculo(suma);
        Union->SetMarcada(true);
    });
}

void TTrazadorInversoCalculator::Inicializar(TListaGenerica& Fuentes) {
    for (int i = 1; i <= Fuentes.Count(); ++i) {
        auto* u = static_cast<TUnion*>(Fuentes.MoveTo(i));
        double valor;
        // valor has no value of its own until TrazadorInicial returns true.
        if (TrazadorInicial(*u, valor)) u->SetValorCalculo(valor);
    }
}
