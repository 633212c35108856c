/*
 * Keeps a vertex's arc list, answers questions about flow direction from it, and reads or changes
 * the vertex's numbers by keyword. The active-arc queries run through PorArcoActivo, where Entra
 * decides the direction and Opuesta gives the far end; Recoger puts the results into a new list.
 * Keyword access goes through kVariables to the ordinary setters, so writing X or Y by name also
 * raises the geometry counter shared by all unions. An arc must name this union before AddArco and
 * must have stopped naming it before BorrarArco.
 */
#include "logica/utilidades/Union.h"

#include <cmath>

#include "logica/utilidades/Arco.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/GrafoException.h"

namespace {

// Keywords match exactly, capitals included. SECTOR has no getter here because GetSectorReal is
// private and cannot be named from this scope; GetValor calls it when Get is null, and SetValor
// refuses a null Set.
constexpr TVariableUnion kVariables[] = {
    {"X", &TUnion::GetX, &TUnion::SetX},
    {"Y", &TUnion::GetY, &TUnion::SetY},
    {"Z", &TUnion::GetZ, &TUnion::SetZ},
    {"EDAD0", &TUnion::GetEdad0, &TUnion::SetEdad0},
    {"CLORO0", &TUnion::GetCloro0, &TUnion::SetCloro0},
    {"THM0", &TUnion::GetTHM0, &TUnion::SetTHM0},
    {"QUIMICO0", &TUnion::GetQuimico0, &TUnion::SetQuimico0},
    {"SECTOR", nullptr, nullptr},  // read from the item's sector
};

const TVariableUnion* BuscarVariable(const std::string& V) {
    for (const auto& variable : kVariables)
        if (V == variable.Nombre) return &variable;
    return nullptr;
}

// Tests Owner while the first member of the constructor is being initialised, so a null graph
// becomes an exception before anything dereferences it.
const TListaGenericaFabrica* FabricaDe(TGrafo* Owner) {
    if (!Owner) throw TElementoNoEncontradoException("Grafo");
    return Owner->GetFabrica();
}

}  // namespace

// arcos_ is declared ahead of fabrica_, so FabricaDe has already refused a null Owner when
// Owner->GetFabrica() runs. The try covers the initialisers too; its handler can only throw, since
// a half-built object cannot be kept.
TUnion::TUnion(const std::string& ID, TGrafo* Owner, double X, double Y, double Z) try
    : THidraObjeto(ID),
      arcos_(FabricaDe(Owner)->CrearLista()),
      x_(X),
      y_(Y),
      z_(Z),
      owner_(Owner),
      fabrica_(Owner->GetFabrica()) {
} catch (const std::exception& e) {
    throw NalvoError(std::string("[TUnion.Init(ID: String; Owner: TGrafo; X,Y,Z: Double)]") + e.what());
}

// The copy names the same graph as its owner but starts without arcs: the existing arcs still
// point at the source union, not at this one.
TUnion::TUnion(const TUnion& Union)
    : THidraObjeto(Union),
      arcos_(Union.fabrica_->CrearLista()),
      marcada_(Union.marcada_),
      activa_(Union.activa_),
      valorCalculo_(Union.valorCalculo_),
      x_(Union.x_),
      y_(Union.y_),
      z_(Union.z_),
      owner_(Union.owner_),
      cloro0_(Union.cloro0_),
      thm0_(Union.thm0_),
      edad0_(Union.edad0_),
      quimico0_(Union.quimico0_),
      fabrica_(Union.fabrica_) {}

TUnion* TUnion::Clone() const { return new TUnion(*this); }

// Only checks and throws; it neither detaches arcs nor deletes anything, so it has to run before
// the union is deleted.
void TUnion::VerificarDestruccion() const {
    if (CountArcos() > 0)
        throw NalvoError(std::string("[TUnion.Destroy]") + TUnionNoPuedeTenerArcosException(GetID()).what());
}

void TUnion::GetValores(double& X, double& Y, double& Z) const {
    X = x_;
    Y = y_;
    Z = z_;
}

// Uses the setters rather than the fields: X and Y each raise the geometry counter, and Z reaches
// an override of the virtual SetZ.
void TUnion::UpDateValores(double X, double Y, double Z) {
    SetX(X);
    SetY(Y);
    SetZ(Z);
}

// ---- Arcs -----------------------------------------------------------------------------

int TUnion::PosicionArco(const TArco* Arco) const {
    // Positions start at 1, hence -1 for absence and the callers' tests for below or above 0.
    // Pointers are compared, so a different arc with an equal ID does not match.
    for (int i = 1; i <= arcos_->Count(); ++i)
        if (arcos_->MoveTo(i) == Arco) return i;
    return -1;
}

