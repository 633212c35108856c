#pragma once
// The calibration genetic algorithm refers to its strategies without owning them: those the
// windows build and hand over are kept here until the program ends.
#include <memory>
#include <vector>

class TMetodosEntregadosAG {
public:
    static TMetodosEntregadosAG& GetInstance() {
        static TMetodosEntregadosAG instancia;
        return instancia;
    }

    template <class T>
    T& Guardar(std::unique_ptr<T> objeto) {
        T& referencia = *objeto;
        objetos_.push_back(std::shared_ptr<T>(std::move(objeto)));
        return referencia;
    }

private:
    std::vector<std::shared_ptr<void>> objetos_;
};
