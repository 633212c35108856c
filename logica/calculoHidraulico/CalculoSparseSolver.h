#pragma once
// "SPARSE_SOLVER", the default calculator: the gradient frame whose linear step is the sparse
// Cholesky solver. After a run it advances every tank's head to the next step.
#include "logica/calculoHidraulico/CalculoGradienteGenerico.h"

class TSparseSolver;

class TCalculoSparseSolver : public TCalculoGradienteGenerico {
public:
    static TCalculoSparseSolver& GetInstance();
    TSparseSolver& GetSolver() { return solver_; }

protected:
    // The frame's iteration with the sparse structure after the topology and the tank balance
    // after the results.
    int Iterar() override;
    void Resolver() override;

private:
    TCalculoSparseSolver();
    void AvanzarTanques();

    TSparseSolver& solver_;
};
