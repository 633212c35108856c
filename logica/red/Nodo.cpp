/*
 * Keeps the state of one junction and answers for it by keyword. Reads, writes and group
 * operations find the keyword's row in one table and call the functions held there. The step
 * series share a length, which GetNumPasos takes from the demand series, and the current step
 * comes from the TControlTiempo singleton. Pressure and emitter flow are worked out from the head
 * at each request. The water-hammer series have a length of their own.
 */
#include "logica/red/Nodo.h"

#include <algorithm>
#include <memory>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlTiempo.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/ElementoException.h"
#include "logica/utilidades/Grafo.h"

TNodo::TNodo(const std::string& ID, TGrafo* Owner, double X, double Y, double Z, double DemandaBase)
    : TUnion(ID, Owner, X, Y, Z), hidraulica_(THidraulica::GetInstance()), demandaBase_(DemandaBase) {
    SetNumPasos(1);
}

// Members missing from this list take their declared defaults, such as emitter coefficient 0 and
// exponent 0.5; CopiarEnGrafo does carry the emitter over.
TNodo::TNodo(const TNodo& Nodo)
    : TUnion(Nodo),
      hidraulica_(Nodo.hidraulica_),
      demandaBase_(Nodo.demandaBase_),
      patron_(Nodo.patron_),
      concentracion_(Nodo.concentracion_),
      lgh_(Nodo.lgh_) {
    // Only the heads are copied, so their count sizes the other series; GetNumPasos reads the
    // demand series and must agree with it.
    const size_t pasos = lgh_.size();
    for (auto* serie : {&demandaActual_, &cloro_, &edadDinamica_, &trihalometano_, &quimico_, &trazador_})
        serie->assign(pasos, 0.0);
}

// ---- Keywords -------------------------------------------------------------------------

