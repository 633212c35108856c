// Editing of the network: adding, updating, replacing and removing elements.
#include <algorithm>
#include <typeinfo>

#include "logica/red/Bomba.h"
#include "logica/red/ControlValvula.h"
#include "logica/red/Embalse.h"
#include "logica/red/GrafoVertice.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tanque.h"
#include "logica/red/Valvula.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/UtilidadesDistancia.h"

namespace {

// Takes the item out of the list by identity; nothing when absent.
void QuitarDeLista(TListaGenerica& Lista, const TItem* Item) {
    const int posicion = RedAuxiliar::Posicion(Lista, Item);
    if (posicion > 0) Lista.RemoveAt(posicion);
}

// Destroys the object by erasing its owning pointer, so it must already be out of every list that
// points to it, and the caller can't use it afterwards.
template <class T>
void Liberar(std::vector<std::unique_ptr<T>>& Propios, const T* Item) {
    std::erase_if(Propios, [Item](const std::unique_ptr<T>& p) { return p.get() == Item; });
}

}  // namespace

// ---- Adding ---------------------------------------------------------------------------

void TRed::IncorporarUnion(std::unique_ptr<TUnion> Union, TListaGenerica& Lista) {
    // The graph goes first while the unique_ptr still owns the union: if the graph throws, the
    // object is freed and the list is untouched. Ownership is given up only once the graph has
    // accepted it.
    grafo_->AddUnion(Union.get());
    Lista.Add(Union.release());
}

// Single entry point for pipes, valves and pumps. As with unions, the graph must accept the arc
// before ownership is released. Valves and pumps go into tubos_ as well as into their own list, so
// any removal has to clear both.
void TRed::IncorporarArco(std::unique_ptr<TTubo> Tubo) {
    grafo_->AddArco(Tubo.get());
    TTubo* tubo = Tubo.release();
    tubos_->Add(tubo);
    // A plain pipe is neither a valve nor a pump.
    if (typeid(*tubo) == typeid(TTubo)) return;
    if (dynamic_cast<TValvula*>(tubo)) valvulas_->Add(tubo);
    if (dynamic_cast<TBomba*>(tubo)) bombas_->Add(tubo);
}

void TRed::AddNodo(std::unique_ptr<TNodo> Nodo) {
    ConPrefijo("[TRed.AddNodo]", [&] {
        // With no node there is no node ID to report, so the error carries the network's ID.
        if (!Nodo) throw TLaUnionNoEsUnNodoException(GetID());
        IncorporarUnion(std::move(Nodo), *nodos_);
    });
}

void TRed::AddNodoDatos(const std::string& ID, double X, double Y, double Z, double DemandaBase) {
    try {
        auto nodo = std::make_unique<TNodo>(ID, grafo_.get(), X, Y, Z, DemandaBase);
        // New nodes start on pattern "0"; a different one has to be assigned afterwards.
        nodo->SetPatron("0");
        IncorporarUnion(std::move(nodo), *nodos_);
    } catch (const TGrafoException&) {
        // Graph errors keep their type and text, so callers can still catch them as such; any
        // other standard exception becomes a NalvoError with the prefix.
        throw;
    } catch (const std::exception& e) {
        throw NalvoError(std::string("[TRed.AddNodo]") + e.what());
    }
}

void TRed::AddEmbalse(std::unique_ptr<TEmbalse> Embalse) {
    ConPrefijo("[TRed.AddEmbalse]", [&] {
        if (!Embalse) throw TRedException(GetID(), "El Item no es un EMBALSE");
        IncorporarUnion(std::move(Embalse), *fuentes_);
    });
}

void TRed::AddEmbalseDatos(const std::string& ID, double X, double Y, double Z, double Carga) {
    ConPrefijoGrafo("[TRed.AddEmbalse]", [&] {
        IncorporarUnion(std::make_unique<TEmbalse>(ID, grafo_.get(), X, Y, Z, Carga), *fuentes_);
    });
}

void TRed::AddTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z, TPatron* Patron) {
    auto tanque = std::make_unique<TTanque>(ID, grafo_.get(), X, Y, Z, Tipo);
    // The pattern is set before the tank enters the network, so the sources list doesn't hold one
    // still waiting for it.
    tanque->SetPatron(Patron);
    IncorporarUnion(std::move(tanque), *fuentes_);
}

void TRed::AddTanqueCompleto(const std::string& ID, const std::string& Tipo, double NivelIni, double NivelMax,
                             double NivelMin, double CaudalBase, TPatron* Patron) {
    auto tanque = std::make_unique<TTanque>(ID, Tipo, grafo_.get(), NivelIni, NivelMax, NivelMin, CaudalBase);
    tanque->SetPatron(Patron);
    IncorporarUnion(std::move(tanque), *fuentes_);
}

void TRed::AddTanqueObjeto(std::unique_ptr<TTanque> Tanque) {
    Verificar(Tanque != nullptr, "El Item no es un TANQUE");
    IncorporarUnion(std::move(Tanque), *fuentes_);
}

TTubo& TRed::AddTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                     double L, double Rugosidad, double K) {
    // Checked before the pipe is created: a pipe can't start and end at the same union.
    Verificar(UnionIni != UnionFin, "[TRed.AddTubo]\nLos ID deben ser diferentes");
    // The explicit return type is needed: without it the lambda would return a copy of the pipe
    // instead of a reference to the one in the network.
    return ConPrefijoGrafo("[TRed.AddTubo]", [&]() -> TTubo& {
        auto tubo = std::make_unique<TTubo>(ID, grafo_.get(), UnionIni, UnionFin);
        tubo->SetValores(D, L, Rugosidad, K);
        // Taken before the move. Only the pointer changes hands, the pipe stays where it is, so
        // the reference remains valid.
        TTubo& agregado = *tubo;
        IncorporarArco(std::move(tubo));
        return agregado;
    });
}

