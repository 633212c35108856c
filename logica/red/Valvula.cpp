/*
 * Models the control valves of the network as pipes that add a local head loss. A keyword read or
 * write tries the type's own table, then the common valve table, then the pipe's. For a flow and a
 * pipe loss x, the pressure reducing, flow control and pressure breaking types supply alpha or
 * gamma terms of a head-loss equation. Losses are stored in perdidas_, one value per time step, so
 * its length must follow SetNumPasos. Some loss methods use results left by an earlier call, so
 * coefficients come first and losses after. Clones are built in a target graph and then receive
 * the state their constructor does not take.
 */
#include "logica/red/Valvula.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "logica/control/ControlTiempo.h"
#include "logica/red/Curva.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// Metres of water column of a pressure in Pa.
constexpr double kPascalesPorMetro = 9806;
// Head (m) over its target at which the node downstream closes a pressure reducing valve.
constexpr double kToleranciaCierreVRP = 1e-3;
// Quadratic coefficient (s2/m5) of a closed valve: 1 m across it lets 1e-6 m3/s through.
constexpr double kAlphaCerrada = 1e12;

// Head of the union upstream of a valve: a junction's at the step or a reservoir's.
double CargaAguasArriba(TUnion* Union, int Paso) {
    // Paso matters only for a junction, since a reservoir's head is read without a step. Any other
    // kind of union ends in the exception below.
    if (auto* nodo = dynamic_cast<TNodo*>(Union)) return nodo->GetValorEnPaso("LGH", Paso);
    if (auto* embalse = dynamic_cast<TEmbalse*>(Union)) return embalse->GetLGH();
    throw NalvoError("La unión " + Union->GetID() + " aguas arriba de la válvula no es un nodo ni un embalse");
}

// Head of the union downstream of a valve: a junction's at the step or a source's.
double CargaAguasAbajo(TUnion* Union, int Paso) {
    // Sources are accepted on this side, and their head does not depend on Paso.
    if (auto* fuente = dynamic_cast<TFuente*>(Union)) return fuente->GetLGH();
    if (auto* nodo = dynamic_cast<TNodo*>(Union)) return nodo->GetValorEnPaso("LGH", Paso);
    throw NalvoError("La unión " + Union->GetID() + " aguas abajo de la válvula no es un nodo ni una fuente");
}

}  // namespace

// ---- TValvula -------------------------------------------------------------------------

TValvula::TValvula(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double Posicion,
                   double Z, double Diametro, double Longitud, double Rugosidad, double CoefMenores,
                   TGrafo* Owner) try
    : TTubo(ID, Owner, UnionIni, UnionFin) {
    // Virtual calls made here stop at TValvula, because the derived part does not exist yet.
    // Derived fields that depend on these values must therefore be set in the derived
    // constructors.
    SetNumPasos(1);
    SetDiametro(Diametro);
    SetValor("LONGITUD", Longitud);
    SetValor("RUGOSIDAD", Rugosidad);
    SetValor("COEF_MENORES", CoefMenores);
    zValvula_ = Z;
    // Both ends are allowed: with a length of 100, positions 0 and 100 pass and 100.5 throws. The
    // handler below also covers the TTubo constructor, so a failure there gets the same prefix.
    if (Posicion < 0 || Posicion > Longitud)
        throw NalvoError("La posición de la válvula debe estar entre 0 y " + FormatearReal(Longitud));
    posicion_ = Posicion;
} catch (const std::exception& e) {
    throw NalvoError(std::string("[TValvula.Init] ") + e.what());
}

// Reached only by a type that does not override this overload; the common base has no concrete
// kind to build.
TValvula* TValvula::Clone(const std::string&, TGrafo*) const {
    throw NalvoError("Clone solo debe ser usado en subclases");
}

