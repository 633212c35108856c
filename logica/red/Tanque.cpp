/*
 * Carries a storage tank through the steps of a simulation, where the head at one step and the net
 * flow during it give the head at the next. The flows are those of the pipes joined to the tank
 * plus a base inflow kept in its own series. CalcularLGHSiguiente refreshes them, balances the
 * volume over the plan area and holds the level between the limits. The series are indexed by the
 * step of the time control, so SetNumPasos has to size them and AplicarPatron to fill the base
 * inflow before the balances run. Access by keyword tries this class's table first and then the
 * source class.
 */
#include "logica/red/Tanque.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlTiempo.h"
#include "logica/red/ElementoException.h"
#include "logica/red/Patron.h"
#include "logica/utilidades/Arco.h"
#include "logica/utilidades/GrafoException.h"

namespace {

// Entry Paso of the series, which grows to reach it.
double& EnPasoAmpliando(std::vector<double>& Serie, int Paso) {
    // Steps count from 0, so reaching step 3 takes 4 entries.
    AmpliarSerie(Serie, Paso + 1);
    return ValorEnPaso(Serie, Paso);
}

}  // namespace

TTanque::TTanque(const std::string& ID, TGrafo* Owner, double X, double Y, double Z, const std::string& Tipo)
    : TFuente(ID, Owner, X, Y, Z, 0),
      tipo_(Tipo),
      entrada_(1, 0.0),
      salida_(1, 0.0),
      entradaBase_(1, 0.0),
      cloro_(1, 0.0),
      trihalometano_(1, 0.0),
      edadDinamica_(1, 0.0),
      quimico_(1, 0.0),
      trazador_(1, 0.0) {
    // Heads are absolute and levels are measured from Z: at Z = 100 the initial level of 2.5 gives
    // a head of 102.5.
    lgh_.front() = Z + nivelIni_;
    // The level balance divides by area_, which is 0 until this call; the default diameter of 10
    // gives pi / 4 x 100 = 78.54.
    CalcularArea();
}

TTanque::TTanque(const std::string& ID, const std::string& Tipo, TGrafo* Owner, double NivelIni, double NivelMax,
                 double NivelMin, double CaudalBase)
    : TTanque(ID, Owner, 0, 0, 0, Tipo) {
    // Goes through the setter because the delegated constructor has already written a head for the
    // default level. Z is 0 here, so the head equals the level.
    SetNivelIni(NivelIni);
    nivelMax_ = NivelMax;
    nivelMin_ = NivelMin;
    caudalBase_ = CaudalBase;
}

TTanque* TTanque::CopiarEnGrafo(const std::string& NuevoID, TGrafo* Grafo) const {
    // The unique_ptr frees the half-filled copy if a later call throws; release at the end hands
    // the caller a raw pointer.
    auto copia = std::make_unique<TTanque>(NuevoID, Grafo, GetX(), GetY(), GetZ(), tipo_);
    copia->SetNivelIni(nivelIni_);
    copia->nivelMax_ = nivelMax_;
    copia->nivelMin_ = nivelMin_;
    // Has to follow SetNivelIni, which writes the head at step 0 from the initial level. A tank
    // that began at 2.5 and now stands at 4 gives a copy with initial level 2.5 and head Z + 4.
    copia->lgh_.front() = ValorEnPaso(lgh_, PasoActual());
    // Copied, not recomputed, because the AREA keyword can set an area that differs from the one
    // the dimensions give.
    copia->area_ = area_;
    copia->diametro_ = diametro_;
    copia->ancho_ = ancho_;
    copia->largo_ = largo_;
    copia->caudalBase_ = caudalBase_;
    // Only the pointer is copied: both tanks refer to the same pattern object.
    copia->patron_ = patron_;
    copia->forma_ = forma_;
    copia->modeloMezcla_ = modeloMezcla_;
    copia->fraccionMezcla_ = fraccionMezcla_;
    copia->kb_ = kb_;
    return copia.release();
}

// A negative time index counts as step 0, so the series can be read before the clock has a valid
// step.
int TTanque::PasoActual() const { return std::max(TControlTiempo::GetInstance().GetTimeIndex(), 0); }

// ---- Source slots ---------------------------------------------------------------------

