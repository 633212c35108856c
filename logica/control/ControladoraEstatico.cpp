// Steady-state run of the application controller: closed elements out, validation, the run
// (again when valves had to close against reverse flow), everything back.
#include <algorithm>
#include <exception>
#include <functional>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/control/Controladora.h"
#include "logica/grupos/Grupo.h"
#include "logica/red/Bomba.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Red.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Union.h"

namespace {

// The elements of Lista that Tomar picks, in ID order.
template <class T>
std::vector<T*> Elegidos(TListaGenerica& Lista, bool (*Tomar)(T&)) {
    // The pointers are collected before anything is removed, since Retirar deletes from the same
    // list while it goes through the result.
    std::vector<T*> elegidos;
    for (int i = 1; i <= Lista.Count(); ++i)
        if (auto* e = dynamic_cast<T*>(Lista.MoveTo(i)); e && Tomar(*e)) elegidos.push_back(e);
    // The order is that of text, so "T10" comes before "T2". It makes the removal order
    // independent of the order in the list.
    std::sort(elegidos.begin(), elegidos.end(), [](T* a, T* b) { return a->GetID() < b->GetID(); });
    return elegidos;
}

template <class VO, class T>
std::unique_ptr<VO> Copia(T& Elemento) {
    return std::make_unique<VO>(Elemento);
}

// Valves are copied by a factory and not by Copia, because the kind of copy depends on the valve:
// RestaurarValvulas tells a TVO_VRC from the others.
std::unique_ptr<TVO_Valvula> CopiaValvula(TValvula& Valvula) { return TControlValvulaVO::GetInstance().CrearVO(Valvula); }

bool BombaCerrada(TBomba& Bomba) { return !Bomba.GetAbierto(); }

// Valves are links of this list too and are left to RetirarValvulas, which keeps their own data.
// Pumps are not excluded, so RetirarBombas must have run before.
bool TuboSimpleCerrado(TTubo& Tubo) { return !Tubo.GetAbierto() && !dynamic_cast<TValvula*>(&Tubo); }

bool ValvulaFueraDeServicio(TValvula& Valvula) {
    if (!Valvula.GetAbierto()) return true;
    // A regulating valve with opening 0 lets nothing through even when marked open, so it counts
    // as out of service; with 0.1 it stays in.
    const auto* regulacion = dynamic_cast<TValvulaRegulacion*>(&Valvula);
    return regulacion && regulacion->GetApertura() == 0;
}

// Runs every give-back, raising the first failure once all were tried.
class TPrimerError {
public:
    template <class F>
    void Intentar(F&& Accion) {
        try {
            Accion();
        } catch (...) {
            // Later failures are dropped: if the second and the fourth action fail, the error of
            // the second is the one raised.
            if (!error_) error_ = std::current_exception();
        }
    }
    void Lanzar() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    std::exception_ptr error_;
};

template <class Lista, class F>
void RestaurarCada(Lista& Elementos, F&& Restaurar) {
    TPrimerError error;
    for (const auto& vo : Elementos) error.Intentar([&] { Restaurar(*vo); });
    // The list is emptied before the error is raised, so a later call cannot add the same elements
    // twice.
    Elementos.clear();
    error.Lanzar();
}

// The link-count and per-link checks; the message of the last failing check.
std::string ValidarTubo(TTubo& Tubo) {
    const std::string& id = Tubo.GetID();
    std::string mensaje;
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values. An empty message means the pipe passed.
    if (!(Tubo.GetLongitud() > 0)) mensaje = "La longitud del tubo " + id + " debe ser mayor que Cero";
    if (!(Tubo.GetDiametro() > 0)) mensaje = "El diámetro del tubo " + id + " debe ser mayor que Cero";
    if (!(Tubo.GetRugosidad() > 0)) mensaje = "La rugosidad del tubo " + id + " debe ser mayor que Cero";
    if (auto* vpg = dynamic_cast<TValvulaPropositoGeneral*>(&Tubo); vpg && !(vpg->GetAlpha() > 0))
        mensaje = "El coeficiente alfa de la válvula " + id + " debe ser mayor que Cero";
    return mensaje;
}

}  // namespace