// Shared first half of the typed Clone methods. The end unions are looked up in Grafo by their
// IDs, so they must already exist there. The result stays in a unique_ptr until the caller has
// copied its own fields, so an exception on the way does not leak it.
template <class V>
std::unique_ptr<V> TValvula::ClonarComo(const std::string& NuevoID, TGrafo* Grafo) const {
    // Position 0 always passes the constructor's range check; the real one is assigned directly
    // below.
    auto copia = std::make_unique<V>(NuevoID, GetUnionIni()->GetID(), GetUnionFin()->GetID(), 0.0, zValvula_,
                                     GetDiametro(), GetLongitud(), GetRugosidad(), GetCoefMenores(), Grafo);
    // This brings over the step count and flows. The assignments after it restore the elevation,
    // which some constructors replace with that of the end union, and give perdidas_ the source's
    // series.
    CopiarDatosTuboEn(*copia);
    copia->posicion_ = posicion_;
    copia->zValvula_ = zValvula_;
    copia->perdidas_ = perdidas_;
    return copia;
}

std::span<const TVariableElemento<TValvula>> TValvula::GetVariables() {
    using V = TValvula;
    // Static storage keeps the returned span valid after the call. The rows hold functions rather
    // than values, so one table serves all valves.
    static const TVariableElemento<TValvula> tabla[] = {
        {"Z_VALVULA", LeerCampo<&V::zValvula_>, LeerCampo<&V::zValvula_>, EscribirCampo<&V::zValvula_>, false},
        {"POS_VALVULA", LeerCampo<&V::posicion_>, LeerCampo<&V::posicion_>, EscribirCampo<&V::posicion_>, false},
        {"PERDIDAS_VALVULA", LeerSerie<&V::perdidas_>, LeerSerie<&V::perdidas_>, EscribirSerie<&V::perdidas_>,
         false},
    };
    return tabla;
}

// A row whose reader is null does not end the search; it goes on to the next table and finally to
// the pipe. A type can thus override just the write of a keyword and leave its read to TTubo.
double TValvula::GetValor(const std::string& Variable) {
    for (auto tabla : {GetVariablesTipo(), GetVariables()})
        if (const auto* variable = BuscarVariableElemento(tabla, Variable); variable && variable->Leer)
            return variable->Leer(*this, PasoActual());
    return TTubo::GetValor(Variable);
}

// Same search order as GetValor, but it tests the per-step reader, so a keyword readable at the
// current step may still fall through to the pipe here.
double TValvula::GetValorEnPaso(const std::string& Variable, int Paso) {
    for (auto tabla : {GetVariablesTipo(), GetVariables()})
        if (const auto* variable = BuscarVariableElemento(tabla, Variable); variable && variable->LeerEnPaso)
            return variable->LeerEnPaso(*this, Paso);
    return TTubo::GetValorEnPaso(Variable, Paso);
}

// The first row with a writer takes the value and ends the search, so a type's own row hides a
// pipe keyword of the same name.
void TValvula::SetValor(const std::string& Variable, double Valor) {
    for (auto tabla : {GetVariablesTipo(), GetVariables()})
        if (const auto* variable = BuscarVariableElemento(tabla, Variable); variable && variable->Escribir) {
            variable->Escribir(*this, PasoActual(), Valor);
            return;
        }
    TTubo::SetValor(Variable, Valor);
}

double TValvula::GetPerdidasValvula() { return ValorEnPaso(perdidas_, PasoActual()); }

void TValvula::SetPerdidasValvula(int Paso, double H) { ValorEnPaso(perdidas_, Paso) = H; }

// Changing the count discards the stored losses and fills them with zeros; an equal count keeps
// them. N must not be negative, because it is cast to an unsigned size.
void TValvula::SetNumPasos(int N) {
    TTubo::SetNumPasos(N);
    if (static_cast<int>(perdidas_.size()) != N) perdidas_.assign(static_cast<size_t>(N), 0.0);
}

// Picks alpha so that alpha Q^2 equals the magnitude of x. With x = 2 and Q = 0.1, alpha is 2 /
// 0.01 = 200.
double TValvula::AlphaComoTubo(double x) {
    const double Q = GetCaudal();
    return std::abs(x / (Q * Q));
}

// ---- VRP ------------------------------------------------------------------------------