double TTanque::GetLGH() { return GetLGHEnPaso(PasoActual()); }
double TTanque::GetLGHEnPaso(int Paso) { return ValorEnPaso(lgh_, Paso); }
void TTanque::SetLGH(double H) { SetLGHEnPaso(PasoActual(), H); }
void TTanque::SetLGHEnPaso(int Paso, double H) { ValorEnPaso(lgh_, Paso) = H; }

double TTanque::GetPresion() { return ValorEnPaso(presion_, PasoActual()); }
// Derived from the head and elevation on each call, so a value stored by SetPresion does not alter
// the result.
double TTanque::GetPresionEnPaso(int Paso) {
    return THidraulica::GetInstance().CalcularPresion(GetLGHEnPaso(Paso), GetZ());
}
void TTanque::SetPresion(double P) { SetPresionEnPaso(PasoActual(), P); }
void TTanque::SetPresionEnPaso(int Paso, double P) { EnPasoAmpliando(presion_, Paso) = P; }

double TTanque::GetDemanda() { return GetDemandaEnPaso(PasoActual()); }
// Summed afresh from the pipes, without reading the series that SetDemandaEnPaso writes. Outflow 5
// with inflow 3 gives 2; outflow 3 with inflow 5 gives 0, not -2.
double TTanque::GetDemandaEnPaso(int Paso) {
    const TCaudales caudales = CaudalesEnPaso(Paso);
    return std::max(caudales.Salida - caudales.Entrada, 0.0);
}
void TTanque::SetDemanda(double Q) { SetDemandaEnPaso(PasoActual(), Q); }
void TTanque::SetDemandaEnPaso(int Paso, double Q) { EnPasoAmpliando(demanda_, Paso) = Q; }

// Resizes the inherited series and the tank's own together, so that one step index fits them all.
// Entries added at the end hold 0, heads included, until something writes them; N = 0 empties
// every series.
void TTanque::SetNumPasos(int N) {
    Verificar(N >= 0, "El número de pasos no puede ser negativo");
    for (auto* serie : {&lgh_, &presion_, &demanda_, &entrada_, &salida_, &entradaBase_, &cloro_, &trihalometano_,
                        &edadDinamica_, &quimico_, &trazador_})
        serie->resize(static_cast<size_t>(N), 0.0);
}

// ---- Keywords -------------------------------------------------------------------------

