/*
 * Gives a union the mean of what its entering pipes bring, weighted by flow, while subclasses
 * decide how a value changes along a pipe and where it starts. Inicializar seeds the starting
 * unions; CalcularValor then needs the upstream unions to have their values already.
 */
#include "logica/calculoHidraulico/PromedioCaudalCalculator.h"

#include <cmath>

#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/GrafoException.h"

void TPromedioCaudalCalculator::CalcularValor(TUnion* Union) {
    ReenviarCalculador(Prefijo(), [&] {
        if (!Union) throw TGrafoException("MyUnion NO es una union válida");
        auto arriba = Union->GetUnionesAguasArriba();
        auto entrada = Union->GetArcosEntrada();
        // Pipe i is paired with upstream union i, so both lists must be equally long.
        if (arriba->Count() != entrada->Count()) throw TGrafoException(MensajeLongitudes());
        double sumaQ = 0;
        double sumaQV = 0;
        try {
            for (int i = 1; i <= entrada->Count(); ++i) {
                auto* tubo = dynamic_cast<TTubo*>(entrada->MoveTo(i));
                if (!tubo) throw TCalidadException("El arco no es un Tubo.");
                const double q = std::abs(tubo->GetCaudal());
                const double v = Transportar(*tubo, static_cast<TUnion*>(arriba->MoveTo(i))->GetValorCalculo());
                sumaQ += q;
                sumaQV += q * v;
            }
        } catch (const TCalidadException& e) {
            throw TCalidadException("AcumQ = " + FormatearReal(sumaQ) + InsercionCalidad() + e.what());
        }
        Union->SetMarcada(true);
        double aporte = 0;
        // A negative base demand is inflow with value 0, so it dilutes: 3 units at value 10 plus
        // an inflow of 2 give 30 / 5 = 6.
        if (auto* nodo = dynamic_cast<TNodo*>(Union); nodo && nodo->GetDemandaBase() < 0)
            aporte = std::abs(nodo->GetDemandaBase());
        Union->SetValorCalculo(sumaQ != 0 ? sumaQV / (sumaQ + aporte) : 0);
    });
}

void TPromedioCaudalCalculator::Inicializar(TListaGenerica& Fuentes) {
    for (int i = 1; i <= Fuentes.Count(); ++i) {
        auto* u = static_cast<TUnion*>(Fuentes.MoveTo(i));
        double valor;
        if (ValorInicial(*u, valor)) u->SetValorCalculo(valor);
    }
}

// Valor is set even when the result is false.
bool TPromedioCaudalCalculator::ValorInicial(TUnion& Union, double& Valor) const {
    Valor = 0;
    return dynamic_cast<TEmbalse*>(&Union) != nullptr;
}

// Other unions return false and leave Valor untouched, so callers must test the result first.
bool TConcentracionCalculator::ValorInicial(TUnion& Union, double& Valor) const {
    auto* embalse = dynamic_cast<TEmbalse*>(&Union);
    if (embalse) Valor = embalse->GetConcentracion();
    return embalse != nullptr;
}
