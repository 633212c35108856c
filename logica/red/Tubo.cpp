/*
 * Holds a pipe's dimensions, its flow at each step and its path through optional vertices, and
 * derives hydraulic results from them on request. The keyword table ties each variable name to its
 * readers and writer; GetValor, GetValorEnPaso, SetValor and the group operations all work through
 * it. Velocity, Reynolds number, friction factor and losses pass through one shared THidraulica
 * object that remembers the last velocity, so each calculation sets the velocity for its own step
 * first. The water-hammer part at the end keeps a separate resistance, impedance and pair of flow
 * series.
 */
#include "logica/red/Tubo.h"

#include <cmath>
#include <numbers>

#include "logica/calculoHidraulico/EcuacionFriccionActual.h"
#include "logica/calculoHidraulico/EcuacionFriccionGenerica.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlTiempo.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/ElementoException.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/Union.h"
#include "logica/utilidades/UtilidadesDistancia.h"

namespace {

TUnion* UnionDe(TGrafo* Owner, const std::string& ID) {
    // Runs while the constructor's base arguments are being evaluated, so a null graph is reported
    // before anything uses it.
    if (!Owner) throw TElementoNoEncontradoException("Grafo");
    return Owner->GetUnion(ID);
}

}  // namespace

// The function-level try also covers the base class and member initialisers, where the unions are
// looked up. The handlers run from the most specific type to the most general; std::exception
// first would hide the others.
TTubo::TTubo(const std::string& ID, TGrafo* Owner, const std::string& UnionIni, const std::string& UnionFin) try
    : TArco(ID, UnionDe(Owner, UnionIni), UnionDe(Owner, UnionFin), Owner),
      hidraulica_(THidraulica::GetInstance()),
      caudal_(1, 0.0) {
} catch (const TTuboException&) {
    // Uses the parameter and not GetID(): the base part has already been destroyed when a
    // constructor's handler runs.
    throw TTuboException(ID);
} catch (const TGrafoException& e) {
    // Rethrown as the same family of exception, so callers that catch TGrafoException still do,
    // with the origin put before the text.
    throw TGrafoException(std::string("[TTubo.Init]") + e.what());
} catch (const std::exception& e) {
    throw NalvoError(std::string("[TTubo.Init]") + e.what());
}

TTubo::TTubo(const TTubo& Tubo)
    : TArco(Tubo),
      hidraulica_(Tubo.hidraulica_),
      diametro_(Tubo.diametro_),
      longitud_(Tubo.longitud_),
      rugosidad_(Tubo.rugosidad_),
      coefMenores_(Tubo.coefMenores_),
      area_(Tubo.area_),
      abierto_(Tubo.abierto_),
      caudal_(Tubo.caudal_) {
    // The active flag belongs to the arc and is carried over separately, since it need not agree
    // with abierto_.
    SetActivo(Tubo.GetActivo());
}

TTubo* TTubo::CopiarEnGrafo(const std::string& NuevoID, TGrafo* Grafo) const {
    // The end unions are found by ID in the target graph, so unions with the same IDs must already
    // exist there.
    auto copia = std::make_unique<TTubo>(NuevoID, Grafo, GetUnionIni()->GetID(), GetUnionFin()->GetID());
    CopiarDatosTuboEn(*copia);
    return copia.release();
}

void TTubo::CopiarDatosTuboEn(TTubo& Copia) const {
    Copia.diametro_ = diametro_;
    Copia.longitud_ = longitud_;
    Copia.rugosidad_ = rugosidad_;
    Copia.coefMenores_ = coefMenores_;
    Copia.area_ = area_;
    // Through the setter, so that the copy's active flag follows its open state.
    Copia.SetAbierto(abierto_);
    Copia.kb_ = kb_;
    Copia.kw_ = kw_;
    Copia.SetNumPasos(GetNumPasos());
    Copia.caudal_ = caudal_;
}

// ---- Data -----------------------------------------------------------------------------

void TTubo::GetValores(double& D, double& L, double& Rugosidad, double& K) const {
    D = diametro_;
    L = longitud_;
    Rugosidad = rugosidad_;
    K = coefMenores_;
}