void TRed::AddTuboGrafo(std::unique_ptr<TTubo> Tubo) {
    Verificar(Tubo != nullptr, "El Item no es un TUBO");
    IncorporarArco(std::move(Tubo));
}

// Builds the valve of the requested kind without adding it to the network. The factory's raw
// pointer is wrapped at once, so the valve is freed if a later step throws; the caller passes it
// to IncorporarArco or ReemplazarArco.
std::unique_ptr<TValvula> TRed::CrearValvula(const std::string& Tipo, const std::string& ID,
                                             const std::string& UnionIni, const std::string& UnionFin,
                                             double Posicion, double ZValvula, double D, double L, double Rugosidad,
                                             double K) {
    return std::unique_ptr<TValvula>(TControlValvula::GetInstance().CrearValvula(
        Tipo, ID, UnionIni, UnionFin, Posicion, ZValvula, D, L, Rugosidad, K, grafo_.get()));
}

void TRed::AddValvulaCompleta(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                              const std::string& UnionFin, double Posicion, double ZValvula, double D, double L,
                              double Rugosidad, double K) {
    ConPrefijo("[TRed.AddValvula] ", [&] {
        IncorporarArco(CrearValvula(Tipo, ID, UnionIni, UnionFin, Posicion, ZValvula, D, L, Rugosidad, K));
    });
}

// Same as AddValvulaCompleta with the valve at half the length and elevation 0: a length of 80
// puts it at 40.
void TRed::AddValvulaEnMitad(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                             const std::string& UnionFin, double D, double L, double Rugosidad, double K) {
    ConPrefijo("[TRed.AddValvula] ", [&] {
        IncorporarArco(CrearValvula(Tipo, ID, UnionIni, UnionFin, L / 2, 0, D, L, Rugosidad, K));
    });
}

void TRed::AddBombaCompleta(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                            double H1, double H2, double H3, double Q1, double Q2, double Q3, double D, double L,
                            double Rugosidad, double K) {
    ConPrefijo("[TRed.AddBomba]", [&] {
        IncorporarArco(std::make_unique<TBomba>(ID, UnionIni, UnionFin, H1, H2, H3, Q1, Q2, Q3, D, L, Rugosidad, K,
                                                grafo_.get()));
    });
}

void TRed::AddVertice(const std::string& ID, const std::string& TuboID, double X, double Y, double Z) {
    ConPrefijoGrafo("[TRed.AddVertice]", [&] {
        // The pipe is looked up before anything is added, because the vertex has to be attached to
        // it.
        auto* tubo = static_cast<TTubo*>(tubos_->Find(TuboID));
        // Checked before building, so a duplicate ID leaves the vertex list, the vertex graph and
        // the pipe as they were.
        if (vertices_->Existe(ID)) throw TElementoYaExisteException(ID);
        auto vertice = std::make_unique<TVertice>(ID, grafoVertice_.get(), X, Y, Z, TuboID);
        vertices_->Add(vertice.get());
        grafoVertice_->AddVertice(vertice.get());
        tubo->AddVertice(vertice.get());
        // The vertex list, the vertex graph and the pipe hold plain pointers; this vector is the
        // owner. Moving the unique_ptr doesn't move the vertex, so those pointers stay good until
        // QuitarVertice frees it.
        verticesPropios_.push_back(std::move(vertice));
    });
}

void TRed::AddMarca(const std::string& ID, const std::string& Texto, double X, double Y) {
    ConPrefijoGrafo("[TRed.AddMarca]", [&] {
        auto marca = std::make_unique<TMarca>(ID, X, Y, Texto);
        marcas_->Add(marca.get());
        // Same ownership as vertices: marcas_ only points to the mark, and DelMarca frees it
        // through this vector.
        marcasPropias_.push_back(std::move(marca));
    });
}

// ---- Updating -------------------------------------------------------------------------

void TRed::UpDateNodo(const std::string& ID, double X, double Y, double Z, double DemandaBase, double CoefEmisor,
                      double ExpEmisor) {
    ConPrefijoGrafo("[TRed.UpDateNodo]", [&] {
        auto* nodo = dynamic_cast<TNodo*>(grafo_->GetUnion(ID));
        // The ID may belong to a reservoir or a tank, since the graph holds all unions together;
        // the cast fails for those and nothing is changed.
        if (!nodo) throw TLaUnionNoEsUnNodoException(ID);
        nodo->SetValores(X, Y, Z);
        nodo->SetValor("DEMANDA_BASE", DemandaBase);
        nodo->SetValor("Coeficiente_Emisor", CoefEmisor);
        nodo->SetValor("Exponente_Emisor", ExpEmisor);
    });
}

// UpDateNodo plus the tracer. Use the shorter one to keep the tracer a node already has.
void TRed::UpDateNodoCompleto(const std::string& ID, double X, double Y, double Z, double DemandaBase,
                              double Trazador, double CoefEmisor, double ExpEmisor) {
    ConPrefijoGrafo("[TRed.UpDateNodo]", [&] {
        auto* nodo = dynamic_cast<TNodo*>(grafo_->GetUnion(ID));
        if (!nodo) throw TLaUnionNoEsUnNodoException(ID);
        nodo->SetValores(X, Y, Z);
        nodo->SetValor("DEMANDA_BASE", DemandaBase);
        nodo->SetTrazador(Trazador);
        nodo->SetCoeficienteEmisor(CoefEmisor);
        nodo->SetExponenteEmisor(ExpEmisor);
    });
}

