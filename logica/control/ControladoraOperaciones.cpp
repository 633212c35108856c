// The application controller's requests that the network controller answers: passed on as
// they come, some under another name, some with a prefix in front of a failure's message.
#include "logica/control/Controladora.h"
#include "logica/red/ControlRed.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"

// ---- Same name ------------------------------------------------------------------------------

void TControladora::AddAccion(const std::string& Tipo, const std::string& Variable, const std::string& Operacion,
                              double Valor) {
    // No argument is checked in this layer, and nothing here catches an exception. An unknown Tipo
    // or Variable therefore reaches controlRed_ as given, and a failure raised there goes straight
    // to the caller with its text unchanged. The same holds for the other plain one-call forwards
    // in this group.
    controlRed_.AddAccion(Tipo, Variable, Operacion, Valor);
}
void TControladora::AddBomba(const std::string& TuboID, double H1, double H2, double H3, double Q1, double Q2,
                             double Q3) {
    // The three H values come first and the three Q values after them, rather than as H-Q pairs.
    // Since all six are doubles, a call written as H1, Q1, H2, Q2, H3, Q3 would still compile and
    // hand over a different curve: the second H would receive Q1. UpdateBomba takes its six
    // numbers in this same order.
    controlRed_.AddBomba(TuboID, H1, H2, H3, Q1, Q2, Q3);
}
void TControladora::AddBombaTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                 double H1, double H2, double H3, double Q1, double Q2, double Q3, double D, double L,
                                 double Rugosidad, double K) {
    // Ten doubles follow the three strings: three H, three Q, then D, L, Rugosidad and K.
    // UpDateBombaCompleta puts the D, L, Rugosidad, K block in front of the H and Q values
    // instead, so an argument list copied from one call to the other compiles but fills the wrong
    // parameters.
    controlRed_.AddBombaTubo(ID, UnionIni, UnionFin, H1, H2, H3, Q1, Q2, Q3, D, L, Rugosidad, K);
}
void TControladora::AddCurva(const std::string& ID) { controlRed_.AddCurva(ID); }
void TControladora::AddMarca(const std::string& ID, const std::string& Texto, double X, double Y) {
    controlRed_.AddMarca(ID, Texto, X, Y);
}
// The result is a reference passed on from controlRed_, so changes made through it reach the
// object controlRed_ returned. A caller that writes "auto p = AddPatron(...)" gets a separate copy
// if the type can be copied, and edits to that copy stay out of the network; "auto& p" keeps the
// link.
TPatron& TControladora::AddPatron(const std::string& Nombre) { return controlRed_.AddPatron(Nombre); }
void TControladora::AddPuntoCurva(const std::string& ID, double X, double Y) { controlRed_.AddPuntoCurva(ID, X, Y); }
void TControladora::AddVertice(const std::string& ID, const std::string& TuboID, double X, double Y, double Z) {
    controlRed_.AddVertice(ID, TuboID, X, Y, Z);
}
void TControladora::AplicarAccionesSobreGrupos(const std::vector<std::string>& Grupos,
                                               const std::vector<std::string>& Acciones) {
    // Both lists go over in one call, so how groups and actions are combined, and in which order
    // they run, is settled inside controlRed_. A failure part of the way through is not undone
    // here: this method holds no earlier state that it could put back.
    controlRed_.AplicarAccionesSobreGrupos(Grupos, Acciones);
}
// Posicion is handed on without a range check. It identifies a pattern by place and not by ID, so
// a caller that keeps such a number should look it up again after patterns have been added or
// deleted.
void TControladora::AsignarPatronATodosLosNodos(int Posicion) { controlRed_.AsignarPatronATodosLosNodos(Posicion); }
void TControladora::AumentarDecimales() { controlRed_.AumentarDecimales(); }
// The searches that follow share one signature: the point, the tolerance, then DX with FX and DY
// with FY, grouped by axis. Seven doubles in a row give the compiler no way to notice a swap such
// as DX, DY, FX, FY. The int comes back exactly as controlRed_ gives it, including whatever value
// it uses when nothing lies near the point, so the caller has to test for that before using the
// number as a position.
int TControladora::BuscarBombaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY,
                                      double FY) const {
    return controlRed_.BuscarBombaEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControladora::BuscarChequeEnPunto(double X, double Y, double Tol, double DX, double FX, double DY,
                                       double FY) const {
    return controlRed_.BuscarChequeEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControladora::BuscarFuenteEnPunto(double X, double Y, double Tol, double DX, double FX, double DY,
                                       double FY) const {
    return controlRed_.BuscarFuenteEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControladora::BuscarMarcaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY,
                                      double FY) const {
    return controlRed_.BuscarMarcaEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
// One search looks at one kind of object, and no priority between kinds is set here. When a node
// and a pipe lie under the same point, the order in which the caller tries the searches decides
// which one is picked.
int TControladora::BuscarNodoEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return controlRed_.BuscarNodoEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControladora::BuscarTuboEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return controlRed_.BuscarTuboEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControladora::BuscarValvulaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY,
                                        double FY) const {
    return controlRed_.BuscarValvulaEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControladora::BuscarVBPEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return controlRed_.BuscarVBPEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControladora::BuscarVCCEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return controlRed_.BuscarVCCEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControladora::BuscarVPGEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return controlRed_.BuscarVPGEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControladora::BuscarVRCEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return controlRed_.BuscarVRCEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControladora::BuscarVRPEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return controlRed_.BuscarVRPEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
// The calculations from here on are separate requests. This layer does not start one on behalf of
// another, nor does it record which have run, so any order that controlRed_ needs between them has
// to come from the caller.
void TControladora::CalcularCalidad(const std::string& Variable, const std::string& Fuente) {
    controlRed_.CalcularCalidad(Variable, Fuente);
}
void TControladora::CalcularCoeficientesBombas() { controlRed_.CalcularCoeficientesBombas(); }
// R is a non-const reference, so the callee works on the caller's own object and can change it.
// Pass a copy if the previous contents are still needed afterwards.
void TControladora::CalcularCoeficientesFugas(TVO_IANC& R) { controlRed_.CalcularCoeficientesFugas(R); }
void TControladora::CalcularConcentracion() { controlRed_.CalcularConcentracion(); }
void TControladora::CalcularEdad() { controlRed_.CalcularEdad(); }
void TControladora::CalcularGolpeAriete() { controlRed_.CalcularGolpeAriete(); }
double TControladora::CalcularLongitudTubo(const std::string& ID) const { return controlRed_.CalcularLongitudTubo(ID); }
void TControladora::CalcularTrazador(const std::string& ID) { controlRed_.CalcularTrazador(ID); }
void TControladora::CalcularTrazadorInverso(const std::string& ID) { controlRed_.CalcularTrazadorInverso(ID); }
// The pattern is chosen by position and the file by name, the same pair in the same order as in
// GuardarPatronEnArchivo. Keeping the two signatures alike lets a caller save and reload a pattern
// with the same arguments.
void TControladora::CargarPatronDeArchivo(int Posicion, const std::string& Archivo) {
    controlRed_.CargarPatronDeArchivo(Posicion, Archivo);
}
void TControladora::CargarSeries(const std::string& Archivo) { controlRed_.CargarSeries(Archivo); }
void TControladora::DelEmbalse(const std::string& ID) { controlRed_.DelEmbalse(ID); }
void TControladora::DeleteAccion(const std::string& ID) { controlRed_.DeleteAccion(ID); }
void TControladora::DeleteBomba(const std::string& ID) { controlRed_.DeleteBomba(ID); }
void TControladora::DeleteCurva(const std::string& ID) { controlRed_.DeleteCurva(ID); }
void TControladora::DeleteGrupo(const std::string& Nombre) { controlRed_.DeleteGrupo(Nombre); }
// Two ways to delete an object of a given Tipo exist side by side: this one takes its position,
// DeleteObjetoPorID takes its identifier. An ID made of digits, such as "12", is not the same
// thing as position 12, so a caller holding the text should use the other method and not convert
// it to a number.
void TControladora::DeleteObjeto(int Posicion, const std::string& Tipo) { controlRed_.DeleteObjeto(Posicion, Tipo); }
void TControladora::DeleteObjetoPorID(const std::string& ID, const std::string& Tipo) {
    controlRed_.DeleteObjetoPorID(ID, Tipo);
}
// PatronSinUso is not consulted before the delete. A caller that wants to keep patterns still in
// use has to ask it first, with the same Posicion, and before any other deletion can shift the
// positions.
void TControladora::DeletePatron(int Posicion) { controlRed_.DeletePatron(Posicion); }
void TControladora::DeleteValvula(const std::string& ID) { controlRed_.DeleteValvula(ID); }
void TControladora::DeleteValvulaTubo(const std::string& ID) { controlRed_.DeleteValvulaTubo(ID); }
void TControladora::DelMarca(int Posicion) { controlRed_.DelMarca(Posicion); }
void TControladora::DelNodo(const std::string& ID) { controlRed_.DelNodo(ID); }
void TControladora::DelTanque(const std::string& ID) { controlRed_.DelTanque(ID); }
void TControladora::DelTubo(const std::string& ID) { controlRed_.DelTubo(ID); }
// DelVertice takes the ID of one vertex, whereas DelVerticesTubo takes the ID of a pipe. Both are
// plain strings, so the compiler cannot tell when one kind of ID is given in place of the other.
void TControladora::DelVertice(const std::string& ID) { controlRed_.DelVertice(ID); }
void TControladora::DelVerticesTubo(const std::string& TuboID) { controlRed_.DelVerticesTubo(TuboID); }
void TControladora::DisminuirDecimales() { controlRed_.DisminuirDecimales(); }
bool TControladora::EsBomba(const std::string& ID) const { return controlRed_.EsBomba(ID); }
void TControladora::EscribirInpPeriodoExtendido(const std::string& Archivo) {
    controlRed_.EscribirInpPeriodoExtendido(Archivo);
}
bool TControladora::EsTanque(int Posicion) const { return controlRed_.EsTanque(Posicion); }
bool TControladora::EsValvula(const std::string& ID) const { return controlRed_.EsValvula(ID); }
bool TControladora::ExisteAccion(const std::string& ID) const { return controlRed_.ExisteAccion(ID); }
bool TControladora::ExisteGrupo(const std::string& Nombre) const { return controlRed_.ExisteGrupo(Nombre); }
bool TControladora::ExistePatron(const std::string& ID) const { return controlRed_.ExistePatron(ID); }
bool TControladora::ExisteSerie(const std::string& Serie) const { return controlRed_.ExisteSerie(Serie); }
// Four strings identify the series here: scenario, type, element, variable. Other requests about
// series order them differently; GetSeriesElemento, for example, puts the variable before the
// element. Check the order at each call, since a swap still compiles and may simply lead to a
// different answer.
bool TControladora::ExisteSerieDe(const std::string& Escenario, const std::string& Tipo, const std::string& IdElemento,
                                  const std::string& Variable) const {
    return controlRed_.ExisteSerieDe(Escenario, Tipo, IdElemento, Variable);
}
bool TControladora::ExisteTubo(const std::string& ID) const { return controlRed_.ExisteTubo(ID); }
// Series is a non-const reference here, unlike in ExportarSeriesDat and ExportarSeriesSpp, where
// it is const. The callee is thus free to change the caller's list while exporting. Code that
// needs the original selection afterwards should keep its own copy; it also cannot pass a
// temporary vector, because that does not bind to a non-const reference.
void TControladora::ExportarComparacionSpp(const std::string& Archivo, const std::string& Tipo,
                                           const std::string& Variable, const std::string& Unidad,
                                           std::vector<std::string>& Series, bool HorasComunes) const {
    controlRed_.ExportarComparacionSpp(Archivo, Tipo, Variable, Unidad, Series, HorasComunes);
}
void TControladora::ExportarResultadosTiempo(const std::string& Archivo, const std::string& Tipo,
                                             const std::string& Variable, const std::string& Unidad) const {
    controlRed_.ExportarResultadosTiempo(Archivo, Tipo, Variable, Unidad);
}
void TControladora::ExportarSeriesDat(const std::string& Archivo, const std::string& Variable,
                                      const std::string& Unidad, const std::vector<std::string>& Series) const {
    controlRed_.ExportarSeriesDat(Archivo, Variable, Unidad, Series);
}
void TControladora::ExportarSeriesSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                                      const std::string& Unidad, const std::vector<std::string>& Series) const {
    controlRed_.ExportarSeriesSpp(Archivo, Tipo, Variable, Unidad, Series);
}
std::vector<std::string> TControladora::GetAccionesPorTipo(const std::string& Tipo) const {
    return controlRed_.GetAccionesPorTipo(Tipo);
}
double TControladora::GetAnchoTanque(const std::string& ID) const { return controlRed_.GetAnchoTanque(ID); }
double TControladora::GetAreaPatron(int Posicion) const { return controlRed_.GetAreaPatron(Posicion); }
std::string TControladora::GetBombaProp() const { return controlRed_.GetBombaProp(); }
// The unique_ptr makes the caller owner of the list, which is destroyed when that pointer goes out
// of scope unless it is moved elsewhere. Who owns the items inside is decided by TListaGenerica
// and not here. Unlike most getters nearby, this method is not const, so it cannot be called
// through a const controller.
std::unique_ptr<TListaGenerica> TControladora::GetCaminoMaximoCaudal(const std::string& ID) {
    return controlRed_.GetCaminoMaximoCaudal(ID);
}
double TControladora::GetCeleridad() const { return controlRed_.GetCeleridad(); }
std::string TControladora::GetCurvaValvulaVRC(const std::string& ValvulaID) const {
    return controlRed_.GetCurvaValvulaVRC(ValvulaID);
}
int TControladora::GetDecimales() const { return controlRed_.GetDecimales(); }
std::string TControladora::GetDescripcionGrupo(const std::string& Nombre) const {
    return controlRed_.GetDescripcionGrupo(Nombre);
}
double TControladora::GetDiametroTanque(const std::string& ID) const { return controlRed_.GetDiametroTanque(ID); }
double TControladora::GetDifusividad() const { return controlRed_.GetDifusividad(); }
double TControladora::GetGravedad() const { return controlRed_.GetGravedad(); }
std::string TControladora::GetDuracionTexto() const { return controlRed_.GetDuracionTexto(); }
// The raw pointer is passed on without a null test and without taking ownership. Callers have to
// deal with whatever controlRed_ returns for an ID and Tipo that do not match an object, and
// should not assume that the pointer outlives a deletion of that element.
THidraObjeto* TControladora::GetElemento(const std::string& ID, const std::string& Tipo) const {
    return controlRed_.GetElemento(ID, Tipo);
}
std::string TControladora::GetEmbalseProp() const { return controlRed_.GetEmbalseProp(); }
std::unique_ptr<TListaGenerica> TControladora::GetEmbalsesOrdenados() const {
    return controlRed_.GetEmbalsesOrdenados();
}
std::string TControladora::GetEstadoTubo(const std::string& ID) const { return controlRed_.GetEstadoTubo(ID); }
// The four outputs run XMin, YMin, XMax, YMax: both minima first, then both maxima. A caller
// passing XMin, XMax, YMin, YMax would compile and find the middle two exchanged. The method is
// also not const, in contrast to GetRangoZ, so a const controller can give the Z range but not
// this extent.
void TControladora::GetExtension(double& XMin, double& YMin, double& XMax, double& YMax) {
    controlRed_.GetExtension(XMin, YMin, XMax, YMax);
}
std::string TControladora::GetFormaTanque(const std::string& ID) const { return controlRed_.GetFormaTanque(ID); }
// The caller supplies the matrix and keeps owning it; the callee works on that object by
// reference. This pattern is shared by the table requests below, and lets a grid be handed over
// directly, without building a second matrix and copying it across.
void TControladora::GetGrillaTanques(TMatrizGenerica& Matriz) const { controlRed_.GetGrillaTanques(Matriz); }
// Although the method is const, it hands out a non-const TGrupo&. Constness of the controller
// therefore does not protect the group: whoever holds the reference can change it. Use
// GetDescripcionGrupo when just the text is wanted, as that returns a string by value.
TGrupo& TControladora::GetGrupo(const std::string& Nombre) const { return controlRed_.GetGrupo(Nombre); }
// A reference gives access to the list controlRed_ handed back, not to a list made for the caller.
// GetGruposPorTipo differs: it returns a unique_ptr, so that list belongs to the caller and goes
// away with the pointer.
TListaGenerica& TControladora::GetGrupos() const { return controlRed_.GetGrupos(); }
std::unique_ptr<TListaGenerica> TControladora::GetGruposPorTipo(const std::string& Tipo) const {
    return controlRed_.GetGruposPorTipo(Tipo);
}
std::string TControladora::GetHoraActual() const { return controlRed_.GetHoraActual(); }
std::string TControladora::GetHoraInicioTexto() const { return controlRed_.GetHoraInicioTexto(); }
std::string TControladora::GetIDBomba(int Posicion) const { return controlRed_.GetIDBomba(Posicion); }
std::string TControladora::GetIDFuente(int Posicion) const { return controlRed_.GetIDFuente(Posicion); }
std::string TControladora::GetIDNodo(int Posicion) const { return controlRed_.GetIDNodo(Posicion); }
// Lookup by name and lookup by index have separate method names here and are not overloads. Both
// return the identifier as a string by value, so the caller's text does not change when the
// pattern is later renamed or removed.
std::string TControladora::GetIDPatron(const std::string& Nombre) const { return controlRed_.GetIDPatron(Nombre); }
std::string TControladora::GetIDPatronPorIndice(int Posicion) const {
    return controlRed_.GetIDPatronPorIndice(Posicion);
}
std::string TControladora::GetIDTubo(int Posicion) const { return controlRed_.GetIDTubo(Posicion); }
std::string TControladora::GetIDValvula(int Posicion) const { return controlRed_.GetIDValvula(Posicion); }
int TControladora::GetIndiceCheque(const std::string& ID) const { return controlRed_.GetIndiceCheque(ID); }
int TControladora::GetIndiceTanque(const std::string& ID) const { return controlRed_.GetIndiceTanque(ID); }
int TControladora::GetIndiceTiempo() const { return controlRed_.GetIndiceTiempo(); }
int TControladora::GetIndiceVBP(const std::string& ID) const { return controlRed_.GetIndiceVBP(ID); }
int TControladora::GetIndiceVCC(const std::string& ID) const { return controlRed_.GetIndiceVCC(ID); }
int TControladora::GetIndiceVPG(const std::string& ID) const { return controlRed_.GetIndiceVPG(ID); }
int TControladora::GetIndiceVRC(const std::string& ID) const { return controlRed_.GetIndiceVRC(ID); }
int TControladora::GetIndiceVRP(const std::string& ID) const { return controlRed_.GetIndiceVRP(ID); }
double TControladora::GetIntervaloAriete() const { return controlRed_.GetIntervaloAriete(); }
std::string TControladora::GetIntervaloTexto() const { return controlRed_.GetIntervaloTexto(); }
double TControladora::GetLargoTanque(const std::string& ID) const { return controlRed_.GetLargoTanque(ID); }
std::vector<std::string> TControladora::GetListaAcciones() const { return controlRed_.GetListaAcciones(); }
// Here and in GetListaGrafoVertices the list is reached by reference, so the caller must not
// delete it, and a reference kept for long depends on the life of the list behind it. The
// TListaIDs results just below are returned by value and can be kept as they are.
TListaGenerica& TControladora::GetListaEstadosTubo() const { return controlRed_.GetListaEstadosTubo(); }
TListaGenerica& TControladora::GetListaGrafoVertices() const { return controlRed_.GetListaGrafoVertices(); }
// The ID lists from here on come back by value. They are snapshots: adding or deleting objects
// later does not update a list already obtained, so a selector filled from one has to be filled
// again after an edit.
TListaIDs TControladora::GetListaIDBombas() const { return controlRed_.GetListaIDBombas(); }
TListaIDs TControladora::GetListaIDCheque() const { return controlRed_.GetListaIDCheque(); }
TListaIDs TControladora::GetListaIDCurvas() const { return controlRed_.GetListaIDCurvas(); }
TListaIDs TControladora::GetListaIDEmbalses() const { return controlRed_.GetListaIDEmbalses(); }
TListaIDs TControladora::GetListaIDNodos() const { return controlRed_.GetListaIDNodos(); }
TListaIDs TControladora::GetListaIDTanques() const { return controlRed_.GetListaIDTanques(); }
TListaIDs TControladora::GetListaIDTanquesFuentes() const { return controlRed_.GetListaIDTanquesFuentes(); }
TListaIDs TControladora::GetListaIDTubos() const { return controlRed_.GetListaIDTubos(); }
TListaIDs TControladora::GetListaIDTubosSimples() const { return controlRed_.GetListaIDTubosSimples(); }
TListaIDs TControladora::GetListaIDValvulas() const { return controlRed_.GetListaIDValvulas(); }
TListaIDs TControladora::GetListaIDVCC() const { return controlRed_.GetListaIDVCC(); }
TListaIDs TControladora::GetListaIDVertices() const { return controlRed_.GetListaIDVertices(); }
TListaIDs TControladora::GetListaIDVPG() const { return controlRed_.GetListaIDVPG(); }
TListaIDs TControladora::GetListaIDVRC() const { return controlRed_.GetListaIDVRC(); }
TListaIDs TControladora::GetListaIDVRP() const { return controlRed_.GetListaIDVRP(); }
TListaIDs TControladora::GetListaNombresPatrones() const {
    return controlRed_.GetListaNombresPatrones();
}
// Times, object types and tank types use the same TListaIDs return type as the identifiers,
// although their entries are not IDs of network objects. The type alone does not tell what a list
// holds, so do not pass these entries to methods that expect an ID.
TListaIDs TControladora::GetListaTiempos() const { return controlRed_.GetListaTiempos(); }
TListaIDs TControladora::GetListaTiposObjeto() const { return controlRed_.GetListaTiposObjeto(); }
TListaIDs TControladora::GetListaTiposTanque() const { return controlRed_.GetListaTiposTanque(); }
std::unique_ptr<TListaGenerica> TControladora::GetListaUniones() const { return controlRed_.GetListaUniones(); }
// Posicion is not checked against the number of marks, and the pointer is not tested before it is
// returned. A position that came from BuscarMarcaEnPunto should first be checked for a failed
// search.
TMarca* TControladora::GetMarca(int Posicion) const { return controlRed_.GetMarca(Posicion); }
TListaGenerica& TControladora::GetMarcas() const { return controlRed_.GetMarcas(); }
// The GetMatriz...Variable requests come in two forms, told apart by argument count. With three
// arguments, as here, a matrix is returned in a unique_ptr and the caller owns it. With Matriz and
// Posiciones added, the caller's own matrix is used. In both, Mayor stands before Menor, the
// reverse of GetRangoZ, which takes the minimum first.
std::unique_ptr<TMatriz> TControladora::GetMatrizBombasVariable(const std::string& Variable, double& Mayor,
                                                                double& Menor) const {
    return controlRed_.GetMatrizBombasVariable(Variable, Mayor, Menor);
}
std::unique_ptr<TMatriz> TControladora::GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor,
                                                                  double& Menor) const {
    return controlRed_.GetMatrizEmbalsesVariable(Variable, Mayor, Menor);
}
std::unique_ptr<TMatriz> TControladora::GetMatrizNodosVariable(const std::string& Variable, double& Mayor,
                                                               double& Menor) const {
    return controlRed_.GetMatrizNodosVariable(Variable, Mayor, Menor);
}
// A stored series is named by a single string, and no highest or lowest value is handed back with
// the matrix. A caller that needs a plotting range for it has to work that out from the matrix.
std::unique_ptr<TMatriz> TControladora::GetMatrizSerie(const std::string& Serie) const {
    return controlRed_.GetMatrizSerie(Serie);
}
std::unique_ptr<TMatriz> TControladora::GetMatrizTanquesVariable(const std::string& Variable, double& Mayor,
                                                                 double& Menor) const {
    return controlRed_.GetMatrizTanquesVariable(Variable, Mayor, Menor);
}
std::unique_ptr<TMatriz> TControladora::GetMatrizTubosVariable(const std::string& Variable, double& Mayor,
                                                               double& Menor) const {
    return controlRed_.GetMatrizTubosVariable(Variable, Mayor, Menor);
}
// This form works on a matrix the caller already has, which allows one TMatriz to be used again
// across several requests. Posiciones is a raw pointer passed on untested, so whether null is
// acceptable depends on controlRed_. Keep the order Mayor, Menor when calling: both are double
// references, and exchanging them compiles.
void TControladora::GetMatrizBombasVariable(const std::string& Variable, double& Mayor, double& Menor,
                                            TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    controlRed_.GetMatrizBombasVariable(Variable, Mayor, Menor, Matriz, Posiciones);
}
void TControladora::GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor, double& Menor,
                                              TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    controlRed_.GetMatrizEmbalsesVariable(Variable, Mayor, Menor, Matriz, Posiciones);
}
void TControladora::GetMatrizNodosVariable(const std::string& Variable, double& Mayor, double& Menor,
                                           TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    controlRed_.GetMatrizNodosVariable(Variable, Mayor, Menor, Matriz, Posiciones);
}
void TControladora::GetMatrizTanquesVariable(const std::string& Variable, double& Mayor, double& Menor,
                                             TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    controlRed_.GetMatrizTanquesVariable(Variable, Mayor, Menor, Matriz, Posiciones);
}
void TControladora::GetMatrizTubosVariable(const std::string& Variable, double& Mayor, double& Menor,
                                           TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    controlRed_.GetMatrizTubosVariable(Variable, Mayor, Menor, Matriz, Posiciones);
}
void TControladora::GetMatrizValvulasVariable(const std::string& Variable, double& Mayor, double& Menor,
                                              TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    controlRed_.GetMatrizValvulasVariable(Variable, Mayor, Menor, Matriz, Posiciones);
}
// For valves the owning form stands after the filling form, the other way round from the other
// object kinds. The choice between them still rests on the arguments: three select this one.
std::unique_ptr<TMatriz> TControladora::GetMatrizValvulasVariable(const std::string& Variable, double& Mayor,
                                                                  double& Menor) const {
    return controlRed_.GetMatrizValvulasVariable(Variable, Mayor, Menor);
}
int TControladora::GetMinNumMultiplicadores() const { return controlRed_.GetMinNumMultiplicadores(); }
// The pattern is given by position but the time as text. No parsing or check of Hora is done here,
// so the string has to be in the form controlRed_ reads.
double TControladora::GetMultiplicadorPatron(int Posicion, const std::string& Hora) const {
    return controlRed_.GetMultiplicadorPatron(Posicion, Hora);
}
std::string TControladora::GetNodoFinalTubo(const std::string& ID) const { return controlRed_.GetNodoFinalTubo(ID); }
std::string TControladora::GetNodoInicialTubo(const std::string& ID) const {
    return controlRed_.GetNodoInicialTubo(ID);
}
std::string TControladora::GetNodoProp() const { return controlRed_.GetNodoProp(); }
std::string TControladora::GetNodoSenal() const { return controlRed_.GetNodoSenal(); }
// Two strings are handed back through references, Ultimo before Penultimo, along with an int
// result. The last node comes first in the list, against reading order. The int is not interpreted
// here, so test it as controlRed_ defines it before relying on the two strings.
int TControladora::GetNodosExtremos(std::string& Ultimo, std::string& Penultimo) const {
    return controlRed_.GetNodosExtremos(Ultimo, Penultimo);
}
std::unique_ptr<TListaGenerica> TControladora::GetNodosOrdenados() const { return controlRed_.GetNodosOrdenados(); }
// HayPresionMenor takes the same Limite and answers with a bool, while this one returns a list of
// strings by value. Use the same number in both when the question and the list must agree, for
// instance 10.0 for the test and 10.0 again for the names.
std::vector<std::string> TControladora::GetNodosPresionMenor(double Limite) const {
    return controlRed_.GetNodosPresionMenor(Limite);
}
std::string TControladora::GetNodoValvulaAriete() const { return controlRed_.GetNodoValvulaAriete(); }
int TControladora::GetNumEmbalses() const { return controlRed_.GetNumEmbalses(); }
int TControladora::GetNumFuentes() const { return controlRed_.GetNumFuentes(); }
int TControladora::GetNumGrupos() const { return controlRed_.GetNumGrupos(); }
int TControladora::GetNumNodos() const { return controlRed_.GetNumNodos(); }
int TControladora::GetNumPatrones() const { return controlRed_.GetNumPatrones(); }
int TControladora::GetNumTanques() const { return controlRed_.GetNumTanques(); }
int TControladora::GetNumTubos() const { return controlRed_.GetNumTubos(); }
std::string TControladora::GetObjetoCurrentUnidad(const std::string& Tipo) const {
    return controlRed_.GetObjetoCurrentUnidad(Tipo);
}
std::string TControladora::GetOperacionAccion(const std::string& ID) const {
    return controlRed_.GetOperacionAccion(ID);
}
std::unique_ptr<TListaGenerica> TControladora::GetOperadores() const { return controlRed_.GetOperadores(); }
double TControladora::GetPasoCalidad() const { return controlRed_.GetPasoCalidad(); }
std::string TControladora::GetPatronNodo(const std::string& ID) const { return controlRed_.GetPatronNodo(ID); }
std::string TControladora::GetPatronTanque(const std::string& ID) const { return controlRed_.GetPatronTanque(ID); }
// The minimum comes first here, whereas the matrix requests above take Mayor and then Menor. Both
// pairs are double references, so a call copied from one to the other would quietly exchange the
// limits.
void TControladora::GetRangoZ(double& ZMin, double& ZMax) const { controlRed_.GetRangoZ(ZMin, ZMax); }
void TControladora::GetTablaCalidadInicialEmbalses(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaCalidadInicialEmbalses(Matriz);
}
void TControladora::GetTablaCalidadInicialNodos(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaCalidadInicialNodos(Matriz);
}
void TControladora::GetTablaCalidadInicialTanques(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaCalidadInicialTanques(Matriz);
}
void TControladora::GetTablaCurva(const std::string& ID, TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaCurva(ID, Matriz);
}
void TControladora::GetTablaEmbalses(TMatrizGenerica& Matriz) const { controlRed_.GetTablaEmbalses(Matriz); }
// The order is matrix, node, step, count, with n an int after the double dt. Exchanging the last
// two still compiles through implicit conversion: dt = 0.5 passed as n would become 0. The method
// is not const, so it needs a controller that can be modified.
void TControladora::GetTablaGolpeArieteNodo(TMatrizGenerica& Matriz, const std::string& NodoID, double dt, int n) {
    controlRed_.GetTablaGolpeArieteNodo(Matriz, NodoID, dt, n);
}
void TControladora::GetTablaNodos(TMatrizGenerica& Matriz) const { controlRed_.GetTablaNodos(Matriz); }
// Posicion precedes Matriz here, but in the GetTablaTiempo... requests the matrix comes first. The
// types differ, so the compiler rejects a call with the two exchanged.
void TControladora::GetTablaPatron(int Posicion, TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaPatron(Posicion, Matriz);
}
void TControladora::GetTablaReaccionTubos(TMatrizGenerica& Matriz) const { controlRed_.GetTablaReaccionTubos(Matriz); }
void TControladora::GetTablaResultadosBombas(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaResultadosBombas(Matriz);
}
void TControladora::GetTablaResultadosCheque(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaResultadosCheque(Matriz);
}
void TControladora::GetTablaResultadosEmbalses(TMatrizGenerica& Matriz, int) const {
    controlRed_.GetTablaResultadosEmbalses(Matriz);
}
void TControladora::GetTablaResultadosNodos(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaResultadosNodos(Matriz);
}
void TControladora::GetTablaResultadosTanques(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaResultadosTanques(Matriz);
}
void TControladora::GetTablaResultadosTubos(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaResultadosTubos(Matriz);
}
void TControladora::GetTablaResultadosVBP(TMatrizGenerica& Matriz) const { controlRed_.GetTablaResultadosVBP(Matriz); }
void TControladora::GetTablaResultadosVCC(TMatrizGenerica& Matriz) const { controlRed_.GetTablaResultadosVCC(Matriz); }
void TControladora::GetTablaResultadosVPG(TMatrizGenerica& Matriz) const { controlRed_.GetTablaResultadosVPG(Matriz); }
void TControladora::GetTablaResultadosVRC(TMatrizGenerica& Matriz) const { controlRed_.GetTablaResultadosVRC(Matriz); }
void TControladora::GetTablaResultadosVRP(TMatrizGenerica& Matriz) const { controlRed_.GetTablaResultadosVRP(Matriz); }
// In the GetTablaTiempo... requests the object is chosen by position, not by ID. The number must
// come from the numbering of that same kind: 3 names one object for GetTablaTiempoBomba and an
// unrelated one for GetTablaTiempoNodo.
void TControladora::GetTablaTiempoBomba(TMatrizGenerica& Matriz, int Posicion) const {
    controlRed_.GetTablaTiempoBomba(Matriz, Posicion);
}
void TControladora::GetTablaTiempoCheque(TMatrizGenerica& Matriz, int Posicion) const {
    controlRed_.GetTablaTiempoCheque(Matriz, Posicion);
}
void TControladora::GetTablaTiempoNodo(TMatrizGenerica& Matriz, int Posicion) const {
    controlRed_.GetTablaTiempoNodo(Matriz, Posicion);
}
void TControladora::GetTablaTiempoTanque(TMatrizGenerica& Matriz, int Posicion) const {
    controlRed_.GetTablaTiempoTanque(Matriz, Posicion);
}
void TControladora::GetTablaTiempoTubo(TMatrizGenerica& Matriz, int Posicion) const {
    controlRed_.GetTablaTiempoTubo(Matriz, Posicion);
}
void TControladora::GetTablaTiempoVCC(TMatrizGenerica& Matriz, int Posicion) const {
    controlRed_.GetTablaTiempoVCC(Matriz, Posicion);
}
void TControladora::GetTablaTiempoVPG(TMatrizGenerica& Matriz, int Posicion) const {
    controlRed_.GetTablaTiempoVPG(Matriz, Posicion);
}
void TControladora::GetTablaTiempoVRC(TMatrizGenerica& Matriz, int Posicion) const {
    controlRed_.GetTablaTiempoVRC(Matriz, Posicion);
}
void TControladora::GetTablaTiempoVRP(TMatrizGenerica& Matriz, int Posicion) const {
    controlRed_.GetTablaTiempoVRP(Matriz, Posicion);
}
void TControladora::GetTablaTubos(TMatrizGenerica& Matriz) const { controlRed_.GetTablaTubos(Matriz); }
void TControladora::GetTablaValvulasCheque(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaValvulasCheque(Matriz);
}
void TControladora::GetTablaValvulasControlCaudal(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaValvulasControlCaudal(Matriz);
}
void TControladora::GetTablaValvulasPropositoGeneral(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaValvulasPropositoGeneral(Matriz);
}
void TControladora::GetTablaValvulasReductoras(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaValvulasReductoras(Matriz);
}
void TControladora::GetTablaValvulasRegulacion(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaValvulasRegulacion(Matriz);
}
void TControladora::GetTablaValvulasReguladorasPresion(TMatrizGenerica& Matriz) const {
    controlRed_.GetTablaValvulasReguladorasPresion(Matriz);
}
void TControladora::GetTablaVertices(TMatrizGenerica& Matriz) const { controlRed_.GetTablaVertices(Matriz); }
std::string TControladora::GetTanqueProp() const { return controlRed_.GetTanqueProp(); }
double TControladora::GetTemperatura() const { return controlRed_.GetTemperatura(); }
double TControladora::GetTiempoCierre() const { return controlRed_.GetTiempoCierre(); }
double TControladora::GetTiempoSimulacionAriete() const { return controlRed_.GetTiempoSimulacionAriete(); }
std::string TControladora::GetTipoTanque(const std::string& ID) const { return controlRed_.GetTipoTanque(ID); }
std::string TControladora::GetTipoUnion(const std::string& ID) const { return controlRed_.GetTipoUnion(ID); }
std::string TControladora::GetTuboProp() const { return controlRed_.GetTuboProp(); }
std::unique_ptr<TListaGenerica> TControladora::GetTubosOrdenados() const { return controlRed_.GetTubosOrdenados(); }
double TControladora::GetValorAccion(const std::string& ID) const { return controlRed_.GetValorAccion(ID); }
// The extremes are asked for by type and variable together, with two strings in that order.
// GetValorMinimo must be given the same pair if the two results are to describe one range; nothing
// here ties the calls to each other.
double TControladora::GetValorMaximo(const std::string& Tipo, const std::string& Variable) const {
    return controlRed_.GetValorMaximo(Tipo, Variable);
}
double TControladora::GetValorMinimo(const std::string& Tipo, const std::string& Variable) const {
    return controlRed_.GetValorMinimo(Tipo, Variable);
}
// In this case the work is done by a free function, which receives the whole network controller
// and builds the graph from it under the chosen Criterio. The graph is returned by value, so a
// caller holds its own TGrafoSectores and has to ask again after the network changes.
TGrafoSectores TControladora::GetGrafoSectores(TCriterioPeso Criterio) const {
    return LeerGrafoSectores(controlRed_, Criterio);
}
// Type, variable, then ID: SetValorVariable keeps this order and adds the value at the end, so a
// read and the matching write can share their first three arguments. SetValorObjeto differs in
// taking a position in place of the ID.
double TControladora::GetValorVariable(const std::string& Tipo, const std::string& Variable,
                                       const std::string& ID) const {
    return controlRed_.GetValorVariable(Tipo, Variable, ID);
}
std::string TControladora::GetValvulaProp() const { return controlRed_.GetValvulaProp(); }
TListaGenerica& TControladora::GetVarBomba() const { return controlRed_.GetVarBomba(); }
std::string TControladora::GetVariableAccion(const std::string& ID) const { return controlRed_.GetVariableAccion(ID); }
TListaGenerica& TControladora::GetVariablesCheque() const { return controlRed_.GetVariablesCheque(); }
// Three requests give variable lists for a Tipo: this one, GetVariablesVisibles, and
// GetVariablesEditablesVisibles further down. They go to three different methods of controlRed_,
// so one cannot stand in for another. The result is a reference, so changing the list changes what
// controlRed_ handed out.
TListaGenerica& TControladora::GetVariablesEditables(const std::string& Tipo) const {
    return controlRed_.GetVariablesEditables(Tipo);
}
TListaGenerica& TControladora::GetVariablesNodo() const { return controlRed_.GetVariablesNodo(); }
TListaGenerica& TControladora::GetVariablesTanque() const { return controlRed_.GetVariablesTanque(); }
TListaGenerica& TControladora::GetVariablesTubo() const { return controlRed_.GetVariablesTubo(); }
TListaGenerica& TControladora::GetVariablesVBP() const { return controlRed_.GetVariablesVBP(); }
TListaGenerica& TControladora::GetVariablesVCC() const { return controlRed_.GetVariablesVCC(); }
TListaGenerica& TControladora::GetVariablesVisibles(const std::string& Tipo) const {
    return controlRed_.GetVariablesVisibles(Tipo);
}
TListaGenerica& TControladora::GetVariablesVPG() const { return controlRed_.GetVariablesVPG(); }
TListaGenerica& TControladora::GetVariablesVRC() const { return controlRed_.GetVariablesVRC(); }
TListaGenerica& TControladora::GetVariablesVRP() const { return controlRed_.GetVariablesVRP(); }
TListaGenerica& TControladora::GetVertices() const { return controlRed_.GetVertices(); }
TListaGenerica& TControladora::GetVerticesTubo(const std::string& TuboID) const {
    return controlRed_.GetVerticesTubo(TuboID);
}
double TControladora::GetViscosidad() const { return controlRed_.GetViscosidad(); }
void TControladora::GuardarPatronEnArchivo(int Posicion, const std::string& Archivo) const {
    controlRed_.GuardarPatronEnArchivo(Posicion, Archivo);
}
void TControladora::GuardarSeries(const std::string& Archivo, const std::vector<std::string>& Series) const {
    controlRed_.GuardarSeries(Archivo, Series);
}
bool TControladora::HayPresionMenor(double Limite) const { return controlRed_.HayPresionMenor(Limite); }
// Importing takes three steps that have to stay in this order: read the network, drop what the
// controller kept about the earlier one, then take over the friction equation found in the import.
// It is one of the few requests here that also touches the controller's own state, and not just
// controlRed_.
void TControladora::ImportarInp(const std::string& Archivo) {
    // Comes first so that a failed import stops the method by its exception: the two steps below
    // are then skipped, and the controller neither forgets its current data nor changes its
    // friction equation. What controlRed_ itself holds after such a failure depends on its own
    // import.
    controlRed_.ImportarInp(Archivo);
    // Runs after the import has succeeded and before the equation is set. Moving it above the
    // import would throw away the controller's data even when the file cannot be read.
    OlvidarRedYEscenarios();
    // GetEcuacionImportacion has to be read after ImportarInp, since it reports on the import just
    // made; read earlier, it could not reflect this file. The setter called is the controller's
    // own and not the one of controlRed_, so whatever the controller does on a change of equation
    // is done here too.
    SetEcuacionFriccion(controlRed_.GetEcuacionImportacion());
}
// A const reference is returned, not a new string. Copy the text if it has to be kept across
// another import, because a reference shows the string as it is at the moment of reading.
const std::string& TControladora::GetAvisoImportacion() const { return controlRed_.GetAvisoImportacion(); }
// Six strings in a row, with the element before the type and the variable: file, element, type,
// variable, description, unit. ExisteSerieDe takes type before element, so the same data needs a
// different order there. The compiler accepts any mix of them, which makes this a call to check by
// eye.
void TControladora::ImportarSerieMedida(const std::string& Archivo, const std::string& IdElemento,
                                        const std::string& Tipo, const std::string& Variable,
                                        const std::string& Descripcion, const std::string& Unidad) {
    controlRed_.ImportarSerieMedida(Archivo, IdElemento, Tipo, Variable, Descripcion, Unidad);
}
void TControladora::ImportarSeriesDat(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                                      const std::string& Unidad) {
    controlRed_.ImportarSeriesDat(Archivo, Tipo, Variable, Unidad);
}
// Takes the same four strings in the same order as ImportarSeriesDat. Nothing here looks at the
// file's extension or contents to choose between the two formats; the caller makes that choice by
// the method it calls.
void TControladora::ImportarSeriesSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                                      const std::string& Unidad) {
    controlRed_.ImportarSeriesSpp(Archivo, Tipo, Variable, Unidad);
}
void TControladora::LimpiarCurva(const std::string& ID) { controlRed_.LimpiarCurva(ID); }
// Six strings are followed by two numbers, and both numbers are passed on whatever the operator
// is. Whether Valor2 counts for a given Operador is decided in controlRed_, so a caller with a
// single limit still has to supply something for it.
void TControladora::NewGrupo(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                             const std::string& Variable, const std::string& Operador, const std::string& Unidad,
                             double Valor1, double Valor2) {
    controlRed_.NewGrupo(Nombre, Descripcion, Tipo, Variable, Operador, Unidad, Valor1, Valor2);
}
// The group is given by an explicit list of objects instead of a condition as in NewGrupo. The
// vector is const but its pointers lead to objects that can be changed, and none is tested for
// null here. Build the list from objects that still exist at the time of the call.
void TControladora::NewGrupoDeObjetos(const std::string& Nombre, const std::string& Descripcion,
                                      const std::string& Tipo, const std::vector<TAgrupableItem*>& Objetos) {
    controlRed_.NewGrupoDeObjetos(Nombre, Descripcion, Tipo, Objetos);
}
void TControladora::NormalizarPatron(int Posicion) { controlRed_.NormalizarPatron(Posicion); }
bool TControladora::PatronSinUso(int Posicion) const { return controlRed_.PatronSinUso(Posicion); }
void TControladora::RecalcularLongitudes() { controlRed_.RecalcularLongitudes(); }
// Cloro goes before Edad in the three setters of initial quality, and the tank version adds Kb at
// the end. As they are plain doubles, a call with 24 for the age and 0.5 for the chlorine must be
// written (ID, 0.5, 24); the reverse compiles as well.
void TControladora::SetCalidadInicialEmbalse(const std::string& ID, double Cloro, double Edad) {
    controlRed_.SetCalidadInicialEmbalse(ID, Cloro, Edad);
}
void TControladora::SetCalidadInicialNodo(const std::string& ID, double Cloro, double Edad) {
    controlRed_.SetCalidadInicialNodo(ID, Cloro, Edad);
}
void TControladora::SetCalidadInicialTanque(const std::string& ID, double Cloro, double Edad, double Kb) {
    controlRed_.SetCalidadInicialTanque(ID, Cloro, Edad, Kb);
}
void TControladora::SetCeleridad(double Celeridad) { controlRed_.SetCeleridad(Celeridad); }
void TControladora::SetDiametroTanque(const std::string& ID, double Diametro) {
    controlRed_.SetDiametroTanque(ID, Diametro);
}
// Width comes before length. GetAnchoTanque and GetLargoTanque read them one by one, while here
// both are sent in a single call, so changing one side means reading the other first and passing
// it back unchanged.
void TControladora::SetDimensionesTanque(const std::string& ID, double Ancho, double Largo) {
    controlRed_.SetDimensionesTanque(ID, Ancho, Largo);
}
// The duration travels as text, as do the start hour and the interval in their own setters. No
// format check takes place here; a string that cannot be read is left for controlRed_ to deal
// with.
void TControladora::SetDuracionTexto(const std::string& Texto) { controlRed_.SetDuracionTexto(Texto); }
void TControladora::SetEmbalseProp(const std::string& Variable) { controlRed_.SetEmbalseProp(Variable); }
void TControladora::SetEstadoTubo(const std::string& ID, const std::string& Estado) {
    controlRed_.SetEstadoTubo(ID, Estado);
}
void TControladora::SetFormaTanque(const std::string& ID, const std::string& Forma) {
    controlRed_.SetFormaTanque(ID, Forma);
}
void TControladora::SetHoraInicioTexto(const std::string& Texto) { controlRed_.SetHoraInicioTexto(Texto); }
void TControladora::SetIndiceTiempo(int Indice) { controlRed_.SetIndiceTiempo(Indice); }
void TControladora::SetIntervaloAriete(double Longitud) { controlRed_.SetIntervaloAriete(Longitud); }
void TControladora::SetIntervaloTexto(const std::string& Texto) { controlRed_.SetIntervaloTexto(Texto); }
void TControladora::SetModeloMezclaTanque(const std::string& ID, const std::string& Modelo) {
    controlRed_.SetModeloMezclaTanque(ID, Modelo);
}
void TControladora::SetNodoProp(const std::string& Variable) { controlRed_.SetNodoProp(Variable); }
void TControladora::SetNodoSenal(const std::string& ID) { controlRed_.SetNodoSenal(ID); }
void TControladora::SetNodoValvulaAriete(const std::string& ID) { controlRed_.SetNodoValvulaAriete(ID); }
void TControladora::SetObjetoCurrentUnidad(const std::string& Tipo, const std::string& Variable) {
    controlRed_.SetObjetoCurrentUnidad(Tipo, Variable);
}
void TControladora::SetParametroMezclaTanque(const std::string& ID, double Fraccion) {
    controlRed_.SetParametroMezclaTanque(ID, Fraccion);
}
void TControladora::SetPasoCalidad(double Minutos) { controlRed_.SetPasoCalidad(Minutos); }
// Kw comes before Kb here, while UpDateTubo takes Kb before Kw. With Kw = 0.1 and Kb = 0.3, this
// call is (ID, 0.1, 0.3), but the matching pair in UpDateTubo is 0.3, 0.1. Copying the pair from
// one call to the other exchanges the two coefficients without a compile error.
void TControladora::SetReaccionTubo(const std::string& ID, double Kw, double Kb) {
    controlRed_.SetReaccionTubo(ID, Kw, Kb);
}
// Matriz supplies the values but is a non-const reference, so the callee may alter it and a const
// or temporary matrix is not accepted. GetTablaPatron uses the same order of arguments for the
// opposite direction.
void TControladora::SetTablaPatron(int Posicion, TMatrizGenerica& Matriz) {
    controlRed_.SetTablaPatron(Posicion, Matriz);
}
void TControladora::SetTanqueProp(const std::string& Variable) { controlRed_.SetTanqueProp(Variable); }
void TControladora::SetTiempoCierre(double Segundos) { controlRed_.SetTiempoCierre(Segundos); }
void TControladora::SetTiempoSimulacionAriete(double Segundos) { controlRed_.SetTiempoSimulacionAriete(Segundos); }
void TControladora::SetTrazadorEmbalse(const std::string& ID, double Valor) {
    controlRed_.SetTrazadorEmbalse(ID, Valor);
}
void TControladora::SetTrazadorFuente(const std::string& ID, double Valor) { controlRed_.SetTrazadorFuente(ID, Valor); }
double TControladora::GetTrazadorFuente(const std::string& ID) const { return controlRed_.GetTrazadorFuente(ID); }
void TControladora::SetTuboProp(const std::string& Variable) { controlRed_.SetTuboProp(Variable); }
// Posicion and Valor stand side by side as int and double, so exchanging them compiles through
// conversion: position 4 and value 2.7 would turn into position 2 and value 4.0. SetValorVariable
// avoids this by naming the object with its ID.
void TControladora::SetValorObjeto(const std::string& Tipo, const std::string& Variable, int Posicion, double Valor) {
    controlRed_.SetValorObjeto(Tipo, Variable, Posicion, Valor);
}
void TControladora::SetValorVariable(const std::string& Tipo, const std::string& Variable, const std::string& ID,
                                     double Valor) {
    controlRed_.SetValorVariable(Tipo, Variable, ID, Valor);
}
bool TControladora::TieneVertices(const std::string& ID) const { return controlRed_.TieneVertices(ID); }
void TControladora::UpDateEmbalse(const std::string& ID, double X, double Y, double Z, double Carga,
                                  double Concentracion) {
    controlRed_.UpDateEmbalse(ID, X, Y, Z, Carga, Concentracion);
}
void TControladora::UpDateNodo(const std::string& ID, const std::string& Patron, double X, double Y, double Z,
                               double DemandaBase, double CoefEmisor, double ExpEmisor) {
    controlRed_.UpDateNodo(ID, Patron, X, Y, Z, DemandaBase, CoefEmisor, ExpEmisor);
}
// Compared with UpDateNodo, Trazador is inserted between DemandaBase and the two emitter values
// and not added at the end. Extending an existing UpDateNodo call by one last number would shift
// the emitter values: CoefEmisor would land in Trazador and ExpEmisor in CoefEmisor.
void TControladora::UpDateNodoCompleto(const std::string& ID, const std::string& Patron, double X, double Y, double Z,
                                       double DemandaBase, double Trazador, double CoefEmisor, double ExpEmisor) {
    controlRed_.UpDateNodoCompleto(ID, Patron, X, Y, Z, DemandaBase, Trazador, CoefEmisor, ExpEmisor);
}
// The levels are passed as maximum, minimum, initial, not in rising order. For a tank between 1
// and 5 that starts at 3 the arguments read 5, 1, 3. No comparison of the three is made here, so a
// wrong order is not caught at this point.
void TControladora::UpDateTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z,
                                 double Concentracion, double NivelMax, double NivelMin, double NivelIni,
                                 double CaudalBase, const std::string& Patron) {
    controlRed_.UpDateTanque(ID, Tipo, X, Y, Z, Concentracion, NivelMax, NivelMin, NivelIni, CaudalBase, Patron);
}
// SoloUniones is placed second, ahead of the two unions, and the other values must be supplied
// whatever it says; how it limits the update is up to controlRed_. Note Kb before Kw, the reverse
// of SetReaccionTubo.
void TControladora::UpDateTubo(const std::string& ID, bool SoloUniones, const std::string& UnionIni,
                               const std::string& UnionFin, double D, double L, double Rugosidad, double K, double Kb,
                               double Kw, const std::string& Estado) {
    controlRed_.UpDateTubo(ID, SoloUniones, UnionIni, UnionFin, D, L, Rugosidad, K, Kb, Kw, Estado);
}
void TControladora::UpDateVertice(const std::string& ID, double X, double Y, double Z) {
    controlRed_.UpDateVertice(ID, X, Y, Z);
}
// Two results come back: the bool and the list in NoConectadas. The vector is not cleared here, so
// a caller that uses one vector again should empty it first unless controlRed_ is known to do so.
bool TControladora::VerificarConectividad(std::vector<std::string>& NoConectadas) const {
    return controlRed_.VerificarConectividad(NoConectadas);
}
void TControladora::VerificarNivelesTanquesPaso(int Paso) { controlRed_.VerificarNivelesTanquesPaso(Paso); }