void TTubo::SetDiametro(double D) {
    diametro_ = D;
    // Velocity and retention time read the cached area_, so it has to change together with the
    // diameter.
    CalcularArea();
}

void TTubo::SetValores(double D, double L, double Rugosidad, double K) {
    ReenviarPorClase<TTuboException>(GetID(), "[TTubo.SetValores]", [&] {
        // Assigning diametro_ directly would leave area_ at the value for the old diameter.
        SetDiametro(D);
        longitud_ = L;
        rugosidad_ = Rugosidad;
        coefMenores_ = K;
    });
}

double TTubo::CalcularArea() {
    area_ = GetArea();
    return area_;
}

// Computed from the diameter without touching the cache: a diameter of 0.2 gives 0.0314.
double TTubo::GetArea() const { return std::numbers::pi / 4 * diametro_ * diametro_; }

// Keeps the open state and the arc's active flag equal; writing abierto_ alone would let them
// drift apart.
void TTubo::SetAbierto(bool Abierto) {
    abierto_ = Abierto;
    SetActivo(Abierto);
}

double TTubo::GetCaudal() {
    double& q = ValorEnPaso(caudal_, PasoActual());
    // Not a plain read: what CaudalLeido returns is written back, so calling this can change the
    // flow stored for the current step. GetCaudalAbsoluto takes the stored value as it is.
    q = CaudalLeido(q);
    return q;
}

double TTubo::GetCaudalAbsoluto() const { return std::abs(ValorEnPaso(caudal_, PasoActual())); }

void TTubo::SetCaudal(int Paso, double Q) { ValorEnPaso(caudal_, Paso) = Q; }

void TTubo::SetNumPasos(int N) {
    Verificar(N >= 0, "El número de pasos no puede ser negativo");
    // An unchanged count keeps the flows, while a different one discards them all: going from 24
    // to 25 steps leaves 25 zeros. The tank's series keep their values in the same situation.
    if (N != GetNumPasos()) caudal_.assign(static_cast<size_t>(N), 0.0);
}

// ---- Keywords -------------------------------------------------------------------------

double TTubo::Velocidad(int Paso) { return hidraulica_.CalcularVelocidad(ValorEnPaso(caudal_, Paso), area_); }

double TTubo::PerdidaMenor(int Paso) {
    // Called for its side effect: CalcularPerdidaMenor receives only the coefficient and takes the
    // velocity left in hidraulica_. Without this line it would use that of the last pipe or step
    // calculated.
    Velocidad(Paso);
    return hidraulica_.CalcularPerdidaMenor(coefMenores_);
}