void TUnion::AddArco(TArco* Arco) {
    ConPrefijo("[TUnion.AddArco]", [&] {
        // Both checks come before Add, so a refused arc leaves the list and the geometry counter
        // as they were.
        if (Arco->GetOwner() != owner_) throw TArcoDeOtroGrafoException(Arco->GetID());
        if (Arco->GetUnionIni() != this && Arco->GetUnionFin() != this)
            throw TArcoNoApuntaAUnionException(Arco->GetID(), GetID());
        arcos_->Add(Arco);
        ++cambiosGeometria_;
    });
}

void TUnion::BorrarArco(TArco* Arco) {
    ConPrefijo("Borrar Arco", [&] {
        const int posicion = PosicionArco(Arco);
        if (posicion < 0) throw TElementoNoEncontradoException(Arco->GetID());
        // The arc's ends must be changed first; otherwise it would go on naming a union that no
        // longer lists it.
        if (Arco->GetUnionIni() == this || Arco->GetUnionFin() == this)
            throw TArcoConectadoException(Arco->GetID(), GetID());
        arcos_->RemoveAt(posicion);
        ++cambiosGeometria_;
    });
}

void TUnion::SoltarArco(const TArco* Arco) noexcept {
    const int posicion = PosicionArco(Arco);
    if (posicion > 0) arcos_->RemoveAt(posicion);
}

TArco* TUnion::GetArco() const {
    return ConPrefijo("[TUnion.GetArco]", [&] { return static_cast<TArco*>(arcos_->GetActual()); });
}

// With GetSentido true the flow runs from UnionIni to UnionFin, with false the other way. An arc
// from A to B thus enters B when true and enters A when false. An arc with both ends here counts
// as entering either way.
bool TUnion::Entra(const TArco& Arco) const {
    return Arco.GetSentido() ? Arco.GetUnionFin() == this : Arco.GetUnionIni() == this;
}

// Presumes this union is one of the ends: whenever it is not UnionIni, UnionIni is returned
// without a further check.
TUnion* TUnion::Opuesta(const TArco& Arco) const {
    return Arco.GetUnionIni() == this ? Arco.GetUnionFin() : Arco.GetUnionIni();
}

template <class F>
void TUnion::PorArcoActivo(F f) const {
    for (int i = 1; i <= arcos_->Count(); ++i) {
        auto* arco = static_cast<TArco*>(arcos_->MoveTo(i));
        if (arco->GetActivo()) f(*arco);
    }
}

// The filter sees each active arc and elemento picks what is stored, the arc itself or its far
// end. The list holds plain pointers to objects that exist elsewhere, so it must not outlive their
// use.
template <class Filtro, class Elemento>
std::unique_ptr<TListaGenerica> TUnion::Recoger(Filtro filtro, Elemento elemento) const {
    auto lista = fabrica_->CrearLista();
    PorArcoActivo([&](TArco& a) {
        if (filtro(a)) lista->Add(elemento(a));
    });
    return lista;
}

std::unique_ptr<TListaGenerica> TUnion::GetArcosEntrada() const {
    return Recoger([this](const TArco& a) { return Entra(a); }, [](TArco& a) { return &a; });
}

std::unique_ptr<TListaGenerica> TUnion::GetArcosSalida() const {
    return Recoger([this](const TArco& a) { return !Entra(a); }, [](TArco& a) { return &a; });
}

std::unique_ptr<TListaGenerica> TUnion::GetUnionesAguasArriba() const {
    return Recoger([this](const TArco& a) { return Entra(a); }, [this](TArco& a) { return Opuesta(a); });
}

std::unique_ptr<TListaGenerica> TUnion::GetUnionesAguasAbajo() const {
    return Recoger([this](const TArco& a) { return !Entra(a); }, [this](TArco& a) { return Opuesta(a); });
}

std::unique_ptr<TListaGenerica> TUnion::GetUnionesVecinas() const {
    return Recoger([](const TArco&) { return true; }, [this](TArco& a) { return Opuesta(a); });
}

// Marks are read while the list is built; marking a neighbour afterwards does not take it out of a
// list already returned.
std::unique_ptr<TListaGenerica> TUnion::GetUnionesVecinasNoMarcadas() const {
    return Recoger([this](const TArco& a) { return !Opuesta(a)->GetMarcada(); },
                   [this](TArco& a) { return Opuesta(a); });
}

// Open here means active: there is no condition beyond the one in PorArcoActivo, and direction
// plays no part.
std::unique_ptr<TListaGenerica> TUnion::GetArcosAbiertos() const {
    return Recoger([](const TArco&) { return true; }, [](TArco& a) { return &a; });
}

