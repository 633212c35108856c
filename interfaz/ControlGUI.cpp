/*
 * Stands between the user interface and the network controller reached through C(): most calls are
 * passed on, with checks, error prefixes or a change of argument order where needed. Colour scales
 * go to the colour control instead. Methods that replace the network let the controller act first
 * and only then touch the view and the remembered file name, so a failure that throws leaves both
 * as they were. Power and leakage figures are read from the controller after a calculation, which
 * the hourly variants let the caller skip. New IDs come from counters shared by the whole program
 * and are checked against the lists in use.
 */
#include "interfaz/ControlGUI.h"

#include <filesystem>
#include <fstream>

#include "interfaz/utilidades/ControlColor.h"
#include "interfaz/utilidades/EscenaMapa.h"
#include "interfaz/utilidades/SimboloSerieGrafica.h"
#include "logica/red/Bomba.h"
#include "logica/red/ControlRed.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// The counters of new IDs belong to the program run, not to the instance.
int contadorNodos = 0;
int contadorTubos = 0;
// OlvidarVistaRed sets the node and pipe counters back to 0 but not this one or the next, so the
// numbering of vertices and marks goes on from one network to another.
int contadorVertices = 0;
int contadorMarcas = 0;

// Holding the pointer in a function builds it at the first call, so it does not depend on the
// order in which statics of different source files are initialised. It is returned by reference
// because GetInstance fills it in place.
std::unique_ptr<TControlGUI>& InstanciaControlGUI() {
    static std::unique_ptr<TControlGUI> instancia;
    return instancia;
}

// The tank picture must be a readable Windows bitmap.
void VerificarImagen(const std::string& Archivo) {
    std::ifstream entrada(Archivo, std::ios::binary);
    char firma[2] = {};
    // Only the two signature bytes are tested. A file that is missing or shorter than two bytes
    // fails on the stream, another format fails on the letters, and the rest of the picture is not
    // looked at.
    if (!entrada || !entrada.read(firma, 2) || firma[0] != 'B' || firma[1] != 'M')
        throw NalvoError("No se pudo cargar la imagen " + Archivo);
}

// Inicio and Fin are the two halves of the message, with the ID written at the end of the first
// line and the start of the second. The comparison is exact, so "x" in lower case is accepted.
void RechazarGrupoReservado(const std::string& ID, const std::string& Inicio, const std::string& Fin) {
    if (ID == "X" || ID == "Y") throw NalvoError(Inicio + ID + "\n" + ID + Fin);
}

}  // namespace

TControlGUI& TControlGUI::GetInstance() {
    auto& instancia = InstanciaControlGUI();
    // If the constructor throws, for instance because the tank picture cannot be read, the pointer
    // stays empty and the next call tries again.
    if (!instancia) instancia.reset(new TControlGUI());
    return *instancia;
}

TControlGUI::TControlGUI()
    : fabrica_(*TListaOrdenadaFabrica::GetInstance()),
      controladora_(TControladora::GetInstance()),
      controlColor_(TControlColor::GetInstance()) {
    VerificarImagen(archivoTanque_);
    // The relative name is resolved against the working directory at construction. Storing the
    // full path keeps the picture reachable if the program changes directory later.
    archivoTanque_ = std::filesystem::absolute(archivoTanque_).string();
}

TControlGUI::~TControlGUI() = default;

// ---- Colour scales ----------------------------------------------------------------------------

void TControlGUI::AddEscala(const std::string& Nombre, const TIntegerList& Colores) { controlColor_.AddEscala(Nombre, Colores); }
void TControlGUI::EliminarEscala(const std::string& Nombre) { controlColor_.EliminarEscala(Nombre); }
bool TControlGUI::ExisteEscala(const std::string& Nombre) const { return controlColor_.ExisteEscala(Nombre); }
const TIntegerList& TControlGUI::GetColoresEscala(const std::string& Nombre) const { return controlColor_.GetColoresEscala(Nombre); }
void TControlGUI::SetColoresEscala(const std::string& Nombre, const TIntegerList& Colores) { controlColor_.SetColoresEscala(Nombre, Colores); }
std::vector<std::string> TControlGUI::GetNombresEscalas() const { return controlColor_.GetNombresEscalas(); }
int TControlGUI::GetNumEscalas() const { return controlColor_.GetNumEscalas(); }
void TControlGUI::AsignarEscala(const std::string& Escala, const std::string& Destino) { controlColor_.AsignarEscala(Escala, Destino); }
std::string TControlGUI::GetEscalaAsignada(const std::string& Destino) const { return controlColor_.GetEscalaAsignada(Destino); }
const TIntegerList& TControlGUI::GetColoresDestino(const std::string& Destino) const { return controlColor_.GetColoresDestino(Destino); }