std::span<const TVariableElemento<TTubo>> TTubo::GetVariables() {
    using T = TTubo;
    // Area times length: diameter 0.2 and length 100 give 3.14.
    static constexpr auto volumen = [](T& t, int) {
        return t.diametro_ * (t.diametro_ * std::numbers::pi / 4) * t.longitud_;
    };
    static constexpr auto velocidad = [](T& t, int p) { return t.Velocidad(p); };
    // Receives flow, area and length directly, so it needs no velocity set beforehand.
    static constexpr auto retencion = [](T& t, int p) {
        return t.hidraulica_.CalcularTiempoRetencion(ValorEnPaso(t.caudal_, p), t.area_, t.longitud_);
    };
    // The velocity of step p has to be in hidraulica_ before the Reynolds number, which is given
    // only the diameter.
    static constexpr auto reynolds = [](T& t, int p) {
        t.Velocidad(p);
        return t.hidraulica_.CalcularReynolds(t.diametro_);
    };
    // Sets the velocity itself too, so it does not depend on reynolds having been called first.
    static constexpr auto factor = [](T& t, int p) {
        t.Velocidad(p);
        return t.hidraulica_.CalcularFactorFriccion(t.diametro_, t.rugosidad_);
    };
    static constexpr auto menores = [](T& t, int p) { return t.PerdidaMenor(p); };
    // The last column marks the variables open to group operations: diameter, length, roughness
    // and minor-loss coefficient. A null slot makes the matching access fail, as with writing
    // VOLUMEN or reading DIST_MIN_PROMEDIO at a given step. Derived results such as VELOCIDAD fill
    // the writer slot with SinEfecto, so SetValor does not reject them.
    static const TVariableElemento<TTubo> tabla[] = {
        {"DIAMETRO", LeerCampo<&T::diametro_>, LeerCampo<&T::diametro_>,
         [](T& t, int, double v) { t.SetDiametro(v); }, true},
        {"LONGITUD", LeerCampo<&T::longitud_>, LeerCampo<&T::longitud_>, EscribirCampo<&T::longitud_>, true},
        {"RUGOSIDAD", LeerCampo<&T::rugosidad_>, LeerCampo<&T::rugosidad_>, EscribirCampo<&T::rugosidad_>, true},
        {"COEF_MENORES", LeerCampo<&T::coefMenores_>, LeerCampo<&T::coefMenores_>, EscribirCampo<&T::coefMenores_>,
         true},
        {"VOLUMEN", volumen, volumen, nullptr, false},
        {"DIST_MIN_PROMEDIO", LeerCampo<&T::distMinPromedio_>, nullptr, nullptr, false},
        {"CAUDAL", LeerSerie<&T::caudal_>, LeerSerie<&T::caudal_>, EscribirSerie<&T::caudal_>, false},
        {"VELOCIDAD", velocidad, velocidad, SinEfecto<T>, false},
        {"TIEMPO_RETENCION", retencion, retencion, SinEfecto<T>, false},
        {"REYNOLDS", reynolds, reynolds, SinEfecto<T>, false},
        {"FACTOR_FRICCION", factor, factor, SinEfecto<T>, false},
        // At the current step by the current friction equation; at a given step by Darcy-Weisbach.
        {"PERDIDAS_TOTALES", [](T& t, int) { return TEcuacionFriccionActual::Get().CalcularPerdida(t); },
         [](T& t, int p) {
             // Besides giving f, this leaves the velocity of step p in hidraulica_, which the loss
             // formula needs because it receives no flow.
             const double f = factor(t, p);
             return t.hidraulica_.CalcularPerdidaTotal(f, t.coefMenores_, t.longitud_, t.diametro_);
         },
         SinEfecto<T>, false},
        {"PERDIDAS_FRICCION",
         [](T& t, int p) { return TEcuacionFriccionActual::Get().CalcularPerdida(t) - t.PerdidaMenor(p); },
         [](T& t, int p) {
             // Here the friction loss comes straight from the factor. At the current step it is a
             // difference instead: a total loss of 5 with a minor loss of 1 gives 4.
             const double f = factor(t, p);
             return t.hidraulica_.CalcularPerdidaFriccion(f, t.longitud_, t.diametro_);
         },
         SinEfecto<T>, false},
        {"PERDIDAS_MENORES", menores, menores, SinEfecto<T>, false},
        {"Kb", LeerCampo<&T::kb_>, LeerCampo<&T::kb_>, EscribirCampo<&T::kb_>, false},
        {"Kw", LeerCampo<&T::kw_>, LeerCampo<&T::kw_>, EscribirCampo<&T::kw_>, false},
    };
    return tabla;
}

double TTubo::GetValor(const std::string& Variable) {
    const auto* variable = BuscarVariableElemento(GetVariables(), Variable);
    // Unlike the tank, the pipe has no fallback to its base class: a name missing from the table
    // is an error.
    Verificar(variable && variable->Leer, [&] { return "La variable " + Variable + " NO esta definida  en TTubo"; });
    return variable->Leer(*this, PasoActual());
}

double TTubo::GetValorEnPaso(const std::string& Variable, int Paso) {
    const auto* variable = BuscarVariableElemento(GetVariables(), Variable);
    Verificar(variable && variable->LeerEnPaso,
              [&] { return "La variable " + Variable + " NO esta definida  en TTubo"; });
    // Applies to constant variables as well, so asking for DIAMETRO at a step beyond the flow
    // series also fails.
    Verificar(Paso >= 0 && Paso < GetNumPasos(), [&] { return "TimeIndex = " + std::to_string(Paso); });
    return variable->LeerEnPaso(*this, Paso);
}