void TRed::UpDateEmbalse(const std::string& ID, double X, double Y, double Z, double Carga, double Concentracion) {
    ConPrefijoGrafo("[TRed.UpDateNodo]", [&] {
        auto* embalse = dynamic_cast<TEmbalse*>(grafo_->GetUnion(ID));
        if (!embalse) throw TLaUnionNoEsUnEmbalseException(ID);
        embalse->UpDateValores(X, Y, Z);
        // The reservoir's load is stored as its head, the value that the head calculations read.
        embalse->SetLGH(Carga);
        embalse->SetConcentracion(Concentracion);
    });
}

void TRed::UpDateTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                      double L, double Rugosidad, double K, double Kb, double Kw) {
    ConPrefijoGrafo("[TRed.UpDateTubo]", [&] {
        // Valves and pumps are pipes too and pass this cast, so their common data can be updated
        // from here.
        auto* tubo = dynamic_cast<TTubo*>(grafo_->GetArco(ID));
        if (!tubo) throw TElArcoNoEsUnTuboException(ID);
        tubo->SetValores(D, L, Rugosidad, K);
        tubo->SetKb(Kb);
        tubo->SetKw(Kw);
        // The ends are given by ID and resolved to the graph's own unions, so both must already be
        // in the network.
        tubo->SetUniones(grafo_->GetUnion(UnionIni), grafo_->GetUnion(UnionFin));
    });
}

// Looks the arc up in the graph and insists on a valve of whatever kind; a plain pipe or a pump
// gives the error.
TValvula* TRed::ValvulaPorID(const std::string& ID) const {
    auto* valvula = dynamic_cast<TValvula*>(grafo_->GetArco(ID));
    if (!valvula) throw NalvoError("El Arco NO es una válvula");
    return valvula;
}

// Narrows the search to one valve class in two steps with separate messages: a plain pipe fails as
// not being a valve, while a flow control valve requested as a pressure reducing one fails with
// Mensaje.
template <class V>
V* TRed::ValvulaDeClase(const std::string& ID, const char* Mensaje) const {
    auto* valvula = dynamic_cast<V*>(ValvulaPorID(ID));
    if (!valvula) throw NalvoError(Mensaje);
    return valvula;
}

TBomba* TRed::BombaPorID(const std::string& ID) const {
    auto* bomba = dynamic_cast<TBomba*>(grafo_->GetArco(ID));
    if (!bomba) throw NalvoError("El Arco NO es una bomba");
    return bomba;
}

// Writes the data common to all valve kinds and reconnects the ends. The setting that belongs to
// one class, such as a target pressure or flow, is written by the caller afterwards.
void TRed::ActualizarValvula(TValvula& Valvula, const std::string& UnionIni, const std::string& UnionFin, double D,
                             double L, double Rugosidad, double K, double Posicion, double ZValvula) {
    Valvula.SetValores(D, L, Rugosidad, K);
    Valvula.SetPosicion(Posicion);
    Valvula.SetZValvula(ZValvula);
    Valvula.SetUniones(grafo_->GetUnion(UnionIni), grafo_->GetUnion(UnionFin));
}

// Works for any valve kind and leaves the settings of its class as they were.
void TRed::UpDateValvula(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                         double L, double Rugosidad, double K, double Posicion, double ZValvula) {
    ConPrefijoGrafo("[TRed.UpDateValvula]", [&] {
        ActualizarValvula(*ValvulaPorID(ID), UnionIni, UnionFin, D, L, Rugosidad, K, Posicion, ZValvula);
    });
}

// Moves the valve along its pipe and in elevation, with no change to ends, dimensions or losses.
void TRed::UpDateValvulaParametros(const std::string& ID, double Posicion, double ZValvula) {
    ConPrefijoGrafo("[TRed.UpDateValvula]", [&] {
        TValvula* valvula = ValvulaPorID(ID);
        valvula->SetPosicion(Posicion);
        valvula->SetZValvula(ZValvula);
    });
}

namespace {
// Texts for ValvulaDeClase when the arc is a valve of another class than the one being updated.
constexpr const char* kNoVRP = "La válvula no es una reductora de presión";
constexpr const char* kNoVCC = "La válvula no es de control de caudal";
constexpr const char* kNoVPG = "La válvula no es de propósito general";
constexpr const char* kNoVBP = "La válvula no es una reguladora de presión";
constexpr const char* kNoVRC = "La válvula no es de regulación de cierre";
}  // namespace

// The ID is resolved twice: as any valve for the common data, then as a pressure reducing valve
// for its target pressure. The other full updates of a valve class follow the same pattern.
void TRed::UpdateValvulaVRP(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                            double L, double Rugosidad, double K, double Posicion, double ZValvula, double PObjetivo) {
    ConPrefijoGrafo("[TRed.UpdateValvulaVRP]", [&] {
        ActualizarValvula(*ValvulaPorID(ID), UnionIni, UnionFin, D, L, Rugosidad, K, Posicion, ZValvula);
        ValvulaDeClase<TValvulaReductoraPresion>(ID, kNoVRP)->SetPObjetivo(PObjetivo);
    });
}

// The class is checked first, so a valve of another kind is rejected before any value is written.
// The other short updates also do this.
void TRed::UpdateValvulaVRPParametros(const std::string& ID, double Posicion, double ZValvula, double PObjetivo) {
    ConPrefijoGrafo("[TRed.UpdateValvulaVRP]", [&] {
        auto* valvula = ValvulaDeClase<TValvulaReductoraPresion>(ID, kNoVRP);
        valvula->SetPosicion(Posicion);
        valvula->SetZValvula(ZValvula);
        valvula->SetPObjetivo(PObjetivo);
    });
}

