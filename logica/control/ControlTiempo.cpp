#include "logica/control/ControlTiempo.h"

#include "logica/utilidades/NalvoError.h"

TControlTiempo& TControlTiempo::GetInstance() {
    static TControlTiempo instancia;
    return instancia;
}

// Step 0, the start, stands also on a clock with no steps.
void TControlTiempo::SetTimeIndex(int k) {
    Verificar(k == 0 || (k > 0 && k < numPasos_), "Assertion failure");
    indice_ = k;
}

void TControlTiempo::Reiniciar() {
    indice_ = 0;
    numPasos_ = 1;
}