TValvulaReductoraPresion::TValvulaReductoraPresion(const std::string& ID, const std::string& UnionIni,
                                                   const std::string& UnionFin, double Posicion, double Z,
                                                   double Diametro, double Longitud, double Rugosidad,
                                                   double CoefMenores, TGrafo* Owner)
    : TValvula(ID, UnionIni, UnionFin, Posicion, Z, Diametro, Longitud, Rugosidad, CoefMenores, Owner) {
    // The valve takes the elevation of its downstream union, replacing the Z argument, because the
    // target pressure is turned into a head at that point.
    SetZValvula(GetUnionFin()->GetZ());
}

TValvulaReductoraPresion* TValvulaReductoraPresion::Clone(const std::string& NuevoID, TGrafo* Grafo) const {
    auto copia = ClonarComo<TValvulaReductoraPresion>(NuevoID, Grafo);
    copia->pObjetivo_ = pObjetivo_;
    return copia.release();
}

std::span<const TVariableElemento<TValvula>> TValvulaReductoraPresion::GetVariablesPropias() {
    using V = TValvulaReductoraPresion;
    // The casts to V hold only while this table is offered to valves of this type. A null slot
    // sends that kind of access on to the next table.
    static const TVariableElemento<TValvula> tabla[] = {
        {"P_OBJETIVO", [](TValvula& v, int) { return static_cast<V&>(v).pObjetivo_; }, nullptr,
         [](TValvula& v, int, double x) { static_cast<V&>(v).pObjetivo_ = x; }, false},
    };
    return tabla;
}

// Compares the downstream head with the target pressure as a head above the valve. With Z = 10 and
// 196120 Pa the target is 10 + 20 = 30 m, so the valve closes above 30.001 m and stays open at 30.
bool TValvulaReductoraPresion::Cerrada(int Paso) {
    return CargaAguasAbajo(GetUnionFin(), Paso) > GetZValvula() + pObjetivo_ / kPascalesPorMetro + kToleranciaCierreVRP;
}

// Shares the Cerrada test with CalcularGamma, so both must see the same heads: the large alpha of
// a closed valve goes with a gamma of 0.
double TValvulaReductoraPresion::CalcularAlpha(int Paso, double x) {
    return Cerrada(Paso) ? kAlphaCerrada : AlphaComoTubo(x);
}

double TValvulaReductoraPresion::CalcularGamma(int Paso, double x) {
    const bool cerrada = Cerrada(Paso);
    // Leaves before any loss is recorded, so the value stored for this step stays as it was.
    if (!cerrada && !GetSentido()) return 100.0;
    return ConPrefijo("[TValvulaReductoraPresion.CalcularAlpha] ", [&] {
        const double H = CargaAguasArriba(GetUnionIni(), Paso);
        if (cerrada) {
            // When closed, the recorded loss is the whole head difference across the valve,
            // negative if the downstream side is higher. The resistance is carried by alpha, hence
            // the 0.
            SetPerdidasValvula(Paso, H - CargaAguasAbajo(GetUnionFin(), Paso));
            return 0.0;
        }
        Verificar(GetLongitud() != 0, "La longitud de la válvula " + GetID() + " es cero");
        // Upstream head less the share of x lost before reaching the valve, less the target head.
        // With H = 50, x = 4, length 100, position 25 and target 30, it is 50 - 1 - 30 = 19 m.
        double perdida =
            (H - (x / GetLongitud()) * GetPosicion()) - (GetZValvula() + pObjetivo_ / kPascalesPorMetro);
        // A valve cannot add head, so a negative result becomes 0; the negated test also turns NaN
        // into 0.
        if (!(perdida > 0)) perdida = 0;
        SetPerdidasValvula(Paso, perdida);
        return perdida;
    });
}

// ---- VCC ------------------------------------------------------------------------------

TValvulaControlCaudal::TValvulaControlCaudal(const std::string& ID, const std::string& UnionIni,
                                             const std::string& UnionFin, double Posicion, double Z,
                                             double Diametro, double Longitud, double Rugosidad, double CoefMenores,
                                             TGrafo* Owner)
    : TValvula(ID, UnionIni, UnionFin, Posicion, Z, Diametro, Longitud, Rugosidad, CoefMenores, Owner) {}