std::span<const TVariableElemento<TNodo>> TNodo::GetVariables() {
    using N = TNodo;
    // The flag at the end of a row is what AplicarGrupo tests. A row with true needs both a reader
    // and a writer, since AplicarGrupo calls them unchecked. TRIHALOMETANO and QUIMICO can be
    // written but not read by keyword; CAUDAL_EMISOR and SECTOR have no writer.
    static const TVariableElemento<TNodo> tabla[] = {
        {"X", [](N& n, int) { return n.GetX(); }, [](N& n, int) { return n.GetX(); },
         [](N& n, int, double v) { n.SetX(v); }, true},
        {"Y", [](N& n, int) { return n.GetY(); }, [](N& n, int) { return n.GetY(); },
         [](N& n, int, double v) { n.SetY(v); }, true},
        {"Z", [](N& n, int) { return n.GetZ(); }, [](N& n, int) { return n.GetZ(); },
         [](N& n, int, double v) { n.SetZ(v); }, true},
        {"DEMANDA_BASE", LeerCampo<&N::demandaBase_>, LeerCampo<&N::demandaBase_>, EscribirCampo<&N::demandaBase_>,
         true},
        {"Coeficiente_Emisor", LeerCampo<&N::coeficienteEmisor_>, LeerCampo<&N::coeficienteEmisor_>,
         EscribirCampo<&N::coeficienteEmisor_>, true},
        {"Exponente_Emisor", LeerCampo<&N::exponenteEmisor_>, LeerCampo<&N::exponenteEmisor_>,
         EscribirCampo<&N::exponenteEmisor_>, true},
        {"EDAD", LeerCampo<&N::edad_>, LeerCampo<&N::edad_>, EscribirCampo<&N::edad_>, false},
        {"CONCENTRACION", LeerCampo<&N::concentracion_>, LeerCampo<&N::concentracion_>,
         EscribirCampo<&N::concentracion_>, false},
        {"DISTANCIA", LeerCampo<&N::distancia_>, LeerCampo<&N::distancia_>, EscribirCampo<&N::distancia_>, false},
        {"PROCEDENCIA", LeerCampo<&N::procedencia_>, nullptr, EscribirCampo<&N::procedencia_>, false},
        {"LGH_Ideal", LeerCampo<&N::lghIdeal_>, LeerCampo<&N::lghIdeal_>, EscribirCampo<&N::lghIdeal_>, false},
        {"CLORO0", [](N& n, int) { return n.GetCloro0(); }, [](N& n, int) { return n.GetCloro0(); },
         [](N& n, int, double v) { n.SetCloro0(v); }, false},
        {"EDAD0", [](N& n, int) { return n.GetEdad0(); }, [](N& n, int) { return n.GetEdad0(); },
         [](N& n, int, double v) { n.SetEdad0(v); }, false},
        {"THM0", [](N& n, int) { return n.GetTHM0(); }, nullptr, [](N& n, int, double v) { n.SetTHM0(v); }, false},
        {"QUIMICO0", [](N& n, int) { return n.GetQuimico0(); }, nullptr,
         [](N& n, int, double v) { n.SetQuimico0(v); }, false},
        {"LGH", LeerSerie<&N::lgh_>, LeerSerie<&N::lgh_>, EscribirSerie<&N::lgh_>, false},
        {"PRESION", [](N& n, int p) { return n.Presion(p); }, [](N& n, int p) { return n.Presion(p); }, SinEfecto<N>,
         false},
        {"DEMANDA_ACTUAL", LeerSerie<&N::demandaActual_>, LeerSerie<&N::demandaActual_>,
         EscribirSerie<&N::demandaActual_>, false},
        {"CAUDAL_EMISOR", [](N& n, int p) { return n.CaudalEmisor(p); },
         [](N& n, int p) { return n.CaudalEmisor(p); }, nullptr, false},
        {"CLORO", LeerSerie<&N::cloro_>, LeerSerie<&N::cloro_>, EscribirSerie<&N::cloro_>, false},
        {"EDAD_DINAMICA", LeerSerie<&N::edadDinamica_>, LeerSerie<&N::edadDinamica_>,
         EscribirSerie<&N::edadDinamica_>, false},
        {"TRAZADOR", LeerSerie<&N::trazador_>, LeerSerie<&N::trazador_>, EscribirSerie<&N::trazador_>, false},
        {"TRIHALOMETANO", nullptr, nullptr, EscribirSerie<&N::trihalometano_>, false},
        {"QUIMICO", nullptr, nullptr, EscribirSerie<&N::quimico_>, false},
        {"SECTOR", [](N& n, int) { return static_cast<double>(n.GetSector()); }, nullptr, nullptr, false},
    };
    return tabla;
}

// A clock index below 0 counts as step 0. With 1 step held, clock index 3 and 24 clock steps, the
// series grow to 24; with only 2 clock steps they would grow to 3 + 1 = 4.
int TNodo::PasoActual() {
    const TControlTiempo& reloj = TControlTiempo::GetInstance();
    const int paso = std::max(reloj.GetTimeIndex(), 0);
    if (paso >= GetNumPasos()) {
        // Grow, never clear: values already written stay.
        const int pasos = std::max(reloj.GetNumPasos(), paso + 1);
        for (auto* serie : {&demandaActual_, &lgh_, &cloro_, &edadDinamica_, &trihalometano_, &quimico_, &trazador_})
            AmpliarSerie(*serie, pasos);
    }
    return paso;
}

double TNodo::GetValor(const std::string& Variable) {
    const auto* variable = BuscarVariableElemento(GetVariables(), Variable);
    if (!variable || !variable->Leer) throw NalvoError(MensajeVariableNoDefinida(Variable, "TNodo"));
    return variable->Leer(*this, PasoActual());
}

double TNodo::GetValorEnPaso(const std::string& Variable, int Paso) {
    // The step must already exist: unlike GetValor, this does not grow the series.
    Verificar(Paso >= 0 && Paso < GetNumPasos(), [&] { return "TimeIndex = " + std::to_string(Paso); });
    const auto* variable = BuscarVariableElemento(GetVariables(), Variable);
    Verificar(variable && variable->LeerEnPaso,
              [&] { return "La variable " + Variable + " NO esta definida en TNodo"; });
    return variable->LeerEnPaso(*this, Paso);
}