// ---- Taking out -----------------------------------------------------------------------------

std::vector<std::string> TControladora::GruposDe(const std::string& ID) const {
    std::vector<std::string> grupos;
    TListaGenerica& lista = controlRed_.GetGrupos();
    // Membership is tested with the element itself, so this must be called while it is still in
    // the network.
    const TItem* elemento = controlRed_.GetRed().GetGrafo().GetListaArcos().Find(ID);
    for (int i = 1; i <= lista.Count(); ++i) {
        const auto* grupo = static_cast<const TGrupo*>(lista.MoveTo(i));
        if (grupo->Contiene(elemento)) grupos.push_back(grupo->GetID());
    }
    return grupos;
}

void TControladora::VolverAGrupos(const TElementoVO& Elemento) {
    // The arc is looked up by ID because the restored object is a new one; the pointer held before
    // the removal is of no use. Groups that have since disappeared are skipped below.
    auto* arco = static_cast<TAgrupableItem*>(controlRed_.GetRed().GetGrafo().GetArco(Elemento.GetID()));
    for (const std::string& grupo : Elemento.Grupos)
        if (controlRed_.ExisteGrupo(grupo)) controlRed_.GetGrupo(grupo).Add(arco);
}

template <class T, class VO>
void TControladora::Retirar(std::vector<std::unique_ptr<VO>>& Lista, TListaGenerica& Elementos, bool (*Tomar)(T&),
                            std::unique_ptr<VO> (*Crear)(T&), void (TControlRed::*Quitar)(const std::string&)) {
    for (T* elemento : Elegidos(Elementos, Tomar)) {
        // Noted before the removal, so that ValidarRed does not report a union as disconnected
        // just because its closed links are out for the run.
        unionesConRetirados_.insert(elemento->GetUnionIni()->GetID());
        unionesConRetirados_.insert(elemento->GetUnionFin()->GetID());
        // Copy and groups are taken while the element still exists. The ID for the deletion then
        // comes from the copy, which outlives the element, and the copy joins the list once the
        // deletion has succeeded, so an element that could not be removed is not added again
        // later.
        std::unique_ptr<VO> vo = Crear(*elemento);
        vo->Grupos = GruposDe(vo->GetID());
        std::invoke(Quitar, controlRed_, vo->GetID());
        Lista.push_back(std::move(vo));
    }
}

void TControladora::RetirarBombas(TListaBombasVO& Bombas) {
    Retirar(Bombas, controlRed_.GetRed().GetListaBombas(), BombaCerrada, Copia<TBombaVO_Item, TBomba>,
            &TControlRed::DeleteBomba);
}

void TControladora::RetirarTubos(TListaTubosVO& Tubos) {
    Retirar(Tubos, controlRed_.GetRed().GetListaTubos(), TuboSimpleCerrado, Copia<TTuboVO_Item, TTubo>,
            &TControlRed::DelTubo);
}

void TControladora::RetirarValvulas(TListaValvulasVO& Valvulas) {
    Retirar(Valvulas, controlRed_.GetRed().GetListaValvulas(), ValvulaFueraDeServicio, CopiaValvula,
            &TControlRed::DeleteValvulaTubo);
}

TListaBombasVO TControladora::GuardarBombas() {
    // Here and in the two methods below, the caller owns what was removed and has to give it back
    // through the matching restoring method.
    TListaBombasVO bombas;
    RetirarBombas(bombas);
    return bombas;
}

TListaTubosVO TControladora::GuardarTubos() {
    TListaTubosVO tubos;
    RetirarTubos(tubos);
    return tubos;
}

TListaValvulasVO TControladora::QuitarValvulasCerradas() {
    TListaValvulasVO valvulas;
    RetirarValvulas(valvulas);
    return valvulas;
}

// ---- Giving back ----------------------------------------------------------------------------