TValvulaControlCaudal* TValvulaControlCaudal::Clone(const std::string& NuevoID, TGrafo* Grafo) const {
    auto copia = ClonarComo<TValvulaControlCaudal>(NuevoID, Grafo);
    copia->qObjetivo_ = qObjetivo_;
    return copia.release();
}

std::span<const TVariableElemento<TValvula>> TValvulaControlCaudal::GetVariablesPropias() {
    using V = TValvulaControlCaudal;
    static const TVariableElemento<TValvula> tabla[] = {
        {"Q_OBJETIVO", [](TValvula& v, int) { return static_cast<V&>(v).qObjetivo_; }, nullptr,
         [](TValvula& v, int, double x) { static_cast<V&>(v).qObjetivo_ = x; }, false},
    };
    return tabla;
}

// Up to the target flow the valve acts as a plain pipe; above it, dividing by the target squared
// makes the loss grow. With target 0.05, Q = 0.1 and x = 2, alpha is 800, the total loss 8 and the
// extra loss 6. At Q = 0.04 alpha is 1250 and the extra loss 0.
double TValvulaControlCaudal::CalcularAlpha(int, double x) {
    // Keeps the divisor from being 0 or NaN. The replacement is stored, so later reads of
    // Q_OBJETIVO return it.
    if (qObjetivo_ == 0 || std::isnan(qObjetivo_)) qObjetivo_ = 1e-10;
    const double Q = GetCaudal();
    const double alpha = std::abs(Q) > qObjetivo_ ? std::abs(x / (qObjetivo_ * qObjetivo_)) : std::abs(x / (Q * Q));
    perdidaExtra_ = alpha * Q * Q - x;
    return alpha;
}

// Records what the last CalcularAlpha left in perdidaExtra_, so that method must have run for the
// current step.
void TValvulaControlCaudal::CalcularPerdidas() { SetPerdidasValvula(PasoActual(), perdidaExtra_); }

// ---- VRC ------------------------------------------------------------------------------

TValvulaRegulacion::TValvulaRegulacion(const std::string& ID, const std::string& UnionIni,
                                       const std::string& UnionFin, double Posicion, double Z, double Diametro,
                                       double Longitud, double Rugosidad, double CoefMenores, TGrafo* Owner)
    : TValvula(ID, UnionIni, UnionFin, Posicion, Z, Diametro, Longitud, Rugosidad, CoefMenores, Owner),
      curva_(&TCurva::GetCurvaConstante()),
      coeficienteTotal_(GetCoefMenores()) {}

TValvulaRegulacion::TValvulaRegulacion(const TValvulaRegulacion& Otra)
    : TValvula(Otra), curva_(Otra.curva_), coeficienteTotal_(Otra.coeficienteTotal_), apertura_(Otra.apertura_) {
    // A private curve is duplicated and curva_ redirected to the duplicate; otherwise it would
    // point into Otra and dangle once Otra is destroyed. A curve that is not private stays shared.
    if (Otra.curvaPropia_) {
        curvaPropia_ = Otra.curvaPropia_->Copiar(Otra.curvaPropia_->GetID());
        curva_ = curvaPropia_.get();
    }
}

TValvulaRegulacion* TValvulaRegulacion::Clone(const std::string& NuevoID, TGrafo* Grafo) const {
    auto copia = ClonarComo<TValvulaRegulacion>(NuevoID, Grafo);
    copia->apertura_ = apertura_;
    copia->coeficienteTotal_ = coeficienteTotal_;
    // Unlike the copy constructor, this always duplicates the curve, even a shared one, so the
    // clone does not depend on the source's curve staying alive.
    copia->curvaPropia_ = curva_->Copiar(curva_->GetID());
    copia->curva_ = copia->curvaPropia_.get();
    return copia.release();
}

std::span<const TVariableElemento<TValvula>> TValvulaRegulacion::GetVariablesPropias() {
    using V = TValvulaRegulacion;
    static const TVariableElemento<TValvula> tabla[] = {
        {"% APERTURA", [](TValvula& v, int) { return static_cast<V&>(v).apertura_; }, nullptr,
         [](TValvula& v, int, double x) { static_cast<V&>(v).SetPorcentajeApertura(x); }, false},
        // Read as the pipe's; a write also sets the total coefficient.
        {"COEF_MENORES", nullptr, nullptr,
         [](TValvula& v, int, double x) {
             // The qualified call goes straight to the pipe's version; the virtual one would find
             // this same row again and recurse without end.
             v.TTubo::SetValor("COEF_MENORES", x);
             static_cast<V&>(v).coeficienteTotal_ = x;
         },
         false},
    };
    return tabla;
}

