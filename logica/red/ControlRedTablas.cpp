// The tables, map matrices and time tables of the network controller beyond those of the
// junctions and links, and its forwards to the pattern collection, the simulation clock and
// the time index.
#include "logica/control/ControlTiempo.h"
#include "logica/control/Simulacion.h"
#include "logica/red/ControlRed.h"
#include "logica/red/Patrones.h"
#include "logica/red/Red.h"
#include "logica/red/TablasRed.h"
#include "logica/utilidades/Matriz.h"

// ---- Patterns by position -------------------------------------------------------------------

TPatron& TControlRed::AddPatron(const std::string& Nombre) { return patrones_->AddPatronNuevo(Nombre); }
void TControlRed::DeletePatron(int Posicion) { patrones_->DeletePatron(Posicion); }
// The text is looked up as a name, the same kind of key that GetIDPatron takes. HayPatron below
// makes the same call, so the two always have to be changed together to keep agreeing.
bool TControlRed::ExistePatron(const std::string& ID) const { return patrones_->ExisteNombre(ID); }
bool TControlRed::HayPatron(const std::string& ID) const { return patrones_->ExisteNombre(ID); }
std::string TControlRed::GetIDPatron(const std::string& Nombre) const { return patrones_->GetIDPorNombre(Nombre); }
// Here the key is a position and the pattern is fetched first, while GetIDPatron above starts from
// a name. Both end in the pattern's ID.
std::string TControlRed::GetIDPatronPorIndice(int Posicion) const {
    return patrones_->GetPatronPorIndice(Posicion).GetID();
}
int TControlRed::GetNumPatrones() const { return patrones_->GetCount(); }
TListaIDs TControlRed::GetListaNombresPatrones() const { return patrones_->GetListaNombres(); }
int TControlRed::GetMinNumMultiplicadores() const { return patrones_->GetMinNumMultiplicadores(); }
double TControlRed::GetAreaPatron(int Posicion) const { return patrones_->GetIntegral(Posicion); }
// Nothing is returned, so the effect is read back through GetMultiplicadorPatron or GetAreaPatron
// with the same position.
void TControlRed::NormalizarPatron(int Posicion) { patrones_->Normalizar(Posicion); }
double TControlRed::GetMultiplicadorPatron(int Posicion, const std::string& Hora) const {
    // The hour is handed on as text, and the pattern itself turns it into a multiplier; no reading
    // of the hour takes place here.
    return patrones_->GetPatronPorIndice(Posicion).GetValorEnHora(Hora);
}
void TControlRed::CargarPatronDeArchivo(int Posicion, const std::string& Archivo) {
    patrones_->LoadPatron(Posicion, Archivo);
}
void TControlRed::GuardarPatronEnArchivo(int Posicion, const std::string& Archivo) const {
    patrones_->SavePatron(Posicion, Archivo);
}

// ---- Simulation clock and time index --------------------------------------------------------

std::string TControlRed::GetHoraInicioTexto() const { return TSimulacion::GetInstance().GetInicioTexto(); }
// Start, step and duration live in the TSimulacion singleton, not in this controller. Two
// controllers in one process therefore read the same clock, and the setters below change it for
// both.
std::string TControlRed::GetIntervaloTexto() const { return TSimulacion::GetInstance().GetPasoTexto(); }
std::string TControlRed::GetDuracionTexto() const { return TSimulacion::GetInstance().GetDuracionTexto(); }
void TControlRed::SetHoraInicioTexto(const std::string& Texto) { TSimulacion::GetInstance().SetInicioTexto(Texto); }
void TControlRed::SetIntervaloTexto(const std::string& Texto) { TSimulacion::GetInstance().SetPasoTexto(Texto); }
void TControlRed::SetDuracionTexto(const std::string& Texto) { TSimulacion::GetInstance().SetDuracionTexto(Texto); }
TListaIDs TControlRed::GetListaTiempos() const { return TSimulacion::GetInstance().GetListaHoras(); }
int TControlRed::GetIndiceTiempo() const { return TControlTiempo::GetInstance().GetTimeIndex(); }
// The index sits in a different singleton from the clock. Setting a new duration or step through
// this class does not call it, so a caller that shortens the run has to see to the index itself.
// Nothing is range-checked here.
void TControlRed::SetIndiceTiempo(int Indice) { TControlTiempo::GetInstance().SetTimeIndex(Indice); }

