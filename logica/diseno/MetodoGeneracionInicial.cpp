/*
 * Creates generation 1 either from uniform random genes or from the present values of network
 * elements. In both cases Crear names the individuals, applies the mutation method if one is
 * given, and hands ownership to the generation.
 */
#include "logica/diseno/MetodoGeneracionInicial.h"

#include "logica/diseno/MetodoMutacion.h"
#include "logica/red/ControlRed.h"
#include "logica/utilidades/Aleatorio.h"

std::unique_ptr<Individuo::TIndividuo> TMetodoGeneracionInicialAleatorio::CrearIndividuo(const std::string& Nombre, int N) {
    std::vector<TGen> genes;
    for (int k = 1; k <= N; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        // With two names and N = 3, the third gene is called "3".
        const std::string nombre = i < nombres_.size() ? nombres_[i] : std::to_string(k);
        // Bounds 2 and 6 with a draw of 0.25 give 3.
        genes.emplace_back(nombre, minimo_ + (maximo_ - minimo_) * TAleatorio::GetInstance().Uniforme());
    }
    return std::make_unique<Individuo::TIndividuo>(Nombre, std::move(genes), 1);
}

std::unique_ptr<TGeneracion> TMetodoGeneracionInicialAleatorio::Crear(int Tamano, int N, TMetodoMutacion* Metodo) {
    auto generacion = std::make_unique<TGeneracion>(1, Tamano);
    for (int j = 1; j <= Tamano; ++j) {
        auto individuo = CrearIndividuo(NombrePrimera(j), N);
        // Mutated while still owned here, since the move below empties the pointer.
        if (Metodo) Metodo->MutarIndividuo(*individuo);
        generacion->AgregarIndividuo(std::move(individuo));
    }
    return generacion;
}

std::unique_ptr<Individuo::TIndividuo> TMetodoGeneracionInicialActual::CrearIndividuo(const std::string& Nombre, int N) {
    const TControlRed& control = TControlRed::GetInstance();
    std::vector<TGen> genes;
    for (int i = 1; i <= N; ++i) {
        // Elements are numbered from 1, and the gene keeps the ID its value was read by.
        const std::string id = control.GetIDElemento(tipo_, i);
        genes.emplace_back(id, control.GetValorVariable(tipo_, variable_, id));
    }
    return std::make_unique<Individuo::TIndividuo>(Nombre, std::move(genes), 1);
}

std::unique_ptr<TGeneracion> TMetodoGeneracionInicialActual::Crear(int Tamano, int N, TMetodoMutacion* Metodo) {
    auto generacion = std::make_unique<TGeneracion>(1, Tamano);
    // Leaves before the network is read, as no individual is needed.
    if (Tamano < 1) return generacion;
    auto primero = CrearIndividuo(NombrePrimera(1), N);
    // Stays valid after the move, which transfers ownership without relocating the individual.
    const Individuo::TIndividuo& modelo = *primero;
    generacion->AgregarIndividuo(std::move(primero));
    for (int j = 2; j <= Tamano; ++j) {
        // Each copy starts from the unmutated model, so mutations do not accumulate from one to
        // the next.
        auto copia = std::make_unique<Individuo::TIndividuo>(NombrePrimera(j), modelo);
        if (Metodo) Metodo->MutarIndividuo(*copia);
        generacion->AgregarIndividuo(std::move(copia));
    }
    return generacion;
}