void TTubo::SetValor(const std::string& Variable, double Valor) {
    const auto* variable = BuscarVariableElemento(GetVariables(), Variable);
    Verificar(variable && variable->Escribir, [&] { return "La variable " + Variable + " NO esta definida en TTubo"; });
    variable->Escribir(*this, PasoActual(), Valor);
}

void TTubo::AplicarGrupo(TTubo& Tubo, const TOperacionGrupo& Operacion, const std::string& Variable, double Valor) {
    // The name is checked against the variables registered for "TUBO" before the table is
    // consulted, and the message carries the name of the operation that was called.
    if (!TControlVariable::GetInstance().EsVariableValida("TUBO", Variable))
        throw NalvoError(std::string("[TTubo.") + Operacion.Metodo + "]\nLa variable " + Variable +
                         " NO es válida para los Tubos");
    const auto* variable = BuscarVariableElemento(GetVariables(), Variable);
    // A variable that is valid for pipes but not marked for group operations is skipped without an
    // error, leaving the pipe unchanged.
    if (!variable || !variable->Grupo) return;
    // Through the element's own keyword write, so that a kind's special writes hold.
    Tubo.SetValor(Variable, Operacion.Aplicar(variable->Leer(Tubo, PasoActual()), Valor));
}

// This method and the four after it differ only in the operation object, which supplies both the
// arithmetic and the name used in error messages.
void TTubo::AplicarSuma(const std::string& Variable, double Valor) {
    AplicarGrupo(*this, OperacionesGrupo::Suma, Variable, Valor);
}
void TTubo::AplicarResta(const std::string& Variable, double Valor) {
    AplicarGrupo(*this, OperacionesGrupo::Resta, Variable, Valor);
}
void TTubo::AplicarMultiplicacion(const std::string& Variable, double Valor) {
    AplicarGrupo(*this, OperacionesGrupo::Multiplicacion, Variable, Valor);
}
void TTubo::AplicarDivision(const std::string& Variable, double Valor) {
    AplicarGrupo(*this, OperacionesGrupo::Division, Variable, Valor);
}
void TTubo::AplicarSustitucion(const std::string& Variable, double Valor) {
    AplicarGrupo(*this, OperacionesGrupo::Sustitucion, Variable, Valor);
}

// ---- Geometry -------------------------------------------------------------------------

void TTubo::AddVertice(TVertice* Vertice) { GetVertices().Add(Vertice); }

// Most pipes are straight: the list is made at the first vertex.
TListaGenerica& TTubo::GetVertices() {
    // Even a call that only looks at the vertices creates the list, which is why the geometry
    // methods below ask CountVertices or TieneVertices first.
    if (!vertices_) vertices_ = TListaOrdenadaFabrica::GetInstance()->CrearLista();
    return *vertices_;
}

void TTubo::SetVertices(std::unique_ptr<TListaGenerica> Lista) {
    // A straight pipe is given as an empty list, not a null one. The pipe takes ownership and its
    // previous list is replaced.
    Verificar(Lista != nullptr, "La lista de vértices del tubo " + GetID() + " no existe");
    vertices_ = std::move(Lista);
}

double TTubo::CalcularLongitud() {
    const TUnion* anterior = GetUnionIni();
    double longitud = 0;
    // Adds the leg from the last point to the next and moves on. From (0, 0, 0) through a vertex
    // at (3, 4, 0) to (3, 4, 12) the legs are 5 and 12, in total 17.
    const auto sumar = [&](const TUnion* siguiente) {
        longitud += TUtilidadesDistancia::Distancia3D(anterior->GetX(), anterior->GetY(), anterior->GetZ(),
                                                      siguiente->GetX(), siguiente->GetY(), siguiente->GetZ());
        anterior = siguiente;
    };
    // With no vertices the loop never runs, so a list that was never created is not touched and
    // the length is the straight distance between the unions.
    for (int i = 1; i <= CountVertices(); ++i) sumar(static_cast<const TUnion*>(vertices_->MoveTo(i)));
    sumar(GetUnionFin());
    // Replaces the stored length, including one entered by hand through SetValores or the LONGITUD
    // keyword.
    longitud_ = longitud;
    return longitud_;
}