// ---- Valve and tank tables ------------------------------------------------------------------

void TControlRed::GetTablaValvulasReductoras(TMatrizGenerica& Matriz) const {
    // The tag tells the table builder which kind of valve it gets, so tag and list must belong
    // together; a mismatch would compile. The list is a temporary that dies when the statement
    // ends, so the builder must not keep a reference to it.
    Tablas().GetTablaValvulas("VRP", *GetVRPOrdenadas(), Matriz);
}
void TControlRed::GetTablaValvulasControlCaudal(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaValvulas("VCC", *GetVCCOrdenadas(), Matriz);
}
void TControlRed::GetTablaValvulasCheque(TMatrizGenerica& Matriz) const {
    // Check valves use the full word as their tag, not three letters as the other valves do. The
    // same spelling recurs in their result and time tables.
    Tablas().GetTablaValvulas("CHEQUE", *GetChequesOrdenados(), Matriz);
}
void TControlRed::GetTablaValvulasPropositoGeneral(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaValvulas("VPG", *GetVPGOrdenadas(), Matriz);
}
void TControlRed::GetTablaValvulasRegulacion(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaValvulas("VRC", *GetVRCOrdenadas(), Matriz);
}
void TControlRed::GetTablaValvulasReguladorasPresion(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaValvulas("VBP", *GetVBPOrdenadas(), Matriz);
}
void TControlRed::GetTablaTanques(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaTanques(*GetTanquesOrdenados(), Matriz);
}
// Takes the same ordered list as GetTablaTanques and differs in the builder method alone, so a
// change in the order of tanks reaches both.
void TControlRed::GetGrillaTanques(TMatrizGenerica& Matriz) const {
    Tablas().GetGrillaTanques(*GetTanquesOrdenados(), Matriz);
}

// ---- Result tables --------------------------------------------------------------------------

void TControlRed::GetTablaResultadosVRP(TMatrizGenerica& Matriz) const {
    // The result tables take the same tags and ordered getters as the valve tables above, so an
    // element order changed in one of those getters shows in both kinds of table.
    Tablas().GetTablaResultados("VRP", *GetVRPOrdenadas(), Matriz);
}
void TControlRed::GetTablaResultadosVCC(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaResultados("VCC", *GetVCCOrdenadas(), Matriz);
}
void TControlRed::GetTablaResultadosVPG(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaResultados("VPG", *GetVPGOrdenadas(), Matriz);
}
void TControlRed::GetTablaResultadosVRC(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaResultados("VRC", *GetVRCOrdenadas(), Matriz);
}
void TControlRed::GetTablaResultadosCheque(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaResultados("CHEQUE", *GetChequesOrdenados(), Matriz);
}
void TControlRed::GetTablaResultadosVBP(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaResultados("VBP", *GetVBPOrdenadas(), Matriz);
}
void TControlRed::GetTablaResultadosBombas(TMatrizGenerica& Matriz) const {
    // Pumps and tanks go through the same GetTablaResultados as the valves, told apart by the tag,
    // so a change in that method touches them too.
    Tablas().GetTablaResultados("BOMBA", *GetBombasOrdenadas(), Matriz);
}
void TControlRed::GetTablaResultadosTanques(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaResultados("TANQUE", *GetTanquesOrdenados(), Matriz);
}
void TControlRed::GetTablaResultadosEmbalses(TMatrizGenerica& Matriz) const {
    // Reservoirs are the exception: the list is the network's own, not GetEmbalsesOrdenados, so
    // rows follow the order the network holds. It is borrowed, not owned, and needs a current
    // network.
    Tablas().GetTablaResultados("EMBALSE", *red_->GetListaEmbalses(), Matriz);
}

// ---- Time tables ----------------------------------------------------------------------------