// ---- Network files ----------------------------------------------------------------------------

void TControlGUI::NuevaRed() {
    // The controller goes first: if it throws, the view settings and the file name still describe
    // the network that was open.
    C().NuevaRed();
    OlvidarVistaRed();
    nombreArchivo_.clear();
}

// Puts the view back to its starting state for a network that has just replaced another. With the
// counters at 0, the next generated node and pipe IDs start again from "1", or from the first
// number not yet in use.
void TControlGUI::OlvidarVistaRed() {
    mostrarCurvasNivel_ = false;
    contadorNodos = 0;
    contadorTubos = 0;
    SetExtensionMapa(0, 0, 1000, 1000);
}

// The controller keeps the open network when the file cannot be read, and forgets it once read.
void TControlGUI::LoadFromTextFile(const std::string& Archivo) {
    C().LoadFromTextFile(Archivo);
    OlvidarVistaRed();
    nombreArchivo_ = Archivo;
}

void TControlGUI::SaveToTextFile(const std::string& Archivo) {
    C().SaveToTextFile(Archivo);
    // Set only after the save has returned, so a save that throws leaves the earlier name in
    // place. Saving under another name makes that file the current one.
    nombreArchivo_ = Archivo;
}

// Fits the map to the imported network instead of going back to the 0 to 1000 extent of
// OlvidarVistaRed. The node and pipe counters also keep their values, and GenerarId steps over any
// imported ID that matches the next number.
void TControlGUI::ImportarInp(const std::string& Archivo) {
    C().ImportarInp(Archivo);
    nombreArchivo_ = Archivo;
    DibujarRed();
    AjustarExtensionARed();
    CrearSerieExtension();
    AjustarEjes();
}

void TControlGUI::LoadFromAccess(const std::string& Archivo, const std::string& Usuario, const std::string& Clave) {
    C().LoadFromAccess(Archivo, Usuario, Clave);
    // A network read from a database has no text file behind it, so the name is emptied and the
    // name of the previous network's file does not stay on. LoadFromInterBase does the same.
    nombreArchivo_.clear();
    DibujarRed();
}

void TControlGUI::LoadFromInterBase(const std::string& Archivo, const std::string& Usuario,
                                    const std::string& Clave) {
    C().LoadFromInterBase(Archivo, Usuario, Clave);
    nombreArchivo_.clear();
    DibujarRed();
}

void TControlGUI::SaveToInterBase(const std::string& Archivo, const std::string& Usuario,
                                  const std::string& Clave) {
    // Unlike SaveToTextFile, this leaves nombreArchivo_ alone: the database copy does not become
    // the current file.
    C().SaveToInterBase(Archivo, Usuario, Clave);
}

void TControlGUI::CrearRedDesdeDXF(const std::string& ArchivoCotas) { C().CrearRedDesdeDXF(ArchivoCotas); }

// ---- Validating setters -----------------------------------------------------------------------

void TControlGUI::SetTamanoNodos(int Valor) {
    // The smallest accepted size is 1. The check comes before the assignment, so a rejected value
    // leaves the present size unchanged.
    if (Valor <= 0) throw NalvoError("El tamaño de los Nodos debe ser mayor a 0");
    tamanoNodos_ = Valor;
}

void TControlGUI::SetAnchoFlechas(int Valor) {
    // Zero is allowed here and for the height, unlike the node size; only negative values are
    // rejected.
    if (Valor < 0) throw NalvoError("El ancho de las flechas debe ser mayor o igual a 0");
    anchoFlechas_ = Valor;
}

void TControlGUI::SetAltoFlechas(int Valor) {
    if (Valor < 0) throw NalvoError("El alto de las flechas debe ser mayor o igual a 0");
    altoFlechas_ = Valor;
}

// ---- Operations that do more than forward -----------------------------------------------------