void TNodo::SetValor(const std::string& Variable, double Valor) {
    const auto* variable = BuscarVariableElemento(GetVariables(), Variable);
    if (!variable || !variable->Escribir) throw NalvoError(MensajeVariableNoDefinida(Variable, "TNodo"));
    variable->Escribir(*this, std::max(TControlTiempo::GetInstance().GetTimeIndex(), 0), Valor);
}

double TNodo::Presion(int Paso) { return hidraulica_.CalcularPresion(ValorEnPaso(lgh_, Paso), GetZ()); }

// The emitter formula gets the head above the elevation: head 50 and Z 20 pass on 30.
double TNodo::CaudalEmisor(int Paso) {
    return hidraulica_.CalcularCaudalEmisor(ValorEnPaso(lgh_, Paso) - GetZ(), coeficienteEmisor_, exponenteEmisor_);
}

// ---- Group operations -----------------------------------------------------------------

void TNodo::AplicarGrupo(const TOperacionGrupo& Operacion, const std::string& Variable, double Valor) {
    // A name that TControlVariable rejects is an error, while an accepted one without a flagged
    // row leaves the junction unchanged and raises nothing.
    if (!TControlVariable::GetInstance().EsVariableValida("NODO", Variable))
        throw NalvoError(std::string("[TNodo.") + Operacion.Metodo + "]\nLa variable " + Variable +
                         " NO es válida para los Nodos");
    const auto* variable = BuscarVariableElemento(GetVariables(), Variable);
    if (!variable || !variable->Grupo) return;
    // Fixing the step once makes the read and the write use the same entry. The present value goes
    // in as first operand, Valor as second.
    const int paso = PasoActual();
    variable->Escribir(*this, paso, Operacion.Aplicar(variable->Leer(*this, paso), Valor));
}

void TNodo::AplicarSuma(const std::string& Variable, double Valor) {
    AplicarGrupo(OperacionesGrupo::Suma, Variable, Valor);
}
void TNodo::AplicarResta(const std::string& Variable, double Valor) {
    AplicarGrupo(OperacionesGrupo::Resta, Variable, Valor);
}
void TNodo::AplicarMultiplicacion(const std::string& Variable, double Valor) {
    AplicarGrupo(OperacionesGrupo::Multiplicacion, Variable, Valor);
}
void TNodo::AplicarDivision(const std::string& Variable, double Valor) {
    AplicarGrupo(OperacionesGrupo::Division, Variable, Valor);
}
void TNodo::AplicarSustitucion(const std::string& Variable, double Valor) {
    AplicarGrupo(OperacionesGrupo::Sustitucion, Variable, Valor);
}

// ---- Steps ----------------------------------------------------------------------------

void TNodo::SetLGH(int Paso, double H) { ValorEnPaso(lgh_, Paso) = H; }

double TNodo::GetDemandaActual(int Paso) const { return ValorEnPaso(demandaActual_, Paso); }

void TNodo::SetFactorDemanda(int Paso, double Factor) {
    // Both checks precede the cast, which would turn a negative step into a huge index. Base
    // demand 2 with factor 1.5 stores 3.
    Verificar(Paso >= 0, "Time Index Debe ser mayor que Cero");
    Verificar(Paso < GetNumPasos(), "Time Index Debe ser menor que " + std::to_string(GetNumPasos()));
    demandaActual_[static_cast<size_t>(Paso)] = demandaBase_ * Factor;
}

void TNodo::AplicarPatron(const std::vector<double>& Multiplicadores) {
    Verificar(static_cast<int>(Multiplicadores.size()) <= GetNumPasos(),
              "El patrón tiene más pasos que el nodo " + GetID());
    // Multipliers are not repeated: with base demand 10, multipliers 0.5 and 1.2 and 24 steps,
    // steps 0 and 1 become 5 and 12 and the other 22 keep their demand.
    for (size_t k = 0; k < Multiplicadores.size(); ++k) demandaActual_[k] = demandaBase_ * Multiplicadores[k];
}