void TControlRed::GetTablaTiempoNodo(TMatrizGenerica& Matriz, int Posicion) const {
    // No list is passed for the time tables, so Tablas() has to find the element from tag and
    // position together. Position 2 under "VRP" and position 2 under "BOMBA" are different
    // elements. The matrix is first in these methods but last in the call.
    Tablas().GetTablaTiempo("NODO", Posicion, Matriz);
}
void TControlRed::GetTablaTiempoTubo(TMatrizGenerica& Matriz, int Posicion) const {
    Tablas().GetTablaTiempo("TUBO", Posicion, Matriz);
}
void TControlRed::GetTablaTiempoVRP(TMatrizGenerica& Matriz, int Posicion) const {
    Tablas().GetTablaTiempo("VRP", Posicion, Matriz);
}
void TControlRed::GetTablaTiempoVCC(TMatrizGenerica& Matriz, int Posicion) const {
    Tablas().GetTablaTiempo("VCC", Posicion, Matriz);
}
void TControlRed::GetTablaTiempoVPG(TMatrizGenerica& Matriz, int Posicion) const {
    Tablas().GetTablaTiempo("VPG", Posicion, Matriz);
}
void TControlRed::GetTablaTiempoVRC(TMatrizGenerica& Matriz, int Posicion) const {
    Tablas().GetTablaTiempo("VRC", Posicion, Matriz);
}
void TControlRed::GetTablaTiempoCheque(TMatrizGenerica& Matriz, int Posicion) const {
    Tablas().GetTablaTiempo("CHEQUE", Posicion, Matriz);
}
void TControlRed::GetTablaTiempoBomba(TMatrizGenerica& Matriz, int Posicion) const {
    Tablas().GetTablaTiempo("BOMBA", Posicion, Matriz);
}
void TControlRed::GetTablaTiempoTanque(TMatrizGenerica& Matriz, int Posicion) const {
    Tablas().GetTablaTiempo("TANQUE", Posicion, Matriz);
}

// ---- Map matrices ---------------------------------------------------------------------------

std::unique_ptr<TMatriz> TControlRed::GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor,
                                                               double& Menor) const {
    // Mayor and Menor are non-const references, so one call can give back both extremes along with
    // the matrix, which the caller owns. The larger comes first; swapping two doubles would
    // compile.
    return Tablas().GetMatrizEmbalsesVariable(Variable, Mayor, Menor);
}
std::unique_ptr<TMatriz> TControlRed::GetMatrizTanquesVariable(const std::string& Variable, double& Mayor,
                                                              double& Menor) const {
    return Tablas().GetMatrizTanquesVariable(Variable, Mayor, Menor);
}
std::unique_ptr<TMatriz> TControlRed::GetMatrizValvulasVariable(const std::string& Variable, double& Mayor,
                                                               double& Menor) const {
    // The mapped variable is also the sorting key, so valves reach the builder ordered by what the
    // map shows. Reservoirs and tanks pass no list and leave that choice to Tablas().
    return Tablas().GetMatrizValvulasVariable(*GetValvulasOrdenadasPor(Variable), Variable, Mayor, Menor);
}
std::unique_ptr<TMatriz> TControlRed::GetMatrizBombasVariable(const std::string& Variable, double& Mayor,
                                                             double& Menor) const {
    return Tablas().GetMatrizBombasVariable(*GetBombasOrdenadasPor(Variable), Variable, Mayor, Menor);
}
// This overload works on a matrix the caller owns instead of returning a new one. Posiciones is a
// pointer handed on as it came, null included, since this layer never reads it.
void TControlRed::GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor, double& Menor,
                                            TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    Tablas().GetMatrizEmbalsesVariable(Variable, Mayor, Menor, Matriz, Posiciones);
}
void TControlRed::GetMatrizTanquesVariable(const std::string& Variable, double& Mayor, double& Menor,
                                           TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    Tablas().GetMatrizTanquesVariable(Variable, Mayor, Menor, Matriz, Posiciones);
}
void TControlRed::GetMatrizValvulasVariable(const std::string& Variable, double& Mayor, double& Menor,
                                            TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    // Matrix and Posiciones are both produced from this one sorted list within a single call.
    // Splitting it into two calls would sort twice and could let them disagree if the data changed
    // in between.
    Tablas().GetMatrizValvulasVariable(*GetValvulasOrdenadasPor(Variable), Variable, Mayor, Menor, Matriz,
                                       Posiciones);
}
void TControlRed::GetMatrizBombasVariable(const std::string& Variable, double& Mayor, double& Menor,
                                          TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    // The sorted list is destroyed when this statement ends, while Matriz and Posiciones outlive
    // it, so neither may hold on to the list object itself.
    Tablas().GetMatrizBombasVariable(*GetBombasOrdenadasPor(Variable), Variable, Mayor, Menor, Matriz, Posiciones);
}