// ---- Another name ---------------------------------------------------------------------------

TListaGenerica& TControladora::GetVariablesEditablesVisibles(const std::string& Tipo) const {
    return controlRed_.GetVariablesTipo(Tipo);
}
// The three set operations share one method of controlRed_ and differ in the word sent. That word
// is compared as text on the other side, so a changed spelling here would still compile and has to
// be matched there.
void TControladora::NewGrupoUnion(const std::string& A, const std::string& B) {
    controlRed_.NewGrupoPorOperacion(A, B, "UNION");
}
void TControladora::NewGrupoInterseccion(const std::string& A, const std::string& B) {
    controlRed_.NewGrupoPorOperacion(A, B, "INTERSECCION");
}
// Order matters for a difference, unlike for a union or an intersection: with {1,2,3} and {2,3,4},
// one way round leaves {1} and the other {4}. A and B are therefore passed on in the order
// received, and must not be exchanged for tidiness.
void TControladora::NewGrupoDiferencia(const std::string& A, const std::string& B) {
    controlRed_.NewGrupoPorOperacion(A, B, "DIFERENCIA");
}
// Goes to UpDateBomba of controlRed_ and carries the pipe data as well as the curve. The similarly
// named UpdateBomba at the end of this class section reaches UpDateCurvaBomba and sends just the
// six curve numbers. The ten doubles here run D, L, Rugosidad, K, then H1 to H3, then Q1 to Q3.
void TControladora::UpDateBombaCompleta(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                        const std::string& Estado, double D, double L, double Rugosidad, double K,
                                        double H1, double H2, double H3, double Q1, double Q2, double Q3) {
    controlRed_.UpDateBomba(ID, UnionIni, UnionFin, Estado, D, L, Rugosidad, K, H1, H2, H3, Q1, Q2, Q3);
}
// Despite the name, no scenario is passed: the selection is made by type and variable alone. A
// caller that wants the series of one scenario has to narrow the result, or ask ExisteSerieDe,
// which does take a scenario.
std::vector<std::string> TControladora::GetSeriesEscenario(const std::string& Tipo, const std::string& Variable) const {
    return controlRed_.GetSeriesPorTipoVariable(Tipo, Variable);
}
void TControladora::CambiarNombreGrupo(const std::string& Nombre, const std::string& Nuevo) {
    controlRed_.RenombrarGrupo(Nombre, Nuevo);
}
void TControladora::EliminarSerie(const std::string& Serie) { controlRed_.DeleteSerie(Serie); }
void TControladora::EliminarSeries(const std::vector<std::string>& Series) { controlRed_.DeleteSeries(Series); }
// Mind the crossed names. This method calls GetSeriesMedidas of controlRed_, whereas the
// controller's own GetSeriesMedidas, with a type and a variable, calls GetElementosMedidos.
// Matching the two classes by name alone leads to the wrong method.
std::vector<std::string> TControladora::GetListaSeriesMedidas() const { return controlRed_.GetSeriesMedidas(); }
// The element is the last of the three strings, after the variable. ImportarSerieMedida puts the
// element ahead of the type, so the arguments cannot be carried over from there unchanged.
std::vector<std::string> TControladora::GetSeriesElemento(const std::string& Tipo, const std::string& Variable,
                                                          const std::string& IdElemento) const {
    return controlRed_.GetSeriesPorElemento(Tipo, Variable, IdElemento);
}
// Answers through GetElementosMedidos, so what comes back is defined by that method and not by the
// GetSeriesMedidas of controlRed_. Both return a vector of strings, and a mix-up would go
// unnoticed by the compiler.
std::vector<std::string> TControladora::GetSeriesMedidas(const std::string& Tipo, const std::string& Variable) const {
    return controlRed_.GetElementosMedidos(Tipo, Variable);
}