void TRed::UpdateValvulaVCC(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                            double L, double Rugosidad, double K, double Posicion, double ZValvula, double QObjetivo) {
    ConPrefijoGrafo("[TRed.UpdateValvulaVCC]", [&] {
        ActualizarValvula(*ValvulaPorID(ID), UnionIni, UnionFin, D, L, Rugosidad, K, Posicion, ZValvula);
        // The target flow exists only in the flow control class, hence the second, narrower
        // lookup.
        ValvulaDeClase<TValvulaControlCaudal>(ID, kNoVCC)->SetQObjetivo(QObjetivo);
    });
}

void TRed::UpdateValvulaVCCParametros(const std::string& ID, double Posicion, double ZValvula, double QObjetivo) {
    ConPrefijoGrafo("[TRed.UpdateValvulaVCC]", [&] {
        auto* valvula = ValvulaDeClase<TValvulaControlCaudal>(ID, kNoVCC);
        valvula->SetPosicion(Posicion);
        valvula->SetZValvula(ZValvula);
        valvula->SetQObjetivo(QObjetivo);
    });
}

void TRed::UpdateValvulaVPG(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                            double L, double Rugosidad, double K, double Posicion, double ZValvula, double Alpha,
                            double Beta, double Gamma) {
    ConPrefijoGrafo("[TRed.UpdateValvulaVPG]", [&] {
        ActualizarValvula(*ValvulaPorID(ID), UnionIni, UnionFin, D, L, Rugosidad, K, Posicion, ZValvula);
        // One lookup serves the three coefficients, which this class alone has.
        auto* valvula = ValvulaDeClase<TValvulaPropositoGeneral>(ID, kNoVPG);
        valvula->SetAlpha(Alpha);
        valvula->SetBeta(Beta);
        valvula->SetGamma(Gamma);
    });
}

// Changes position, elevation and the three coefficients; the dimensions and ends of the pipe
// stay.
void TRed::UpdateValvulaVPGParametros(const std::string& ID, double Posicion, double ZValvula, double Alpha,
                                      double Beta, double Gamma) {
    ConPrefijoGrafo("[TRed.UpdateValvulaVCC]", [&] {
        auto* valvula = ValvulaDeClase<TValvulaPropositoGeneral>(ID, kNoVPG);
        valvula->SetPosicion(Posicion);
        valvula->SetZValvula(ZValvula);
        valvula->SetAlpha(Alpha);
        valvula->SetBeta(Beta);
        valvula->SetGamma(Gamma);
    });
}

void TRed::UpdateValvulaVBP(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                            double L, double Rugosidad, double K, double Posicion, double ZValvula,
                            double CaidaPresion) {
    ConPrefijoGrafo("[TRed.UpdateValvulaVRP]", [&] {
        ActualizarValvula(*ValvulaPorID(ID), UnionIni, UnionFin, D, L, Rugosidad, K, Posicion, ZValvula);
        // The pressure drop is the setting that belongs to this class; the rest was written by the
        // common update.
        ValvulaDeClase<TValvulaReguladoraPresion>(ID, kNoVBP)->SetCaidaPresion(CaidaPresion);
    });
}

void TRed::UpdateValvulaVBPParametros(const std::string& ID, double Posicion, double ZValvula, double CaidaPresion) {
    ConPrefijoGrafo("[TRed.UpdateValvulaVRP]", [&] {
        auto* valvula = ValvulaDeClase<TValvulaReguladoraPresion>(ID, kNoVBP);
        valvula->SetPosicion(Posicion);
        valvula->SetZValvula(ZValvula);
        valvula->SetCaidaPresion(CaidaPresion);
    });
}

// Full update of a regulation valve: common data, opening and curve. K is used twice, as the arc's
// minor loss coefficient and as the valve's total coefficient.
void TRed::UpdateValvulaVRCCompleto(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                    double D, double L, double Rugosidad, double K, double Posicion, double ZValvula,
                                    double Apertura, TCurva* Curva) {
    ConPrefijoGrafo("[TRed.UpdateValvulaVPG]", [&] {
        ActualizarValvula(*ValvulaPorID(ID), UnionIni, UnionFin, D, L, Rugosidad, K, Posicion, ZValvula);
        auto* valvula = ValvulaDeClase<TValvulaRegulacion>(ID, kNoVRC);
        valvula->SetPorcentajeApertura(Apertura);
        valvula->SetCurva(Curva);
        valvula->SetCoeficienteTotal(K);
    });
}

// Changes the opening and the curve without passing a K, so the total coefficient isn't set here.
// PrepararEstatico calls CalcularCoeficiente on these valves before a static run.
void TRed::UpdateValvulaVRC(const std::string& ID, TCurva* Curva, double Posicion, double ZValvula, double Apertura) {
    ConPrefijoGrafo("[TRed.UpdateValvulaVRC]", [&] {
        auto* valvula = ValvulaDeClase<TValvulaRegulacion>(ID, kNoVRC);
        valvula->SetPosicion(Posicion);
        valvula->SetZValvula(ZValvula);
        valvula->SetPorcentajeApertura(Apertura);
        valvula->SetCurva(Curva);
    });
}

// Updates the pump both as a pipe, with its dimensions and ends, and through its H and Q values;
// UpdateBomba is for the H and Q values alone.
void TRed::UpDateBombaCompleto(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                               double D, double L, double Rugosidad, double K, double H1, double H2, double H3,
                               double Q1, double Q2, double Q3) {
    ConPrefijoGrafo("[TRed.UpDateTubo]", [&] {
        TBomba* bomba = BombaPorID(ID);
        bomba->SetValores(D, L, Rugosidad, K);
        bomba->SetH1(H1);
        bomba->SetH2(H2);
        bomba->SetH3(H3);
        bomba->SetQ1(Q1);
        bomba->SetQ2(Q2);
        bomba->SetQ3(Q3);
        bomba->SetUniones(grafo_->GetUnion(UnionIni), grafo_->GetUnion(UnionFin));
    });
}