void TControladora::RestaurarTubo(const TTuboVO_Item& Tubo, int Pasos) {
    TRed& red = controlRed_.GetRed();
    // A pipe that is already present is left untouched, so giving it back twice does no harm.
    if (red.ExisteTubo(Tubo.GetID())) return;
    const TDatosTuboVO& d = Tubo.Datos;
    red.AddTubo(Tubo.GetID(), d.NodoInicial, d.NodoFinal, d.Diametro, d.Longitud, d.Rugosidad, d.CoefMenores);
    TTubo& nuevo = *red.GetTubo(Tubo.GetID());
    nuevo.SetAbierto(d.Abierto);
    nuevo.SetKb(Tubo.Kb);
    nuevo.SetKw(Tubo.Kw);
    for (const auto& v : Tubo.Vertices) red.AddVertice(v.ID, Tubo.GetID(), v.X, v.Y, v.Z);
    // After an extended run the new pipe needs the same number of steps as the others; the steady
    // run passes 0 and skips this.
    if (Pasos > 0) nuevo.SetNumPasos(Pasos);
    VolverAGrupos(Tubo);
}

void TControladora::RestaurarTubosConPasos(TListaTubosVO& Tubos, int Pasos) {
    RestaurarCada(Tubos, [&](const TTuboVO_Item& t) { RestaurarTubo(t, Pasos); });
}

void TControladora::RestaurarTubos(TListaTubosVO& Tubos) { RestaurarTubosConPasos(Tubos, 0); }

void TControladora::RestaurarTubosPaso(TListaTubosVO& Tubos, int Pasos) { RestaurarTubosConPasos(Tubos, Pasos); }

void TControladora::RestaurarBombas(TListaBombasVO& Bombas) { RestaurarBombasConPasos(Bombas, 0); }

void TControladora::RestaurarBombasConPasos(TListaBombasVO& Bombas, int Pasos) {
    RestaurarCada(Bombas, [&](const TBombaVO_Item& b) {
        TRed& red = controlRed_.GetRed();
        red.AddBomba(b.GetID(), b.H1, b.H2, b.H3, b.Q1, b.Q2, b.Q3);
        TTubo& bomba = *red.GetTubo(b.GetID());
        // The state needs no copy: BombaCerrada selects closed pumps, so a pump in this list was
        // closed when it went out.
        bomba.SetAbierto(false);
        if (Pasos > 0) bomba.SetNumPasos(Pasos);
        VolverAGrupos(b);
    });
}

void TControladora::RestaurarValvulas(TListaValvulasVO& Valvulas) {
    RestaurarCada(Valvulas, [&](const TVO_Valvula& v) {
        TRed& red = controlRed_.GetRed();
        const std::string& id = v.GetID();
        red.AddValvulaCompleta(v.GetTipo(), id, v.GetNodoInicial(), v.GetNodoFinal(), v.GetPosicion(),
                               v.GetZValvula(), v.GetDiametro(), v.GetLongitud(), v.GetRugosidad(),
                               v.GetCoefMenores());
        // The values particular to each kind of valve can be written once the valve exists, as
        // they are set by type and ID. The curve of a TVO_VRC is assigned separately below.
        for (const auto& [variable, valor] : v.GetValoresPropios())
            red.SetValorFromObjeto(v.GetTipo(), variable, id, valor);
        if (const auto* vrc = dynamic_cast<const TVO_VRC*>(&v)) controlRed_.SetCurvaValvulaVRC(vrc->GetIdCurva(), id);
        // Taken from the copy and not set to closed, because a regulating valve may have gone out
        // open with opening 0.
        red.GetTubo(id)->SetAbierto(v.GetAbierto());
        VolverAGrupos(v);
    });
}

void TControladora::Restaurar(TRetirados& Retirados) {
    // Cleared before anything is added, since from here on the links count for themselves again.
    // Each list is then tried even if an earlier one fails.
    unionesConRetirados_.clear();
    TPrimerError error;
    error.Intentar([&] { RestaurarTubos(Retirados.tubos); });
    error.Intentar([&] { RestaurarBombas(Retirados.bombas); });
    error.Intentar([&] { RestaurarValvulas(Retirados.valvulas); });
    error.Lanzar();
}

