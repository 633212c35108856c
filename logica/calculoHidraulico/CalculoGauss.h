#pragma once
// "GAUSS": the gradient frame whose linear step inverts the dense head matrix. Its storage
// grows with the square of the junctions; tank heads are taken as the network holds them.
#include "logica/calculoHidraulico/CalculoGradienteGenerico.h"
#include "logica/utilidades/MatrizMatematica.h"

class TCalculoGauss : public TCalculoGradienteGenerico {
public:
    static TCalculoGauss& GetInstance();
    void Reiniciar() override;

protected:
    void ArmarSistema() override;
    void Inicializar() override;
    // The frame's matrices, then M = A21 Dinv A12.
    void CalcularMatricesIteracion() override;
    // Emitter diagonal and terms, then H = -M^-1 F.
    void Resolver() override;

private:
    TCalculoGauss() : TCalculoGradienteGenerico("GAUSS") {}

    TMatrizMatematica M_{0, 0};
    TMatrizMatematica inversa_{0, 0};
};