void TRed::UpdateBomba(const std::string& ID, double H1, double H2, double H3, double Q1, double Q2, double Q3) {
    ConPrefijoGrafo("[TRed.UpdateBomba]", [&] {
        TBomba* bomba = BombaPorID(ID);
        bomba->SetH1(H1);
        bomba->SetH2(H2);
        bomba->SetH3(H3);
        bomba->SetQ1(Q1);
        bomba->SetQ2(Q2);
        bomba->SetQ3(Q3);
    });
}

void TRed::UpDateVertice(const std::string& ID, double X, double Y, double Z) {
    ConPrefijoGrafo("[TRed.UpDateVertice]",
                    [&] { static_cast<TVertice*>(vertices_->Find(ID))->SetValores(X, Y, Z); });
}

// Changes position and elevation of any union, whether node, reservoir or tank.
void TRed::SetCoordenadas(const std::string& ID, double X, double Y, double Z) {
    TUnion* u = grafo_->GetUnion(ID);
    u->SetX(X);
    u->SetY(Y);
    u->SetZ(Z);
    // Writing the level back unchanged makes the tank run its level setter again with the new
    // elevation, so this has to come after SetZ.
    if (auto* tanque = dynamic_cast<TTanque*>(u)) tanque->SetNivelIni(tanque->GetNivelIni());
}

// Moves the union in plan only. The elevation stays, so a tank's level needs no refresh as in
// SetCoordenadas.
void TRed::SetXY(const std::string& ID, double X, double Y) {
    TUnion* u = grafo_->GetUnion(ID);
    u->SetX(X);
    u->SetY(Y);
}

void TRed::CerrarTubo(const std::string& ID) {
    auto* tubo = dynamic_cast<TTubo*>(grafo_->GetArco(ID));
    // Valves and pumps pass this test as well, so they can be closed through here.
    if (!tubo) throw TElArcoNoEsUnTuboException(ID);
    tubo->Cerrar();
}

void TRed::SetCurvaVRC(TCurva* Curva, const std::string& ID) {
    // Built as a local because ValvulaDeClase takes a plain character pointer, which must stay
    // valid during the call.
    const std::string mensaje = "La válvula " + ID + " no es VRC";
    ValvulaDeClase<TValvulaRegulacion>(ID, mensaje.c_str())->SetCurva(Curva);
}

std::string TRed::GetCurvaVRC(const std::string& ID) const {
    const std::string mensaje = "La válvula " + ID + " no es VRC";
    return ValvulaDeClase<TValvulaRegulacion>(ID, mensaje.c_str())->GetCurva();
}

// ---- Tanks ----------------------------------------------------------------------------

void TRed::UpDateTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z,
                        double Concentracion, double NivelMax, double NivelMin, double NivelIni, double CaudalBase,
                        TPatron* Patron) {
    // The three checks come before the tank is even looked up, so rejected levels change nothing.
    // They demand minimum <= initial <= maximum, equality allowed: 1, 2 and 5 pass, while an
    // initial level of 6 fails the second check.
    if (NivelMin > NivelMax)
        throw NalvoError("El nivel mínimo del tanque " + ID + " no puede ser mayor a su nivel máximo");
    if (NivelMax < NivelIni)
        throw NalvoError("El nivel máximo del tanque " + ID + " no puede ser mayor a su nivel de inicial");
    // Written as a negation, so a NaN in the minimum or the initial level is rejected too.
    if (!(NivelMin <= NivelIni))
        throw NalvoError("El nivel mínimo del tanque " + ID + " no puede ser mayor a su nivel de inicial");
    TTanque* tanque = GetTanquePorID(ID);
    tanque->SetTipo(Tipo);
    // Only inlet and outlet tanks take a base flow and a pattern from here. For another type both
    // arguments are ignored and the tank keeps the ones it had.
    if (Tipo == "ENTRADA" || Tipo == "SALIDA") {
        tanque->SetCaudalBase(CaudalBase);
        tanque->SetPatron(Patron);
    }
    tanque->UpDateValores(X, Y, Z);
    tanque->SetConcentracion(Concentracion);
    tanque->SetNivelMax(NivelMax);
    tanque->SetNivelMin(NivelMin);
    // The initial level is set after the elevation and the limits, the same order that
    // SetCoordenadas keeps.
    tanque->SetNivelIni(NivelIni);
}

void TRed::SetPatronTanque(const std::string& ID, TPatron* Patron) {
    // The message is built by the caller so that it names the ID that was asked for.
    TanqueConMensaje(ID, "La fuente " + ID + " no es un tanque")->SetPatron(Patron);
}

void TRed::SetDiametroTanque(const std::string& ID, double Diametro) {
    TanqueConMensaje(ID, "La fuente " + ID + " no es un tanque")->SetDiametro(Diametro);
}

void TRed::SetDimensionesTanque(const std::string& ID, double Ancho, double Largo) {
    TanqueConMensaje(ID, "La fuente " + ID + " no es un tanque")->SetDimensiones(Ancho, Largo);
}

void TRed::SetFormaTanque(const std::string& ID, const std::string& Forma) {
    TanqueConMensaje(ID, "La Fuente con id: " + ID + " no es un Tanque")->SetForma(Forma);
}

// ---- Replacing one arc kind by another --------------------------------------------------

void TRed::VerificarNoEsValvulaNiBomba(const std::string& ID, const std::string& TextoValvula,
                                       const std::string& TextoBomba) const {
    // Looks in tubos_, which also holds valves and pumps, so a single search is enough. The texts
    // are parameters because the callers word the errors differently.
    TItem* item = tubos_->Find(ID);
    if (dynamic_cast<TValvula*>(item)) throw NalvoError(TextoValvula);
    if (dynamic_cast<TBomba*>(item)) throw NalvoError(TextoBomba);
}