void TValvulaRegulacion::SetPorcentajeApertura(double Porcentaje) {
    if (Porcentaje > 100)
        throw NalvoError(
            "[TValvulaRegulacion.SetPorcentajeApertura] No se puede tener un porcentaje de apertura superior al 100 %");
    // Written as a negation so that NaN, which passes the first test, is rejected here. The bounds
    // 0 and 100 are accepted.
    if (!(Porcentaje >= 0))
        throw NalvoError(
            "[TValvulaRegulacion.SetPorcentajeApertura] No se puede tener un porcentaje de apertura inferior al 0 %");
    apertura_ = Porcentaje;
}

const std::string& TValvulaRegulacion::GetCurva() const { return curva_->GetID(); }

// The valve keeps only the pointer, so Curva must outlive its use here. A private copy left by
// cloning is released once it is no longer pointed to.
void TValvulaRegulacion::SetCurva(TCurva* Curva) {
    Verificar(Curva != nullptr, "La válvula " + GetID() + " necesita una curva");
    curva_ = Curva;
    curvaPropia_.reset();
}

// Under the constant curve the total coefficient keeps its last value. Otherwise the curve's value
// at the opening is added to the minor-loss coefficient. An opening of 0 closes the arc and leaves
// the coefficient alone; a later opening updates the coefficient but does not reopen the arc.
void TValvulaRegulacion::CalcularCoeficiente() {
    if (curva_->GetID() == "CONSTANTE") return;
    if (apertura_ != 0)
        coeficienteTotal_ = GetCoefMenores() + curva_->Interpolar(apertura_);
    else
        Cerrar();
}

// Subtracting the pipe's own minor-loss coefficient leaves just the part added by the curve, so
// CalcularCoeficiente must run first. The divisor is 2 x 9.806: at 2 m/s with 5 added, the loss is
// 4 x 5 / 19.612, about 1.02 m. The area must not be 0.
void TValvulaRegulacion::CalcularPerdidas() {
    const double V = GetCaudal() / GetArea();
    SetPerdidasValvula(PasoActual(), V * V * (coeficienteTotal_ - GetCoefMenores()) / 19.612);
}

// ---- VPG ------------------------------------------------------------------------------

TValvulaPropositoGeneral::TValvulaPropositoGeneral(const std::string& ID, const std::string& UnionIni,
                                                   const std::string& UnionFin, double Posicion, double Z,
                                                   double Diametro, double Longitud, double Rugosidad,
                                                   double CoefMenores, TGrafo* Owner)
    : TValvula(ID, UnionIni, UnionFin, Posicion, Z, Diametro, Longitud, Rugosidad, CoefMenores, Owner) {}

TValvulaPropositoGeneral* TValvulaPropositoGeneral::Clone(const std::string& NuevoID, TGrafo* Grafo) const {
    auto copia = ClonarComo<TValvulaPropositoGeneral>(NuevoID, Grafo);
    copia->alpha_ = alpha_;
    copia->beta_ = beta_;
    copia->gamma_ = gamma_;
    return copia.release();
}

std::span<const TVariableElemento<TValvula>> TValvulaPropositoGeneral::GetVariablesPropias() {
    using V = TValvulaPropositoGeneral;
    static const TVariableElemento<TValvula> tabla[] = {
        {"ALPHA", [](TValvula& v, int) { return static_cast<V&>(v).alpha_; }, nullptr,
         [](TValvula& v, int, double x) { static_cast<V&>(v).alpha_ = x; }, false},
        {"BETA", [](TValvula& v, int) { return static_cast<V&>(v).beta_; }, nullptr,
         [](TValvula& v, int, double x) { static_cast<V&>(v).beta_ = x; }, false},
        {"GAMMA", [](TValvula& v, int) { return static_cast<V&>(v).gamma_; }, nullptr,
         [](TValvula& v, int, double x) { static_cast<V&>(v).gamma_ = x; }, false},
    };
    return tabla;
}

