/*
 * Solves the linear step of the gradient iteration with a dense matrix and its explicit inverse.
 * CalcularMatricesIteracion rebuilds the matrix from the arcs, then Resolver adds the emitter
 * diagonal, inverts it and writes the heads to H_.
 */
#include "logica/calculoHidraulico/CalculoGauss.h"

TCalculoGauss& TCalculoGauss::GetInstance() {
    static TCalculoGauss instancia;
    return instancia;
}

void TCalculoGauss::Reiniciar() {
    TCalculoGradienteGenerico::Reiniciar();
    M_ = TMatrizMatematica(0, 0);
    inversa_ = TMatrizMatematica(0, 0);
}

void TCalculoGauss::ArmarSistema() {
    TCalculoGradienteGenerico::ArmarSistema();
    M_ = TMatrizMatematica(GetNumNodos(), GetNumNodos());
    inversa_ = TMatrizMatematica(GetNumNodos(), GetNumNodos());
}

void TCalculoGauss::Inicializar() {
    TCalculoGradienteGenerico::Inicializar();
    M_.Limpiar();
    inversa_.Limpiar();
}

void TCalculoGauss::CalcularMatricesIteracion() {
    TCalculoGradienteGenerico::CalcularMatricesIteracion();
    // The sums below and the emitter terms of Resolver add to what is there, so the previous
    // iteration must be wiped.
    M_.Limpiar();
    for (size_t i = 0; i < extremos_.size(); ++i) {
        const auto [a, b] = extremos_[i];
        const double d = Dinv_[i];
        // A negative index marks an end without a row in the matrix. With d = 2, an arc between 0
        // and 1 adds 2 to both diagonals and -2 to both crossings; with a = -1 it adds just 2 at
        // b.
        if (a >= 0) M_.SetValor(a, a, M_.GetValor(a, a) + d);
        if (b >= 0) M_.SetValor(b, b, M_.GetValor(b, b) + d);
        if (a >= 0 && b >= 0) {
            M_.SetValor(a, b, M_.GetValor(a, b) - d);
            M_.SetValor(b, a, M_.GetValor(b, a) - d);
        }
    }
}

void TCalculoGauss::Resolver() {
    // Must come before the loop that adds Ee_ to the diagonal.
    CalcularEmisores();
    const int nn = GetNumNodos();
    if (nn == 0) return;
    for (int j = 0; j < nn; ++j) M_.SetValor(j, j, M_.GetValor(j, j) + Ee_[static_cast<size_t>(j)]);
    inversa_.Invertir(M_);
    for (int i = 0; i < nn; ++i) {
        double h = 0;
        for (int j = 0; j < nn; ++j) h -= inversa_.GetValor(i, j) * F_[static_cast<size_t>(j)];
        H_[static_cast<size_t>(i)] = h;
    }
}