void TNodo::SetNumPasos(int N) {
    Verificar(N >= 0, "El número de pasos no puede ser negativo");
    // An unchanged count keeps all values, so calling this again does not clear the series.
    if (N == GetNumPasos()) return;
    const size_t n = static_cast<size_t>(N);
    for (auto* serie : {&demandaActual_, &lgh_, &cloro_, &edadDinamica_, &trihalometano_, &quimico_})
        serie->assign(n, 0.0);
    // Going from 3 to 5 steps keeps tracer entries 0 to 2 and adds two zeros, while the other
    // series become five zeros.
    trazador_.resize(n, 0.0);
}

void TNodo::SetValores(double X, double Y, double Z) {
    ReenviarPorClase<TNodoException>(GetID(), "[TNodo.SetValores]", [&] { UpDateValores(X, Y, Z); });
}

// The caller owns the result; until release, the smart pointer frees the copy if a step throws.
TNodo* TNodo::CopiarEnGrafo(const std::string& NuevoID, TGrafo* Grafo) const {
    auto copia = std::make_unique<TNodo>(NuevoID, Grafo, GetX(), GetY(), GetZ(), demandaBase_);
    copia->concentracion_ = concentracion_;
    copia->patron_ = patron_;
    copia->edad_ = edad_;
    copia->procedencia_ = procedencia_;
    copia->coeficienteEmisor_ = coeficienteEmisor_;
    copia->exponenteEmisor_ = exponenteEmisor_;
    // Has to precede the copy of the demands: with demandaActual_ already at full length,
    // SetNumPasos would return early and leave the quality series at one entry.
    copia->SetNumPasos(GetNumPasos());
    copia->demandaActual_ = demandaActual_;
    copia->lgh_ = lgh_;
    return copia.release();
}

// ---- Water hammer ---------------------------------------------------------------------

void TNodo::SetNumPasosAriete(int N) {
    Verificar(N >= 0, "El número de pasos no puede ser negativo");
    // Both series are sized together, so one length stands for both. An equal count keeps their
    // values but still sets the flag, which OlvidarDimensionAriete may have cleared.
    if (static_cast<int>(presionAriete_.size()) != N) {
        presionAriete_.assign(static_cast<size_t>(N), 0.0);
        presionSenal_.assign(static_cast<size_t>(N), 0.0);
    }
    dimensionadoAriete_ = true;
}

// Returns the series itself, so that SetValorAriete can write through the reference.
std::vector<double>& TNodo::SerieAriete(const std::string& Variable) {
    if (Variable == "Presion_Ariete") return presionAriete_;
    Verificar(Variable == "Presion_Señal", "La variable " + Variable + " NO esta definida en TNodo");
    return presionSenal_;
}

double TNodo::GetValorAriete(const std::string& Variable, int Paso) { return ValorEnPaso(SerieAriete(Variable), Paso); }

void TNodo::SetValorAriete(const std::string& Variable, int Paso, double Valor) {
    ValorEnPaso(SerieAriete(Variable), Paso) = Valor;
}

// ---- Rehabilitation -------------------------------------------------------------------

void TNodo::DecrementarRehabilitados() {
    if (rehabilitados_ > 0) --rehabilitados_;
}

void TNodo::ReducirCoeficienteEmisor() {
    // Removes the share of one arc, which must already be counted as rehabilitated. With 4 arcs
    // and coefficient 0.8, the first increment and call give 3 x 0.8 / 4 = 0.6, the second 2 x 0.6
    // / 3 = 0.4.
    const double libres = CountArcos() - rehabilitados_;
    coeficienteEmisor_ = libres * coeficienteEmisor_ / (libres + 1);
}

void TNodo::SetCoeficienteEmisorProporcional(double Valor) {
    // Reaches in one step what repeated reductions give: Valor 0.8 with 2 of 4 arcs rehabilitated
    // yields 0.4. The check prevents a division by zero.
    const int n = CountArcos();
    Verificar(n > 0, "El nodo " + GetID() + " no tiene tubos");
    coeficienteEmisor_ = (n - rehabilitados_) * Valor / n;
}