void TControlGUI::CrearGrupo(const std::string& ID, const std::string& Descripcion, const std::string& Tipo,
                             const std::string& Variable, const std::string& Texto5, const std::string& Texto6,
                             double Valor1, double Valor2) {
    RechazarGrupoReservado(ID, "No se puede Crear un Grupo con el ID =", " es un ID reservado para un Grupo especial.");
    // The two texts change places: Texto6 is passed before Texto5. Both are strings, so the
    // compiler would not notice if the order were altered.
    C().NewGrupo(ID, Descripcion, Tipo, Variable, Texto6, Texto5, Valor1, Valor2);
}

void TControlGUI::CrearGrupoEnumeracion(const std::string& ID, const std::string& Descripcion,
                                        const std::string& Tipo, const std::vector<TAgrupableItem*>& Objetos) {
    RechazarGrupoReservado(ID, "No se puede Crear un Grupo con el ID =", " es un ID reservado para un Grupo especial.");
    C().NewGrupoDeObjetos(ID, Descripcion, Tipo, Objetos);
}

void TControlGUI::EliminarGrupo(const std::string& ID) {
    // The check comes before the controller is called, so the groups X and Y cannot be deleted
    // through this method, just as the two creating methods refuse their IDs.
    RechazarGrupoReservado(ID, "No se puede eliminar el Grupo ", " es un Grupo Especial.");
    C().DeleteGrupo(ID);
}

void TControlGUI::AddCurva(const std::string& ID) {
    if (ID == "CONSTANTE") throw NalvoError("No se pueden crear cuvas con Id = 0");
    C().AddCurva(ID);
}

void TControlGUI::SetTuboProp(const std::string& Variable) {
    // The name is checked against the variables the controller accepts for the type TUBO before
    // the pipe property is changed.
    Verificar(C().EsVariableValida("TUBO", Variable),
              "[TControlGUI.SetTuboProp]:" + Variable + " no es una variable valida para los Tubos");
    C().SetTuboProp(Variable);
}

void TControlGUI::UpdateValvulaVRPCompleta(const std::string& ID, double Posicion, const std::string& UnionIni,
                                           const std::string& UnionFin, bool SoloUniones, double D, double L,
                                           double Rugosidad, double K, double ZValvula, double PObjetivo,
                                           const std::string& Estado) {
    ConPrefijo("[TControladora.UpdateValvulaVRP] ", [&] {
        // Posicion is the second parameter of this method but goes after K in the controller's
        // call. The numbers around it are all doubles, so a swap would compile without a warning;
        // the other valve updates ending in Completa that take SoloUniones after the junctions
        // follow the same order.
        C().UpdateValvulaVRPCompleta(ID, UnionIni, UnionFin, SoloUniones, D, L, Rugosidad, K, Posicion, ZValvula,
                                     PObjetivo, Estado);
    });
}

void TControlGUI::UpdateValvulaVCCCompleta(const std::string& ID, double Posicion, const std::string& UnionIni,
                                           const std::string& UnionFin, bool SoloUniones, double D, double L,
                                           double Rugosidad, double K, double ZValvula, double QObjetivo,
                                           const std::string& Estado) {
    // No ConPrefijo here or in UpdateVPGCompleta, so an error reaches the caller with the text it
    // was thrown with.
    C().UpdateValvulaVCCCompleta(ID, UnionIni, UnionFin, SoloUniones, D, L, Rugosidad, K, Posicion, ZValvula,
                                 QObjetivo, Estado);
}

void TControlGUI::UpdateVPGCompleta(const std::string& ID, double Posicion, const std::string& UnionIni,
                                    const std::string& UnionFin, bool SoloUniones, double D, double L,
                                    double Rugosidad, double K, double ZValvula, double Alpha, double Beta,
                                    double Gamma, const std::string& Estado) {
    C().UpdateVPGCompleta(ID, UnionIni, UnionFin, SoloUniones, D, L, Rugosidad, K, Posicion, ZValvula, Alpha, Beta,
                          Gamma, Estado);
}

void TControlGUI::UpdateValvulaVBPCompleta(const std::string& ID, double Posicion, const std::string& UnionIni,
                                           const std::string& UnionFin, bool SoloUniones, double D, double L,
                                           double Rugosidad, double K, double ZValvula, double CaidaPresion,
                                           const std::string& Estado) {
    ConPrefijo("[TControladora.UpdateValvulaVRP] ", [&] {
        C().UpdateValvulaVBPCompleta(ID, UnionIni, UnionFin, SoloUniones, D, L, Rugosidad, K, Posicion, ZValvula,
                                     CaidaPresion, Estado);
    });
}