// ---- With an error prefix -------------------------------------------------------------------

void TControladora::AddValvula(const std::string& Tipo, const std::string& TuboID) {
    ConPrefijo("[TControladora.AddValvula] ", [&] { controlRed_.AddValvula(Tipo, TuboID); });
}
// Carries the same tag as AddValvula, so a reported message does not tell which of the two was
// called. The difference lies in Posicion and ZValvula, which are sent here and absent there.
void TControladora::AddValvulaEnPosicion(const std::string& Tipo, const std::string& TuboID, double Posicion,
                                         double ZValvula) {
    ConPrefijo("[TControladora.AddValvula] ",
               [&] { controlRed_.AddValvulaEnPosicion(Tipo, TuboID, Posicion, ZValvula); });
}
// Spelling changes on the way: Update in this class, UpDate in controlRed_. C++ names are
// case-sensitive, so a search for one spelling misses the other. SoloUniones comes before the
// unions here, but after them in the ...Completa methods for the specific valve kinds.
void TControladora::UpdateValvula(const std::string& ID, bool SoloUniones, const std::string& UnionIni,
                                  const std::string& UnionFin, double D, double L, double Rugosidad, double K,
                                  double Posicion, double ZValvula, const std::string& Estado) {
    ConPrefijo("[TControladora.UpdateValvula] ", [&] {
        controlRed_.UpDateValvula(ID, SoloUniones, UnionIni, UnionFin, D, L, Rugosidad, K, Posicion, ZValvula, Estado);
    });
}
// Sends the position and ZValvula without the pipe data, so a caller that has just moved a valve
// need not collect unions, diameter and the rest. Failures are tagged as in UpdateValvula.
void TControladora::UpdateValvulaPosicion(const std::string& ID, double Posicion, double ZValvula) {
    ConPrefijo("[TControladora.UpdateValvula] ", [&] { controlRed_.UpDateValvulaPosicion(ID, Posicion, ZValvula); });
}
// The names are shifted by one step between the classes: UpdateValvulaVRP here calls
// UpdateValvulaVRPPosicion, and it is UpdateValvulaVRPCompleta that calls the UpdateValvulaVRP of
// controlRed_. The VCC, VPG and VRC pairs below are shifted in the same way, so follow the call
// and not the name.
void TControladora::UpdateValvulaVRP(const std::string& ID, double Posicion, double ZValvula, double PObjetivo) {
    ConPrefijo("[TControladora.UpdateValvulaVRP] ",
               [&] { controlRed_.UpdateValvulaVRPPosicion(ID, Posicion, ZValvula, PObjetivo); });
}
// Adds the unions, the pipe data and the state to what the short form sends. PObjetivo stays
// directly after ZValvula, as in the short form, with Estado last. Seven doubles stand together,
// so check them against the signature: D, L, Rugosidad, K, Posicion, ZValvula, PObjetivo.
void TControladora::UpdateValvulaVRPCompleta(const std::string& ID, const std::string& UnionIni,
                                             const std::string& UnionFin, bool SoloUniones, double D, double L,
                                             double Rugosidad, double K, double Posicion, double ZValvula,
                                             double PObjetivo, const std::string& Estado) {
    ConPrefijo("[TControladora.UpdateValvulaVRP] ", [&] {
        controlRed_.UpdateValvulaVRP(ID, UnionIni, UnionFin, SoloUniones, D, L, Rugosidad, K, Posicion, ZValvula,
                                     PObjetivo, Estado);
    });
}
// Here the short form has the same name in both classes, unlike for the VRP kind. The last number
// is CaidaPresion, a pressure drop, in the slot where the VRP form has PObjetivo; both are
// doubles, so calling the method of the other kind compiles with the number taken in another
// sense.
void TControladora::UpdateValvulaVBPPosicion(const std::string& ID, double Posicion, double ZValvula,
                                             double CaidaPresion) {
    ConPrefijo("[TControladora.UpdateValvulaVRP] ",
               [&] { controlRed_.UpdateValvulaVBPPosicion(ID, Posicion, ZValvula, CaidaPresion); });
}
void TControladora::UpdateValvulaVBPCompleta(const std::string& ID, const std::string& UnionIni,
                                             const std::string& UnionFin, bool SoloUniones, double D, double L,
                                             double Rugosidad, double K, double Posicion, double ZValvula,
                                             double CaidaPresion, const std::string& Estado) {
    ConPrefijo("[TControladora.UpdateValvulaVRP] ", [&] {
        controlRed_.UpdateValvulaVBP(ID, UnionIni, UnionFin, SoloUniones, D, L, Rugosidad, K, Posicion, ZValvula,
                                     CaidaPresion, Estado);
    });
}
// QObjetivo, a flow, fills the slot that holds a pressure value in the VRP and VBP forms. The four
// valve arguments have the same types in all three, so nothing but the method name tells
// controlRed_ how to read the last number.
void TControladora::UpdateValvulaVCC(const std::string& ID, double Posicion, double ZValvula, double QObjetivo) {
    ConPrefijo("[TControladora.UpdateValvulaVCC] ",
               [&] { controlRed_.UpdateValvulaVCCPosicion(ID, Posicion, ZValvula, QObjetivo); });
}
void TControladora::UpdateValvulaVCCCompleta(const std::string& ID, const std::string& UnionIni,
                                             const std::string& UnionFin, bool SoloUniones, double D, double L,
                                             double Rugosidad, double K, double Posicion, double ZValvula,
                                             double QObjetivo, const std::string& Estado) {
    ConPrefijo("[TControladora.UpdateValvulaVCC] ", [&] {
        controlRed_.UpdateValvulaVCC(ID, UnionIni, UnionFin, SoloUniones, D, L, Rugosidad, K, Posicion, ZValvula,
                                     QObjetivo, Estado);
    });
}
// This kind needs three numbers after ZValvula, sent as Alpha, Beta, Gamma. They are forwarded in
// that order with no check, and the long form keeps them together in the same place, just before
// Estado.
void TControladora::UpdateVPG(const std::string& ID, double Posicion, double ZValvula, double Alpha, double Beta,
                              double Gamma) {
    ConPrefijo("[TControladora.UpdateVPG] ",
               [&] { controlRed_.UpdateValvulaVPGPosicion(ID, Posicion, ZValvula, Alpha, Beta, Gamma); });
}
void TControladora::UpdateVPGCompleta(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                      bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                                      double ZValvula, double Alpha, double Beta, double Gamma,
                                      const std::string& Estado) {
    ConPrefijo("[TControladora.UpdateVPG] ", [&] {
        controlRed_.UpdateValvulaVPG(ID, UnionIni, UnionFin, SoloUniones, D, L, Rugosidad, K, Posicion, ZValvula, Alpha,
                                     Beta, Gamma, Estado);
    });
}
// Curva is the second string, right after the ID, in both VRC forms. Two strings side by side can
// be exchanged without a compile error, in which case the curve name would be looked up as a
// valve. Whether the curve exists is not checked here.
void TControladora::UpdateValvulaVRC(const std::string& ID, const std::string& Curva, double Posicion, double ZValvula,
                                     double Apertura) {
    ConPrefijo("[UpdateValvulaVRC] ",
               [&] { controlRed_.UpdateValvulaVRCPosicion(ID, Curva, Posicion, ZValvula, Apertura); });
}
// With the curve added, four strings come before SoloUniones: ID, Curva, UnionIni, UnionFin. In
// the other ...Completa methods the unions follow the ID directly, so an argument list taken from
// one of them needs the curve inserted second.
void TControladora::UpdateValvulaVRCCompleta(const std::string& ID, const std::string& Curva,
                                             const std::string& UnionIni, const std::string& UnionFin, bool SoloUniones,
                                             double D, double L, double Rugosidad, double K, double Posicion,
                                             double ZValvula, double Apertura, const std::string& Estado) {
    ConPrefijo("[UpdateValvulaVRC] ", [&] {
        controlRed_.UpdateValvulaVRC(ID, Curva, UnionIni, UnionFin, SoloUniones, D, L, Rugosidad, K, Posicion, ZValvula,
                                     Apertura, Estado);
    });
}
// Changes the curve values alone: no unions, diameter or state go over, which is why the target is
// UpDateCurvaBomba and not UpDateBomba. Use UpDateBombaCompleta when the pipe data has to change
// too. As in AddBomba, the three H values precede the three Q values.
void TControladora::UpdateBomba(const std::string& ID, double H1, double H2, double H3, double Q1, double Q2,
                                double Q3) {
    ConPrefijo("[TControladora.UpdateBomba]", [&] { controlRed_.UpDateCurvaBomba(ID, H1, H2, H3, Q1, Q2, Q3); });
}
// The name differs from the other table requests, but the work is the same kind: GetTablaBombas is
// given the caller's matrix by reference. Unlike those, it runs under ConPrefijo. If it fails part
// of the way through, nothing here restores the earlier contents of Matriz.
void TControladora::LoadMatrixBombas(TMatrizGenerica& Matriz) const {
    ConPrefijo("[TControladora.LoadMatrixBombas] ", [&] { controlRed_.GetTablaBombas(Matriz); });
}
