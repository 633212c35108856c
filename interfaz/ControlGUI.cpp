#include "interfaz/ControlGUI.h"

#include "logica/control/Controladora.h"
#include "logica/red/ControlRed.h"
#include "logica/red/Red.h"
#include "logica/utilidades/ListaGenerica.h"

TControlGUI& TControlGUI::GetInstance() {
    static TControlGUI instancia;
    return instancia;
}

void TControlGUI::NuevaRed() {
    TControladora::GetInstance().NuevaRed();
    contadorNodos_ = 0;
    contadorTubos_ = 0;
}

std::string TControlGUI::GenerarId(int& Contador, TListaGenerica& Ocupados) {
    std::string candidato = std::to_string(++Contador);
    while (Ocupados.Existe(candidato)) candidato = std::to_string(++Contador);
    return candidato;
}

std::string TControlGUI::GenerarIdNodo() {
    return GenerarId(contadorNodos_, TControlRed::GetInstance().GetRed().GetListaUniones());
}

std::string TControlGUI::GenerarIdTubo() {
    return GenerarId(contadorTubos_, TControlRed::GetInstance().GetRed().GetListaTubos());
}