// Swaps an arc for another with the same ID, keeping its vertices. The new arc must be complete on
// entry, since the old one is gone by the end and its data can't be read any more; callers must
// not use Viejo after the call.
void TRed::ReemplazarArco(TTubo& Viejo, std::unique_ptr<TTubo> Nuevo) {
    auto vertices = fabrica_->CrearLista();
    // Only the pointers are copied, into a list that the new arc will own. The vertices themselves
    // stay, and they refer to their pipe by ID, which doesn't change, so the vertex graph needs no
    // update.
    for (TItem* v : RedAuxiliar::Elementos(Viejo.GetVertices())) vertices->Add(v);
    Nuevo->SetVertices(std::move(vertices));
    QuitarDeLista(*valvulas_, &Viejo);
    QuitarDeLista(*bombas_, &Viejo);
    // The old arc leaves the lists before the graph drops it, because the search in a sorted list
    // reads the item's ID and needs the object alive.
    QuitarDeLista(*tubos_, &Viejo);
    grafo_->DelArco(Viejo.GetID());
    // Added only after the old arc is out, so that two arcs with one ID aren't in the graph
    // together. The position in tubos_ may change, so indexes held from before the swap no longer
    // apply.
    IncorporarArco(std::move(Nuevo));
}

// Turns a plain pipe into a valve that keeps its ID, ends, dimensions, losses, vertices and open
// state. An arc that is already a valve or a pump is refused, and every standard exception ends as
// a NalvoError.
void TRed::ConvertirEnValvula(const std::string& Tipo, const std::string& ID, double Posicion, double ZValvula) {
    try {
        VerificarNoEsValvulaNiBomba(ID, "El tubo ya es una válvula", "El tubo ya es una bomba");
        TTubo* tubo = GetTubo(ID);
        auto valvula = CrearValvula(Tipo, ID, tubo->GetUnionIni()->GetID(), tubo->GetUnionFin()->GetID(), Posicion,
                                    ZValvula, tubo->GetDiametro(), tubo->GetLongitud(), tubo->GetRugosidad(),
                                    tubo->GetCoefMenores());
        // The open state isn't among the data given to CrearValvula, so it is copied here, while
        // the old pipe still exists.
        valvula->SetAbierto(tubo->GetAbierto());
        ReemplazarArco(*tubo, std::move(valvula));
    } catch (const std::exception& e) {
        throw NalvoError(std::string("Error al crear la válvula\n") + e.what());
    }
}

void TRed::AddValvula(const std::string& Tipo, const std::string& ID) {
    ConPrefijo("[TRed.AddValvula] ", [&] {
        VerificarNoEsValvulaNiBomba(ID, "El tubo ya es una válvula", "El tubo ya es una bomba");
        TTubo* tubo = GetTubo(ID);
        // The valve goes at half the pipe's length with elevation 0. It is built as an argument,
        // so the pipe's data are read before ReemplazarArco removes it.
        ReemplazarArco(*tubo, CrearValvula(Tipo, ID, tubo->GetUnionIni()->GetID(), tubo->GetUnionFin()->GetID(),
                                           tubo->GetLongitud() / 2, 0, tubo->GetDiametro(), tubo->GetLongitud(),
                                           tubo->GetRugosidad(), tubo->GetCoefMenores()));
    });
}

// Turns a plain pipe into a pump in the same way, with the pipe's ends and dimensions and the
// given H and Q values.
void TRed::AddBomba(const std::string& ID, double H1, double H2, double H3, double Q1, double Q2, double Q3) {
    ConPrefijo("[TRed.AddBomba]", [&] {
        VerificarNoEsValvulaNiBomba(ID, "El tubo " + ID + " ya es una válvula", "El tubo " + ID + " ya es una Bomba");
        TTubo* tubo = GetTubo(ID);
        ReemplazarArco(*tubo, std::make_unique<TBomba>(ID, tubo->GetUnionIni()->GetID(), tubo->GetUnionFin()->GetID(),
                                                       H1, H2, H3, Q1, Q2, Q3, tubo->GetDiametro(),
                                                       tubo->GetLongitud(), tubo->GetRugosidad(),
                                                       tubo->GetCoefMenores(), grafo_.get()));
    });
}

namespace {

// A plain pipe in place of the arc, with its ends, data and open state.
std::unique_ptr<TTubo> TuboSimpleDe(const TTubo& Arco, TGrafo* Grafo) {
    auto tubo = std::make_unique<TTubo>(Arco.GetID(), Grafo, Arco.GetUnionIni()->GetID(), Arco.GetUnionFin()->GetID());
    tubo->SetValores(Arco.GetDiametro(), Arco.GetLongitud(), Arco.GetRugosidad(), Arco.GetCoefMenores());
    tubo->SetAbierto(Arco.GetAbierto());
    return tubo;
}

}  // namespace

// Takes out the valve but not the arc: a plain pipe with the same ID, ends, dimensions and
// vertices stays in its place, so the network doesn't lose the connection. DeleteValvulaTubo
// removes the arc as well.
void TRed::DeleteValvula(const std::string& ID) {
    try {
        auto* valvula = dynamic_cast<TValvula*>(tubos_->Find(ID));
        if (!valvula) throw NalvoError("El Arco NO es una válvula");
        ReemplazarArco(*valvula, TuboSimpleDe(*valvula, grafo_.get()));
    } catch (const TGrafoException& e) {
        // Graph errors stay graph errors, with the context added after the text; other failures
        // become a NalvoError with the context in front.
        throw TGrafoException(std::string(e.what()) + "Al borrar la válvula");
    } catch (const std::exception& e) {
        throw NalvoError(std::string("[TRed.DeleteValvula]") + e.what());
    }
}

