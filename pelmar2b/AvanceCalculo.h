#pragma once
// Progress of the sub-module calculation: shown without blocking, advanced after every
// trial and closed at the end. The progress window implements it; tests record it.
namespace pelmar2b {

class TAvanceCalculo {
public:
    virtual ~TAvanceCalculo() = default;
    virtual void Mostrar() = 0;
    virtual void MostrarAvance(int submodulo, int iteracion) = 0;
    virtual void Cerrar() = 0;
};

// Progress that nobody watches.
class TAvanceCalculoMudo : public TAvanceCalculo {
public:
    void Mostrar() override {}
    void MostrarAvance(int, int) override {}
    void Cerrar() override {}
};

}  // namespace pelmar2b