std::span<const TVariableElemento<TTanque>> TTanque::GetVariables() {
    using T = TTanque;
    // Columns: name, reader at the current step, reader at a given step, writer, group-operation
    // flag. CLORO, for example, has no reader for a given step, so GetValorEnPaso passes it to the
    // source. Writers whose value affects other data go through a setter: NIVEL_INI moves the head
    // at step 0, and DIAMETRO, ANCHO and LARGO may change the area. A value written to AREA lasts
    // until the area is next recomputed.
    static const TVariableElemento<TTanque> tabla[] = {
        {"NIVEL_INI", LeerCampo<&T::nivelIni_>, LeerCampo<&T::nivelIni_>,
         [](T& t, int, double v) { t.SetNivelIni(v); }, false},
        {"NIVEL_MAX", LeerCampo<&T::nivelMax_>, LeerCampo<&T::nivelMax_>, EscribirCampo<&T::nivelMax_>, false},
        {"NIVEL_MIN", LeerCampo<&T::nivelMin_>, LeerCampo<&T::nivelMin_>, EscribirCampo<&T::nivelMin_>, false},
        {"CAUDAL_BASE", LeerCampo<&T::caudalBase_>, LeerCampo<&T::caudalBase_>, EscribirCampo<&T::caudalBase_>,
         false},
        {"LGH", [](T& t, int p) { return t.GetLGHEnPaso(p); }, [](T& t, int p) { return t.GetLGHEnPaso(p); }, nullptr,
         false},
        {"PRESION", [](T& t, int p) { return t.GetPresionEnPaso(p); },
         [](T& t, int p) { return t.GetPresionEnPaso(p); }, nullptr, false},
        {"DEMANDA", [](T& t, int p) { return t.GetDemandaEnPaso(p); },
         [](T& t, int p) { return t.GetDemandaEnPaso(p); }, nullptr, false},
        {"CAUDAL_ENTRADA", LeerSerie<&T::entrada_>, LeerSerie<&T::entrada_>, EscribirSerie<&T::entrada_>, false},
        {"CAUDAL_SALIDA", LeerSerie<&T::salida_>, LeerSerie<&T::salida_>, EscribirSerie<&T::salida_>, false},
        {"VOLUMEN", [](T& t, int p) { return t.GetVolumen(p); }, [](T& t, int p) { return t.GetVolumen(p); }, nullptr,
         false},
        {"AREA", LeerCampo<&T::area_>, nullptr, EscribirCampo<&T::area_>, false},
        {"DISTANCIA", [](T& t, int) { return t.GetDistancia(); }, [](T& t, int) { return t.GetDistancia(); },
         [](T& t, int, double v) { t.SetDistancia(v); }, false},
        {"DIAMETRO", LeerCampo<&T::diametro_>, nullptr, [](T& t, int, double v) { t.SetDiametro(v); }, false},
        {"ANCHO", LeerCampo<&T::ancho_>, nullptr, [](T& t, int, double v) { t.SetDimensiones(v, t.largo_); }, false},
        {"LARGO", LeerCampo<&T::largo_>, nullptr, [](T& t, int, double v) { t.SetDimensiones(t.ancho_, v); }, false},
        {"TRAZADOR", LeerSerie<&T::trazador_>, nullptr, EscribirSerie<&T::trazador_>, false},
        {"CLORO", LeerSerie<&T::cloro_>, nullptr, EscribirSerie<&T::cloro_>, false},
        {"TRIHALOMETANO", LeerSerie<&T::trihalometano_>, nullptr, EscribirSerie<&T::trihalometano_>, false},
        {"QUIMICO", LeerSerie<&T::quimico_>, nullptr, EscribirSerie<&T::quimico_>, false},
        {"EDAD_DINAMICA", LeerSerie<&T::edadDinamica_>, nullptr, EscribirSerie<&T::edadDinamica_>, false},
        {"Kb", LeerCampo<&T::kb_>, nullptr, nullptr, false},
    };
    return tabla;
}

double TTanque::GetValor(const std::string& Variable) {
    if (const auto* variable = BuscarVariableElemento(GetVariables(), Variable); variable && variable->Leer)
        return variable->Leer(*this, PasoActual());
    try {
        // Only the source's lookup sits inside the try. An exception from a reader in the table
        // reaches the caller unchanged, while one from the source is replaced by the "not defined"
        // message for this class.
        return TFuente::GetValor(Variable);
    } catch (const std::exception&) {
        throw NalvoError(MensajeVariableNoDefinida(Variable, "TTanque"));
    }
}

double TTanque::GetValorEnPaso(const std::string& Variable, int Paso) {
    if (const auto* variable = BuscarVariableElemento(GetVariables(), Variable); variable && variable->LeerEnPaso)
        return variable->LeerEnPaso(*this, Paso);
    try {
        return TFuente::GetValorEnPaso(Variable, Paso);
    } catch (const std::exception&) {
        throw NalvoError(MensajeVariableNoDefinida(Variable, "TTanque"));
    }
}

void TTanque::SetValor(const std::string& Variable, double Valor) {
    if (const auto* variable = BuscarVariableElemento(GetVariables(), Variable); variable && variable->Escribir) {
        // The step is passed to every writer; those for plain values, such as NIVEL_INI, ignore
        // it.
        variable->Escribir(*this, PasoActual(), Valor);
        return;
    }
    try {
        TFuente::SetValor(Variable, Valor);
    } catch (const std::exception&) {
        throw NalvoError(MensajeVariableNoDefinida(Variable, "TTanque"));
    }
}

// ---- Kind and shape -------------------------------------------------------------------

void TTanque::SetTipo(const std::string& Tipo) {
    // Checked before the assignment, so a rejected name leaves the previous kind in place.
    if (Tipo != "ENTRADA" && Tipo != "SALIDA" && Tipo != "COMPENSACION")
        throw NalvoError("Tipo de Tanque: " + Tipo + " no definido");
    tipo_ = Tipo;
}

