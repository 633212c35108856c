// Water hammer through the network controller: the settings kept by the hydraulic constants
// and the run on the current network.
#include "logica/calculoHidraulico/GolpeAriete.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/red/ControlRed.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"

namespace {
THidraulica& Constantes() { return THidraulica::GetInstance(); }
}  // namespace

double TControlRed::GetTiempoCierre() const { return Constantes().GetTiempoCierre(); }
void TControlRed::SetTiempoCierre(double Segundos) { Constantes().SetTiempoCierre(Segundos); }
double TControlRed::GetTiempoSimulacionAriete() const { return Constantes().GetTiempoSimulacionAriete(); }
void TControlRed::SetTiempoSimulacionAriete(double Segundos) { Constantes().SetTiempoSimulacionAriete(Segundos); }
std::string TControlRed::GetNodoValvulaAriete() const { return Constantes().GetNodoValvulaAriete(); }
void TControlRed::SetNodoValvulaAriete(const std::string& ID) { Constantes().SetNodoValvulaAriete(ID); }
double TControlRed::GetCeleridad() const { return Constantes().GetCeleridad(); }
void TControlRed::SetCeleridad(double Celeridad) { Constantes().SetCeleridad(Celeridad); }
double TControlRed::GetIntervaloAriete() const { return Constantes().GetIntervaloAriete(); }
void TControlRed::SetIntervaloAriete(double Longitud) { Constantes().SetIntervaloAriete(Longitud); }
std::string TControlRed::GetNodoSenal() const { return Constantes().GetNodoSenal(); }
void TControlRed::SetNodoSenal(const std::string& ID) { Constantes().SetNodoSenal(ID); }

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