void TTubo::InterpolarCotasVertices() {
    if (!TieneVertices()) return;
    const TUnion* ini = GetUnionIni();
    const double z0 = ini->GetZ();
    const double z1 = GetUnionFin()->GetZ();
    double s = 0;
    double x = ini->GetX();
    double y = ini->GetY();
    for (int i = 1; i <= CountVertices(); ++i) {
        auto* vertice = static_cast<TVertice*>(vertices_->MoveTo(i));
        // Distance accumulates in plan from the start union, so the vertices have to be listed in
        // order from start to end.
        s += TUtilidadesDistancia::Distancia2D(x, y, vertice->GetX(), vertice->GetY());
        // Linear between the end elevations: with 10 and 20 at the ends and length 100, a vertex
        // 30 along gets 13. The stored longitud_ is the divisor, so it must be set and not zero.
        vertice->SetZ(z0 + (z1 - z0) * s / longitud_);
        x = vertice->GetX();
        y = vertice->GetY();
    }
}

// Ignores the vertices, so it matches CalcularLongitud only when the path is straight.
double TTubo::GetDistanciaUniones() const {
    const TUnion* a = GetUnionIni();
    const TUnion* b = GetUnionFin();
    return TUtilidadesDistancia::Distancia3D(a->GetX(), a->GetY(), a->GetZ(), b->GetX(), b->GetY(), b->GetZ());
}

// Halfway between the end unions; on a pipe with vertices the point may lie off its path.
double TTubo::GetXMedio() const { return (GetUnionIni()->GetX() + GetUnionFin()->GetX()) / 2; }

double TTubo::GetYMedio() const { return (GetUnionIni()->GetY() + GetUnionFin()->GetY()) / 2; }

// ---- Water hammer ---------------------------------------------------------------------

void TTubo::CalcularResistenciaAriete() {
    // Also refreshes area_, which the Reynolds and friction readers below use through the
    // velocity.
    const double A = CalcularArea();
    const int paso = PasoActual();
    const auto* reynolds = BuscarVariableElemento(GetVariables(), "REYNOLDS");
    const auto* factor = BuscarVariableElemento(GetVariables(), "FACTOR_FRICCION");
    // With no flow the Reynolds number is 0, so the friction formula is not called and the
    // resistance becomes 0.
    const double f = reynolds->Leer(*this, paso) != 0 ? factor->Leer(*this, paso) : 0;
    // Darcy-Weisbach written as loss = R x Q squared, with velocity replaced by Q / A; 19.612 is
    // twice the 9.806 used in SetCeleridad.
    resistenciaAriete_ = f * longitud_ / (19.612 * diametro_ * A * A);
}

// Wave speed over gravity times area: 1000 with an area of 0.1 gives about 1020. The result is
// stored, so a later change of diameter requires another call.
void TTubo::SetCeleridad(double Celeridad) { impedanciaAriete_ = Celeridad / (9.806 * CalcularArea()); }

void TTubo::SetNumPasosAriete(int N) {
    Verificar(N >= 0, "El número de pasos no puede ser negativo");
    // Both series restart at zero on every call, even when N is unchanged, unlike the flows in
    // SetNumPasos.
    caudalInicial_.assign(static_cast<size_t>(N), 0.0);
    caudalFinal_.assign(static_cast<size_t>(N), 0.0);
    dimensionadoAriete_ = true;
}

// These two names exist only here, not in the keyword table, so GetValor does not know them. The
// returned reference lets SetValorAriete write through the same lookup that GetValorAriete reads.
std::vector<double>& TTubo::SerieAriete(const std::string& Variable) {
    if (Variable == "Caudal Inicial") return caudalInicial_;
    Verificar(Variable == "Caudal Final", "La variable " + Variable + " NO esta definida en TTubo");
    return caudalFinal_;
}

double TTubo::GetValorAriete(const std::string& Variable, int Paso) { return ValorEnPaso(SerieAriete(Variable), Paso); }

void TTubo::SetValorAriete(const std::string& Variable, int Paso, double Valor) {
    ValorEnPaso(SerieAriete(Variable), Paso) = Valor;
}