void TTanque::SetForma(const std::string& Forma) {
    // CalcularArea treats whatever is not a prism as a cylinder, so unknown shapes have to be
    // stopped here.
    if (Forma != "PRISMA_PLANO" && Forma != "CILINDRO") throw NalvoError("Geometria: " + Forma + " no definida");
    forma_ = Forma;
    // Both sets of dimensions are kept whatever the shape, so switching is reversible: with the
    // defaults a cylinder has 78.54 and a prism 8 x 10 = 80.
    CalcularArea();
}

void TTanque::SetDiametro(double D) {
    diametro_ = D;
    // For a prism the diameter is only stored; it takes effect when SetForma selects the cylinder.
    if (forma_ == "CILINDRO") CalcularArea();
}

void TTanque::SetDimensiones(double Ancho, double Largo) {
    ancho_ = Ancho;
    largo_ = Largo;
    if (forma_ == "PRISMA_PLANO") CalcularArea();
}

double TTanque::CalcularArea() {
    area_ = forma_ == "PRISMA_PLANO" ? ancho_ * largo_ : std::numbers::pi / 4 * diametro_ * diametro_;
    return area_;
}

// For a prism, the diameter of the circle with the same plan area: 80 gives sqrt(320 / pi) =
// 10.09.
double TTanque::GetDiametroEquivalente() const {
    if (forma_ == "CILINDRO") return diametro_;
    if (forma_ == "PRISMA_PLANO") return std::sqrt(4 * area_ / std::numbers::pi);
    throw NalvoError("La geometría " + forma_ + " no está definida");
}

void TTanque::SetNivelIni(double Nivel) {
    nivelIni_ = Nivel;
    // Uses the elevation at the time of the call and leaves the heads of later steps as they are.
    ValorEnPaso(lgh_, 0) = GetZ() + Nivel;
}

std::string TTanque::GetPatron() const { return patron_ ? patron_->GetID() : std::string(); }

// ---- Flows ----------------------------------------------------------------------------

double TTanque::GetCaudalEntrada(int Paso) const { return ValorEnPaso(entrada_, Paso); }
double TTanque::GetCaudalSalida(int Paso) const { return ValorEnPaso(salida_, Paso); }
void TTanque::SetCaudalEntrada(int Paso, double Q) { ValorEnPaso(entrada_, Paso) = Q; }
void TTanque::SetCaudalSalida(int Paso, double Q) { ValorEnPaso(salida_, Paso) = Q; }
double TTanque::GetCaudalEntradaActual() const { return GetCaudalEntrada(PasoActual()); }
double TTanque::GetCaudalSalidaActual() const { return GetCaudalSalida(PasoActual()); }
void TTanque::SetCaudalEntradaActual(double Q) { SetCaudalEntrada(PasoActual(), Q); }
void TTanque::SetCaudalSalidaActual(double Q) { SetCaudalSalida(PasoActual(), Q); }

// With a base flow of 2, multipliers 0.5 and 1.5 give inflows of 1 and 3. Steps past the last
// multiplier keep their earlier values.
void TTanque::AplicarPatron(const std::vector<double>& Multiplicadores) {
    for (size_t k = 0; k < Multiplicadores.size(); ++k) {
        const int paso = static_cast<int>(k);
        ValorEnPaso(entradaBase_, paso) = caudalBase_ * Multiplicadores[k];
        // The inflow starts as the base inflow alone, and CalcularCaudales later overwrites it
        // with base plus pipes. Keeping the base in its own series lets that sum be repeated
        // without counting the pipes twice.
        ValorEnPaso(entrada_, paso) = entradaBase_[k];
    }
}

void TTanque::LimpiarCaudalEntrada() {
    std::fill(entrada_.begin(), entrada_.end(), 0.0);
    // CaudalesEnPaso starts from the base inflow, so clearing entrada_ alone would let it return
    // at the next calculation. AplicarPatron has to run again to restore it.
    std::fill(entradaBase_.begin(), entradaBase_.end(), 0.0);
}

void TTanque::LimpiarCaudalSalida() { std::fill(salida_.begin(), salida_.end(), 0.0); }

