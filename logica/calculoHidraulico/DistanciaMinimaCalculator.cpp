/*
 * Relaxes the distance of a union over its entering pipes, reading and writing values and marks
 * held in the unions themselves. Inicializar has to set the reservoirs to 0 before CalcularValor
 * spreads distances downstream.
 */
#include "logica/calculoHidraulico/DistanciaMinimaCalculator.h"

#include <algorithm>
#include <limits>

#include "logica/red/Embalse.h"
#include "logica/red/Tubo.h"

void TDistanciaMinimaCalculator::CalcularValor(TUnion* Union) {
    ConPrefijoGrafo("[TDistanciaMinimaCalculator.CalcularValor]", [&] {
        if (!Union) throw TGrafoException("MyUnion NO es una union válida");
        auto arriba = Union->GetUnionesAguasArriba();
        auto entrada = Union->GetArcosEntrada();
        if (arriba->Count() != entrada->Count())
            throw TGrafoException("El numero de Arcos y Uniones debe ser identico");
        double minimo = std::numeric_limits<double>::infinity();
        bool todasMarcadas = true;
        // Both lists are read in parallel, entry i being a pipe and its upstream union, hence the
        // count check. Upstream values 100 and 250 with lengths 300 and 50 give min(400, 300) =
        // 300.
        for (int i = 1; i <= entrada->Count(); ++i) {
            auto* tubo = dynamic_cast<TTubo*>(entrada->MoveTo(i));
            if (!tubo) throw TCalidadException("El arco no es un Tubo.");
            auto* previa = static_cast<TUnion*>(arriba->MoveTo(i));
            todasMarcadas = todasMarcadas && previa->GetMarcada();
            minimo = std::min(minimo, calidad_.CalcularDistancia(*tubo, previa->GetValorCalculo()));
        }
        Union->SetValorCalculo(minimo);
        // Without this mark the value is provisional and a later visit may change it. A union with
        // no entering pipe is marked at once.
        if (todasMarcadas) Union->SetMarcada(true);
    });
}

void TDistanciaMinimaCalculator::Inicializar(TListaGenerica& Fuentes) {
    for (int i = 1; i <= Fuentes.Count(); ++i) {
        auto* u = static_cast<TUnion*>(Fuentes.MoveTo(i));
        if (dynamic_cast<TEmbalse*>(u)) u->SetValorCalculo(0);
    }
}