int TControlGUI::GetIndiceBomba(const std::string& ID) const {
    const TRed& red = TControlRed::GetInstance().GetRed();
    TItem* tubo = red.GetListaTubos().Find(ID);
    // The cast gives null both for a null pointer and for a pipe of another class, so the two
    // cases end in the same error. The ID is looked up among all pipes because pumps are kept in
    // that list too.
    if (!dynamic_cast<TBomba*>(tubo)) throw NalvoError("El tubo " + ID + " no es una bomba");
    // The position is counted in the list of pumps, not in the list of pipes where the object was
    // found, so ordinary pipes do not affect it.
    return RedAuxiliar::Posicion(red.GetListaBombas(), tubo);
}

TListaIDs TControlGUI::GetListaTiempos() {
    // An extended period has its own list of times. Otherwise the list is built here with the
    // single entry "00:00", so the caller gets one time to show and not an empty list.
    if (C().GetPeriodoExtendido()) return C().GetListaTiempos();
    TListaIDs lista(fabrica_.CrearLista());
    lista->Add(new TItem("00:00"));
    return lista;
}

TListaGenerica& TControlGUI::GetUnidadesVariableActual(const std::string& Tipo) {
    // Takes two lookups: the controller first names the variable now selected for the type, and
    // that name then selects the list to return.
    return C().GetVariable(Tipo, C().GetCurrentVariable(Tipo));
}

void TControlGUI::GetUnidadVariableActual(const std::string& Tipo, std::string& Unidad) {
    Unidad = GetUnidadVariable(Tipo, GetCurrentVariable(Tipo));
}

double TControlGUI::GetPotenciaEntrada() {
    // Calculates before reading, so the figure belongs to the network as it stands now. Without
    // this step the controller would answer from its earlier results. GetPotenciaDisipada and
    // GetIANC keep the same order.
    CalcularHidraulica();
    return C().GetPotenciaEntrada();
}

double TControlGUI::GetPotenciaDisipada() {
    CalcularHidraulica();
    return C().GetPotenciaDisipada();
}

double TControlGUI::GetIANC() {
    CalcularHidraulica();
    return C().GetIANC();
}

namespace {

// Common first step of the hourly figures. The hour must be set before calculating, since the
// calculation is made for the simulation time then in force. With Calcular false nothing is
// solved, and the figure is read from the results the controller already holds.
void PrepararHora(TControladora& Controladora, const std::string& Hora, bool Calcular) {
    Controladora.SetSimulacionPorDefecto(Hora);
    if (Calcular) Controladora.CalcularDinamico();
}

}  // namespace

double TControlGUI::CalcularIANCHora(const std::string& Hora, bool Calcular) {
    PrepararHora(C(), Hora, Calcular);
    return C().GetIANC();
}

double TControlGUI::CalcularPotenciaDisipadaHora(const std::string& Hora, bool Calcular) {
    PrepararHora(C(), Hora, Calcular);
    return C().GetPotenciaDisipada();
}

double TControlGUI::CalcularPotenciaEntradaHora(const std::string& Hora, bool Calcular) {
    PrepararHora(C(), Hora, Calcular);
    return C().GetPotenciaEntrada();
}

double TControlGUI::CalcularIndiceResilienciaHora(const std::string& Hora, bool Calcular, double PresionObjetivo) {
    PrepararHora(C(), Hora, Calcular);
    // PresionObjetivo enters only when the index is read. It has no part in the calculation made
    // by PrepararHora, so the hydraulic results do not depend on it.
    return C().GetIndiceResiliencia(PresionObjetivo);
}

// Consumes the four lists: after a normal return the caller's pointers are null. All four must
// point to a list on entry, as each is dereferenced without a test; to ask for nothing of one
// kind, pass an empty list and not a null pointer.
void TControlGUI::GenerarSeriesResultados(std::unique_ptr<std::vector<std::string>>& VariablesTubo,
                                          std::unique_ptr<std::vector<std::string>>& VariablesNodo,
                                          std::unique_ptr<std::vector<std::string>>& Tubos,
                                          std::unique_ptr<std::vector<std::string>>& Nodos) {
    C().GenerarSeriesResultados(*VariablesTubo, *VariablesNodo, *Tubos, *Nodos);
    // Released only after the controller has finished with the lists. If it throws, these lines
    // are not reached and the caller still owns all four.
    VariablesTubo.reset();
    VariablesNodo.reset();
    Tubos.reset();
    Nodos.reset();
}