std::vector<TUnion*> TUnion::Vecinas() const {
    std::vector<TUnion*> vecinas;
    vecinas.reserve(static_cast<size_t>(arcos_->Count()));
    // Two active arcs to the same neighbour give that neighbour twice, so a walk has to check its
    // marks or visited set for each entry.
    PorArcoActivo([&](TArco& a) { vecinas.push_back(Opuesta(a)); });
    return vecinas;
}

TArco* TUnion::ArcoActivoHacia(const std::string& ID) const {
    TArco* saliente = nullptr;
    TArco* entrante = nullptr;
    PorArcoActivo([&](TArco& a) {
        if (a.GetUnionIni()->GetID() != ID && a.GetUnionFin()->GetID() != ID) return;
        // The reference selects which of the two pointers to fill, and each keeps its first match.
        // All arcs are visited because a leaving arc late in the list still wins over an entering
        // one found earlier.
        TArco*& primero = Entra(a) ? entrante : saliente;
        if (!primero) primero = &a;
    });
    return saliente ? saliente : entrante;
}

double TUnion::GetCaudalEntrada() const {
    double caudal = 0;
    for (int i = 1; i <= arcos_->Count(); ++i) {
        const auto* arco = static_cast<const TArco*>(arcos_->MoveTo(i));
        // Direction comes from Entra alone, so the sign of the flow is dropped: entering arcs with
        // 3 and -2 add up to 5.
        if (Entra(*arco)) caudal += std::abs(arco->GetCaudalAbsoluto());
    }
    return caudal;
}

// ---- Text and variables ---------------------------------------------------------------

std::string TUnion::GetTexto() const {
    return GetID() + "\tNumArcos = " + std::to_string(CountArcos()) + "\tX =\t" + FormatearReal(x_) + "\tY =\t" +
           FormatearReal(y_) + "\tZ =\t" + FormatearReal(z_) + "\tValor =\t" + FormatearReal(valorCalculo_) +
           "\tMarcada =\t" + FormatearBooleano(marcada_) + "\tActivo =\t" + FormatearBooleano(activa_);
}

// The span views a table of static lifetime, so it stays valid without any union existing.
std::span<const TVariableUnion> TUnion::GetVariables() { return kVariables; }

double TUnion::GetValor(const std::string& V) {
    const TVariableUnion* variable = BuscarVariable(V);
    Verificar(variable != nullptr, [&] { return "La variable " + V + " NO esta definida  en TUnion"; });
    return variable->Get ? (this->*variable->Get)() : GetSectorReal();
}

// The step is ignored because these values do not vary with it.
double TUnion::GetValorEnPaso(const std::string& V, int /*Paso*/) { return GetValor(V); }

void TUnion::SetValor(const std::string& V, double Valor) {
    const TVariableUnion* variable = BuscarVariable(V);
    Verificar(variable != nullptr && variable->Set != nullptr,
              [&] { return "La variable " + V + " NO esta definida en TUnion"; });
    (this->*variable->Set)(Valor);
}

// Reads through the getter, combines, and writes through the setter: adding 5 to an X of 10 stores
// 15 and raises the geometry counter. Other keywords in the table, such as EDAD0, are refused; X,
// Y and Z have both pointers, so neither needs a null test.
void TUnion::Aplicar(const std::string& V, double (*operacion)(double, double), double Valor) {
    const TVariableUnion* variable = BuscarVariable(V);
    if (!variable || (V != "X" && V != "Y" && V != "Z"))
        throw NalvoError("La variable " + V + " no es válida para unión");
    (this->*variable->Set)(operacion((this->*variable->Get)(), Valor));
}

void TUnion::AplicarSuma(const std::string& V, double Valor) {
    Aplicar(V, [](double a, double b) { return a + b; }, Valor);
}

void TUnion::AplicarResta(const std::string& V, double Valor) {
    Aplicar(V, [](double a, double b) { return a - b; }, Valor);
}

void TUnion::AplicarMultiplicacion(const std::string& V, double Valor) {
    Aplicar(V, [](double a, double b) { return a * b; }, Valor);
}

void TUnion::AplicarDivision(const std::string& V, double Valor) {
    // Tested before the keyword, so a zero divisor is reported even when V is not valid either.
    if (Valor == 0) throw NalvoError("Valor debe ser Diferente de 0 al aplicar división  en la unión");
    Aplicar(V, [](double a, double b) { return a / b; }, Valor);
}

void TUnion::AplicarSustitucion(const std::string& V, double Valor) {
    Aplicar(V, [](double, double b) { return b; }, Valor);
}
