#pragma once
// The one-cut crossover of the genetic algorithms: a mask that takes the genes before a cut
// drawn from the uniform generator from the first parent and the rest from the second.
#include <vector>

class THerencia {
public:
    // "Estándar" and "Hiperplanar" build the same operator.
    THerencia() = default;

    template <class I>
    void Recombinar(const I& Padre1, const I& /*Padre2*/, std::vector<bool>& Mascara) const {
        RecombinacionSimple(Padre1.DarLongitud(), Mascara);
    }

    // N entries; the cut trunc(N u) keeps 0 <= cut <= N - 1; entry i is i < cut.
    static void RecombinacionSimple(int N, std::vector<bool>& Mascara);
};