void TControlGUI::AddValvulaEnTubo(const std::string& Tipo, const std::string& TuboID) {
    // The lambda captures the arguments by reference, here and in the other ConPrefijo calls, so
    // it must run before the method returns and must not be stored for later.
    ConPrefijo("[TControladora.AddValvula] ", [&] { C().AddValvula(Tipo, TuboID); });
}

void TControlGUI::AddValvulaEnPosicion(const std::string& Tipo, const std::string& TuboID, double Posicion,
                                       double ZValvula) {
    ConPrefijo("[TControladora.AddValvula] ", [&] { C().AddValvulaEnPosicion(Tipo, TuboID, Posicion, ZValvula); });
}

void TControlGUI::AddValvulaNueva(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                                  const std::string& UnionFin, double D, double L, double Rugosidad, double K,
                                  bool PorDefecto) {
    ConPrefijo("[TControladora.AddValvula] ",
               [&] { C().AddValvulaTubo(Tipo, ID, UnionIni, UnionFin, D, L, Rugosidad, K, PorDefecto); });
}

void TControlGUI::UpdateValvulaCompleta(const std::string& ID, bool SoloUniones, const std::string& UnionIni,
                                        const std::string& UnionFin, double D, double L, double Rugosidad, double K,
                                        double Posicion, double ZValvula, const std::string& Estado) {
    ConPrefijo("[TControladora.UpdateValvula] ", [&] {
        // SoloUniones goes before the two junction names in this call, while the updates for the
        // particular valve types pass it after them.
        C().UpdateValvula(ID, SoloUniones, UnionIni, UnionFin, D, L, Rugosidad, K, Posicion, ZValvula, Estado);
    });
}

void TControlGUI::UpdateValvulaPosicion(const std::string& ID, double Posicion, double ZValvula) {
    ConPrefijo("[TControladora.UpdateValvula] ", [&] { C().UpdateValvulaPosicion(ID, Posicion, ZValvula); });
}

void TControlGUI::UpdateValvulaVRP(const std::string& ID, double Posicion, double ZValvula, double PObjetivo) {
    ConPrefijo("[TControladora.UpdateValvulaVRP] ", [&] { C().UpdateValvulaVRP(ID, Posicion, ZValvula, PObjetivo); });
}

void TControlGUI::UpdateValvulaVBPPosicion(const std::string& ID, double Posicion, double ZValvula,
                                           double CaidaPresion) {
    ConPrefijo("[TControladora.UpdateValvulaVRP] ",
               [&] { C().UpdateValvulaVBPPosicion(ID, Posicion, ZValvula, CaidaPresion); });
}

void TControlGUI::UpdateBomba(const std::string& ID, double H1, double H2, double H3, double Q1, double Q2,
                              double Q3) {
    // The six values go as the three H followed by the three Q, not as pairs. All are doubles, so
    // interleaving them would still compile.
    ConPrefijo("[TControlGUI.UpdateBomba]", [&] { C().UpdateBomba(ID, H1, H2, H3, Q1, Q2, Q3); });
}

// ---- New IDs ----------------------------------------------------------------------------------

std::string TControlGUI::GenerarId(int& Contador, TListaGenerica& Ocupados) {
    std::string candidato = std::to_string(++Contador);
    while (Ocupados.Existe(candidato)) candidato = std::to_string(++Contador);
    return candidato;
}

std::string TControlGUI::GenerarIdNodo() {
    return GenerarId(contadorNodos, TControlRed::GetInstance().GetRed().GetListaUniones());
}

std::string TControlGUI::GenerarIdTubo() {
    // Pumps are held in the pipe list too, as GetIndiceBomba relies on, so a new pipe ID cannot
    // repeat that of a pump.
    return GenerarId(contadorTubos, TControlRed::GetInstance().GetRed().GetListaTubos());
}

// Vertices and marks each have their own counter and list, so the same number may be given to one
// of each.
std::string TControlGUI::GenerarIdVertice() { return GenerarId(contadorVertices, C().GetVertices()); }

std::string TControlGUI::GenerarIdMarca() { return GenerarId(contadorMarcas, C().GetMarcas()); }