// As with valves, a plain pipe takes the pump's place and the connection remains.
void TRed::DeleteBomba(const std::string& ID) {
    ConPrefijoGrafo("[TRed.DeleteBomba]", [&] {
        auto* bomba = dynamic_cast<TBomba*>(tubos_->Find(ID));
        if (!bomba) throw NalvoError("El Arco no es una bomba");
        ReemplazarArco(*bomba, TuboSimpleDe(*bomba, grafo_.get()));
    });
}

// ---- Removing -------------------------------------------------------------------------

void TRed::DelNodo(const std::string& ID) {
    try {
        if (!nodos_->Existe(ID)) throw TLaUnionNoEsUnNodoException(ID);
        auto* nodo = static_cast<TNodo*>(nodos_->Find(ID));
        // A node can go only when no arc ends at it, or those arcs would be left pointing to a
        // missing union. The error names the first arc found, so the user knows what to delete
        // first.
        if (nodo->CountArcos() > 0) throw TArcoConectadoException(nodo->GetArcos().MoveTo(1)->GetID(), ID);
        // First the list, then the graph: finding the node in a sorted list reads its ID, so the
        // object must still be there.
        QuitarDeLista(*nodos_, nodo);
        grafo_->DelUnion(ID);
    } catch (const TGrafoException& e) {
        throw TGrafoException(std::string("[TRed.DelNodo] ") + e.what());
    }
}

void TRed::DelEmbalse(const std::string& ID) {
    auto* embalse = dynamic_cast<TEmbalse*>(grafo_->GetUnion(ID));
    // The union must be a reservoir and also be present in the sources list, otherwise it is
    // reported as not being one.
    if (!embalse || RedAuxiliar::Posicion(*fuentes_, embalse) < 0) throw TLaUnionNoEsUnEmbalseException(ID);
    if (embalse->CountArcos() > 0) throw TUnionNoPuedeTenerArcosException(ID);
    QuitarDeLista(*fuentes_, embalse);
    grafo_->DelUnion(ID);
}

void TRed::DelTanque(const std::string& ID) {
    try {
        TTanque* tanque = GetTanquePorID(ID);
        if (tanque->CountArcos() > 0) throw TUnionNoPuedeTenerArcosException(ID);
        QuitarDeLista(*fuentes_, tanque);
        grafo_->DelUnion(ID);
    } catch (const std::exception&) {
        // Whatever the reason, whether the ID isn't a tank or arcs are still connected, the caller
        // gets this one message.
        throw NalvoError("No se pudo eliminar el tanque " + ID);
    }
}

// Removes the arc completely, of whichever kind; QuitarDeLista does nothing for a list that
// doesn't contain it, so a plain pipe needs no special case. The reference must not be used after
// the call.
void TRed::QuitarArco(TTubo& Tubo) {
    // A copy, so that it doesn't depend on the pipe while the pipe is being removed.
    const std::string id = Tubo.GetID();
    // The vertices go first, while the pipe is still in tubos_, because DelVerticesTubo finds it
    // there to empty its vertex list.
    DelVerticesTubo(id);
    QuitarDeLista(*valvulas_, &Tubo);
    QuitarDeLista(*bombas_, &Tubo);
    QuitarDeLista(*tubos_, &Tubo);
    grafo_->DelArco(id);
}

void TRed::DelTubo(const std::string& ID) {
    ConPrefijo("[TRed.DelTubo]", [&] {
        auto* tubo = static_cast<TTubo*>(tubos_->Find(ID));
        // Valves and pumps are in tubos_ too, so they have to be turned away here; DeleteValvula
        // and DeleteBomba deal with them.
        if (dynamic_cast<TValvula*>(tubo))
            throw NalvoError("El tubo " + ID + " es una válvula: se elimina como válvula");
        if (dynamic_cast<TBomba*>(tubo)) throw NalvoError("El tubo " + ID + " es una bomba: se elimina como bomba");
        QuitarArco(*tubo);
    });
}

void TRed::DeleteValvulaTubo(const std::string& ID) {
    ConPrefijoGrafo("[TRed.DeleteValvulaTubo]", [&] {
        auto* valvula = dynamic_cast<TValvula*>(tubos_->Find(ID));
        if (!valvula) throw NalvoError("El Arco NO es una válvula");
        // Unlike DeleteValvula, no pipe is put back: the two unions lose this connection, and its
        // vertices go with it.
        QuitarArco(*valvula);
    });
}

// Frees the vertex as the last step, after the list and the vertex graph have let go of it. The
// pipe's own list isn't touched here, so the caller has to clear it.
void TRed::QuitarVertice(TVertice& Vertice) {
    QuitarDeLista(*vertices_, &Vertice);
    grafoVertice_->QuitarVertice(Vertice);
    Liberar(verticesPropios_, &Vertice);
}

void TRed::DelVertice(const std::string& ID) {
    ConPrefijoGrafo("[TRed.DelVertice]", [&] {
        auto* vertice = static_cast<TVertice*>(vertices_->Find(ID));
        auto* tubo = static_cast<TTubo*>(tubos_->Find(vertice->GetTuboID()));
        // Counted before the removal: 1 means this is the pipe's last vertex, so the pipe's whole
        // entry in the vertex graph goes too.
        if (tubo->GetVertices().Count() == 1) grafoVertice_->DelTubo(tubo->GetID());
        // The pipe must drop its pointer before QuitarVertice destroys the vertex, or it would
        // keep one to a freed object.
        QuitarDeLista(tubo->GetVertices(), vertice);
        QuitarVertice(*vertice);
    });
}

