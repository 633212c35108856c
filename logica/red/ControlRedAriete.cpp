// Water hammer through the network controller: the run on the current network and a
// junction's table.
#include "logica/calculoHidraulico/GolpeAriete.h"
#include "logica/red/ControlRed.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"

void TControlRed::CalcularGolpeAriete() {
    TGolpeAriete& ariete = TGolpeAriete::GetInstance();
    ariete.SetRed(*red_);
    ariete.Calcular(*red_, true);
}

void TControlRed::GetTablaGolpeArieteNodo(TMatrizGenerica& Matriz, const std::string& NodoID, double dt, int n) {
    TListaGenerica& nodos = red_->GetListaNodos();
    TGolpeAriete::GetTablaNodo(Matriz, nodos, NodoID, dt, n);
    for (int i = 1; i <= nodos.Count(); ++i) static_cast<TNodo*>(nodos.MoveTo(i))->OlvidarDimensionAriete();
}