// Q keeps its sign, so reversed flow changes the sign of the beta term but not of the alpha term.
// With alpha 200, beta 10, gamma 1 and Q = 0.1, the loss is 2 + 1 + 1 = 4.
void TValvulaPropositoGeneral::CalcularPerdidas() {
    const double Q = GetCaudal();
    SetPerdidasValvula(PasoActual(), alpha_ * Q * Q + beta_ * Q + gamma_);
}

// ---- CHEQUE ---------------------------------------------------------------------------

TValvulaCheque* TValvulaCheque::Clone(const std::string& NuevoID, TGrafo* Grafo) const {
    return ClonarComo<TValvulaCheque>(NuevoID, Grafo).release();
}

// A closed valve records an infinite loss, so code that sums or averages losses has to allow for
// it.
void TValvulaCheque::CalcularPerdidas() {
    SetPerdidasValvula(PasoActual(), GetAbierto() ? 0.0 : std::numeric_limits<double>::infinity());
}

// ---- VBP ------------------------------------------------------------------------------

TValvulaReguladoraPresion::TValvulaReguladoraPresion(const std::string& ID, const std::string& UnionIni,
                                                     const std::string& UnionFin, double Posicion, double Z,
                                                     double Diametro, double Longitud, double Rugosidad,
                                                     double CoefMenores, TGrafo* Owner)
    : TValvula(ID, UnionIni, UnionFin, Posicion, Z, Diametro, Longitud, Rugosidad, CoefMenores, Owner),
      caidas_(static_cast<size_t>(std::max(TControlTiempo::GetInstance().GetNumPasos(), 0)), 0.0) {
    // As in the pressure reducing valve, the downstream union's elevation replaces the Z argument.
    // The drops were sized from the time control, with a negative count taken as 0 to keep the
    // unsigned size valid.
    SetZValvula(GetUnionFin()->GetZ());
}

TValvulaReguladoraPresion* TValvulaReguladoraPresion::Clone(const std::string& NuevoID, TGrafo* Grafo) const {
    auto copia = ClonarComo<TValvulaReguladoraPresion>(NuevoID, Grafo);
    copia->caidaPresion_ = caidaPresion_;
    // Replaces the series the constructor sized from the time control with the source's own.
    copia->caidas_ = caidas_;
    return copia.release();
}

std::span<const TVariableElemento<TValvula>> TValvulaReguladoraPresion::GetVariablesPropias() {
    using V = TValvulaReguladoraPresion;
    static const TVariableElemento<TValvula> tabla[] = {
        {"CAIDA_PRESION", [](TValvula& v, int) { return static_cast<V&>(v).caidaPresion_; }, nullptr,
         [](TValvula& v, int, double x) { static_cast<V&>(v).caidaPresion_ = x; }, false},
    };
    return tabla;
}

// Turns the set drop from Pa into metres, independent of step and flow: 98060 Pa gives 10 m.
double TValvulaReguladoraPresion::CalcularGamma(int, double) { return caidaPresion_ / kPascalesPorMetro; }

// Takes the drop from the per-step series filled by SetCaidaEnPaso, not from the single
// CAIDA_PRESION value used by CalcularGamma.
void TValvulaReguladoraPresion::CalcularPerdidas() { SetPerdidasValvula(PasoActual(), GetCaidaEnPaso(PasoActual())); }

// Keeps the drops as long as the flows and losses; a new count clears them. The call in the base
// constructor does not reach this override, as caidas_ does not exist at that point.
void TValvulaReguladoraPresion::SetNumPasos(int N) {
    TValvula::SetNumPasos(N);
    if (static_cast<int>(caidas_.size()) != N) caidas_.assign(static_cast<size_t>(N), 0.0);
}

double TValvulaReguladoraPresion::GetCaidaEnPaso(int Paso) const { return ValorEnPaso(caidas_, Paso); }

void TValvulaReguladoraPresion::SetCaidaEnPaso(int Paso, double P) { ValorEnPaso(caidas_, Paso) = P; }