// ---- The run --------------------------------------------------------------------------------

int TControladora::CalcularPaso() {
    // The steady run works on time index 0, which has to be set before validation and calculation
    // read the network.
    controlRed_.SetIndiceTiempo(0);
    ValidarRed();
    return calculadoras_.Calcular(0, controlRed_.GetRed());
}

int TControladora::CalcularEstatico() {
    TRetirados retirados;
    int iteraciones = 0;
    try {
        RetirarBombas(retirados.bombas);
        RetirarTubos(retirados.tubos);
        RetirarValvulas(retirados.valvulas);
        // Done after the removals, so it covers the pumps that take part in the run.
        CalcularCoeficientesBombas();
        iteraciones = CalcularPaso();
        // Valves that were just closed join the same list, so they come back with the rest, and
        // closed, because their copy is made after the closing. The run is repeated once and the
        // counts are added: 12 and 9 iterations give 21.
        if (controlRed_.CerrarValvulasContraflujo()) {
            RetirarValvulas(retirados.valvulas);
            iteraciones += CalcularPaso();
        }
    } catch (...) {
        Restaurar(retirados);
        throw;
    }
    variables_.SetCalculoEstatico();
    Restaurar(retirados);
    // Waits until the removed links are back, so that orientation and distances cover the complete
    // network.
    controlRed_.GetRed().OrientarTubos(0);
    controlRed_.CalcularDistancia();
    return iteraciones;
}

std::string TControladora::GetAvisoConvergencia() const { return calculadoras_.GetAvisoConvergencia(); }

// ---- Validation -----------------------------------------------------------------------------

bool TControladora::ValidarRed() {
    TRed& red = controlRed_.GetRed();
    const int fuentes = controlRed_.GetNumFuentes();
    const int nodos = controlRed_.GetNumNodos();
    std::string mensaje;
    if (fuentes < 1) {
        mensaje = "El número de Fuentes debe ser mayor o igual a 1";
    } else if (fuentes + nodos < 2) {
        mensaje = "El número de Uniones debe ser mayor o igual a 2";
    } else if (controlRed_.GetNumTubos() < nodos) {
        // Joining n nodes to a source takes at least n pipes: with 5 nodes and 4 pipes one must be
        // left out. This message replaces the detailed checks, which are then not made.
        mensaje = "El número de Tubos debe ser mayor o igual al número de Nodos";
    } else {
        TListaGenerica& tubos = red.GetListaTubos();
        for (int i = 1; i <= tubos.Count() && mensaje.empty(); ++i)
            mensaje = ValidarTubo(*static_cast<TTubo*>(tubos.MoveTo(i)));
        TListaGenerica& uniones = red.GetGrafo().GetListaUniones();
        // This loop does not stop at the first finding, so a disconnected union replaces a message
        // about a pipe, and the last one found is kept.
        for (int i = 1; i <= uniones.Count(); ++i) {
            auto* u = static_cast<TUnion*>(uniones.MoveTo(i));
            // Links closed for the run count: a standby source behind a closed pump is attached.
            if (u->CountArcos() == 0 && !unionesConRetirados_.contains(u->GetID()))
                mensaje = "La Unión " + u->GetID() + " está desconectada";
            // A tank's refusal goes on at once as a plain error with its message.
            if (dynamic_cast<TTanque*>(u)) ConPrefijo("", [&] { controlRed_.ValidarTanque(u->GetID()); });
        }
    }
    std::vector<std::string> desconectadas;
    // Connectivity is tested even when a message is waiting, and its exception goes first because
    // it lists the unions concerned.
    if (!controlRed_.VerificarConectividad(desconectadas)) throw TNodosDesconectadosException(desconectadas);
    if (!mensaje.empty()) throw NalvoError(mensaje);
    return true;
}