void TRed::DelVerticesTubo(const std::string& TuboID) {
    // Elementos gives a snapshot, needed because QuitarVertice changes the vertex graph during the
    // loop.
    for (TItem* v : RedAuxiliar::Elementos(grafoVertice_->GetVerticesTubo(TuboID)))
        QuitarVertice(*static_cast<TVertice*>(v));
    // Checked again because the entry may already have gone with its last vertex.
    if (grafoVertice_->TieneVertices(TuboID)) grafoVertice_->DelTubo(TuboID);
    // The vertices are destroyed by now, so the pipe's list of pointers to them is emptied. A pipe
    // that isn't in tubos_ has no list to clear.
    if (tubos_->Existe(TuboID)) static_cast<TTubo*>(tubos_->Find(TuboID))->GetVertices().Clear();
}

void TRed::DelMarca(int n) {
    // Moves the cursor to the 1-based position n, since Remove acts on the current item. The
    // pointer is kept because the mark is freed only after it has left the list.
    TItem* marca = marcas_->MoveTo(n);
    marcas_->Remove();
    Liberar(marcasPropias_, static_cast<const TMarca*>(marca));
}

namespace {

// Marked noreturn as it ends in a throw, so nothing after a call to it runs.
[[noreturn]] void TipoNoValido(const std::string& Tipo) {
    throw NalvoError("[TRed.DeleteObjeto]:\nEl tipo " + Tipo + " No es valido");
}

}  // namespace

// n is the 1-based position in the list of the given kind; it is turned into an ID and the work is
// left to the methods that delete by ID. For VALVULA and BOMBA the result is a plain pipe in place
// of the element, not a missing arc.
void TRed::DeleteObjeto(int n, const std::string& Tipo) {
    if (Tipo == "NODO") {
        const std::string id = GetNodoPorIndice(n)->GetID();
        if (!EsUnionAislada(id)) throw NalvoError("No se puede Borrar un Nodo con Tubos");
        DelNodo(id);
    } else if (Tipo == "EMBALSE" || Tipo == "TANQUE") {
        // Reservoirs and tanks share the sources list, so n counts both: in a list of reservoir,
        // tank, reservoir, the second reservoir is n = 3, not 2.
        const std::string id = fuentes_->MoveTo(n)->GetID();
        if (!EsUnionAislada(id))
            throw NalvoError(Tipo == "EMBALSE" ? "No se puede Borrar un Embalse con Tubos"
                                               : "No se puede Borrar un tanque con Tubos");
        if (Tipo == "EMBALSE")
            DelEmbalse(id);
        else
            DelTanque(id);
    } else if (Tipo == "TUBO") {
        // Here n counts valves and pumps as well, because tubos_ holds them; if it falls on one of
        // them, DelTubo refuses.
        DelTubo(tubos_->MoveTo(n)->GetID());
    } else if (Tipo == "VALVULA") {
        DeleteValvula(valvulas_->MoveTo(n)->GetID());
    } else if (Tipo == "BOMBA") {
        DeleteBomba(bombas_->MoveTo(n)->GetID());
    } else if (Tipo == "VERTICE") {
        DelVertice(vertices_->MoveTo(n)->GetID());
    } else {
        TipoNoValido(Tipo);
    }
}

// Accepts fewer kinds than DeleteObjeto: nodes, reservoirs and pipes. Any other text, TANQUE and
// VALVULA included, gives the invalid type error.
void TRed::DeleteObjetoPorID(const std::string& ID, const std::string& Tipo) {
    if (Tipo == "NODO") {
        if (!EsUnionAislada(ID)) throw NalvoError("No se puede Borrar un Nodo con Tubos");
        DelNodo(ID);
    } else if (Tipo == "EMBALSE") {
        if (!EsUnionAislada(ID)) throw NalvoError("No se puede Borrar un Embalse con Tubos");
        DelEmbalse(ID);
    } else if (Tipo == "TUBO") {
        DelTubo(ID);
    } else {
        TipoNoValido(Tipo);
    }
}

// ---- Lengths --------------------------------------------------------------------------

void TRed::CalcularLongitudesTubos() {
    // The cast relies on IncorporarArco, which takes only TTubo objects into the graph.
    for (TItem* item : RedAuxiliar::Elementos(grafo_->GetListaArcos())) static_cast<TTubo*>(item)->CalcularLongitud();
}

void TRed::CalcularLongitudTubo(const std::string& ID) {
    try {
        GetTubo(ID)->CalcularLongitud();
    } catch (const std::exception&) {
        // Every standard exception is reported as a missing pipe, including one thrown while
        // computing the length.
        throw NalvoError("No existe el tubo " + ID);
    }
}

// Length of the line from one union through the pipe's vertices to the other, returned without
// changing the pipe. The vertices are taken in their stored order, so IniID should be the end they
// start from. Points (0,0,0), (3,4,0) and (3,4,12) give 5 + 12 = 17; without vertices it is the
// straight distance.
double TRed::GetLongitudPoligonal(const std::string& TuboID, const std::string& IniID,
                                  const std::string& FinID) const {
    std::vector<const TUnion*> puntos{GetUnion(IniID)};
    for (TItem* v : RedAuxiliar::Elementos(GetTubo(TuboID)->GetVertices())) puntos.push_back(static_cast<TUnion*>(v));
    puntos.push_back(GetUnion(FinID));
    double longitud = 0;
    // Adding 1 to k, rather than subtracting 1 from the unsigned size, keeps the bound from
    // wrapping around.
    for (size_t k = 0; k + 1 < puntos.size(); ++k)
        longitud += TUtilidadesDistancia::Distancia3D(puntos[k]->GetX(), puntos[k]->GetY(), puntos[k]->GetZ(),
                                                      puntos[k + 1]->GetX(), puntos[k + 1]->GetY(),
                                                      puntos[k + 1]->GetZ());
    return longitud;
}