TTanque::TCaudales TTanque::CaudalesEnPaso(int Paso) {
    TCaudales caudales{ValorEnPaso(entradaBase_, Paso), 0};
    TListaGenerica& arcos = GetArcos();
    for (int i = 1; i <= arcos.Count(); ++i) {
        auto* arco = static_cast<TArco*>(arcos.MoveTo(i));
        const double q = arco->GetValorEnPaso("CAUDAL", Paso);
        if (q == 0) continue;
        // Positive flow runs from the arc's start to its end. Flow enters when it is positive and
        // the tank is the end, or negative and the tank is the start: q = -3 with the tank at the
        // start adds 3 to the inflow.
        const bool haciaElTanque = (q > 0) == (arco->GetUnionFin() == this);
        (haciaElTanque ? caudales.Entrada : caudales.Salida) += std::abs(q);
    }
    return caudales;
}

void TTanque::CalcularCaudales() {
    const int paso = PasoActual();
    const TCaudales caudales = CaudalesEnPaso(paso);
    SetCaudalEntrada(paso, caudales.Entrada);
    SetCaudalSalida(paso, caudales.Salida);
}

void TTanque::CalcularLGHSiguiente(double Dt) {
    // The balance below reads the stored flows, so they have to be brought up to date for this
    // step first.
    CalcularCaudales();
    const int paso = PasoActual();
    // Present volume plus net inflow over Dt x 60 seconds, divided by the area. Level 2, area 80,
    // net inflow 0.1 and Dt = 10 give (160 + 60) / 80 = 2.75.
    double nivel = ((GetLGHEnPaso(paso) - GetZ()) * area_ +
                    (GetCaudalEntrada(paso) - GetCaudalSalida(paso)) * Dt * 60) /
                   area_;
    // NaN needs its own test because every comparison with it is false. It arises from a NaN flow,
    // or as 0 / 0 when both the area and the net flow are 0.
    if (std::isnan(nivel) || nivel < nivelMin_) nivel = nivelMin_;
    if (nivel > nivelMax_) nivel = nivelMax_;
    // The last step has no successor, so its result is dropped instead of written past the series.
    if (paso + 1 < GetNumPasos()) SetLGHEnPaso(paso + 1, GetZ() + nivel);
}

double TTanque::GetVolumen(int Paso) { return (GetLGHEnPaso(Paso) - GetZ()) * area_; }

double TTanque::GetVolumenActual() { return GetVolumen(PasoActual()); }

// ---- Level checks ---------------------------------------------------------------------

void TTanque::VerificarNivelMaximo() {
    // The negated comparison also catches NaN. Equality counts as reached, so a level that
    // CalcularLGHSiguiente has cut to the maximum raises the exception, which carries the first
    // such step.
    for (int k = 0; k < GetNumPasos(); ++k)
        if (!(lgh_[k] < GetZ() + nivelMax_))
            throw TNivelTanqueException(GetID(), k, "El tanque ha alcanzado su nivel máximo.\nPodría rebosar.");
}

void TTanque::VerificarNivelMinimo() {
    // Mirrors the maximum check: a level exactly at the minimum already raises the exception.
    for (int k = 0; k < GetNumPasos(); ++k)
        if (!(lgh_[k] > GetZ() + nivelMin_))
            throw TNivelTanqueException(GetID(), k, "El tanque ha alcanzado su nivel mínimo.");
}

void TTanque::VerificarNivelEnPaso(int Paso) {
    const double h = GetLGHEnPaso(Paso);
    if (std::isnan(h) || h < GetZ()) {
        // The steps after the failure are set to the tank's floor, level 0, before throwing; the
        // failing step keeps its own head.
        for (int k = Paso + 1; k < GetNumPasos(); ++k) lgh_[k] = GetZ();
        throw TNivelTanqueException(GetID(), Paso, "El tanque ha alcanzado su nivel cero.");
    }
    // NaN has been dealt with above. Here a level exactly on a limit passes, unlike in the two
    // checks over the whole series.
    if (h < GetZ() + nivelMin_) throw TNivelTanqueException(GetID(), Paso, "El tanque ha alcanzado su nivel mínimo.");
    if (h > GetZ() + nivelMax_) throw TNivelTanqueException(GetID(), Paso, "El tanque ha alcanzado su nivel máximo.");
}
