/*
 * Calibrates three variables of each pipe by narrowing lists of candidate values around the
 * present ones. Calibrar works on a copy, trabajo_, and picks pipes at random; for each it lets
 * Probar halve the candidates of one variable after another, steered by the sign of the error from
 * calculo_. What a trial keeps stays in trabajo_, so later trials build on it. The original
 * network is written only at the end, by Entregar.
 */
#include "logica/diseno/CalibracionRestricciones.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "logica/red/ControlRed.h"
#include "logica/red/Red.h"
#include "logica/red/RedActual.h"
#include "logica/utilidades/Aleatorio.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// How the candidates of a variable whose value is x are spread: Paso(x) apart from Primero(x),
// the first one never below Minimo.
struct TCandidatos {
    const char* variable;
    double (*paso)(double x);
    double (*primero)(double x, double d);
    double minimo;
};

// A diameter of 0.3 gives a step of 0.006 and a first candidate of 0.276, so the eight run up to
// 0.318.
const TCandidatos kCandidatos[] = {
    {"DIAMETRO", [](double x) { return 0.02 * x; }, [](double x, double d) { return x - 4 * d; }, 0.0001},
    {"RUGOSIDAD", [](double x) { return 0.05 * x; }, [](double x, double d) { return x - 4 * d; }, 1e-6},
    {"COEF_MENORES", [](double) { return 0.6; }, [](double x, double) { return x > 0 ? x - 2.4 : 0; }, 0.1},
};
constexpr int kNumCandidatos = 8;
// Counts from 0 and lands on the present value, since the first candidate lies four steps below
// it: 0.276 + 4 * 0.006 = 0.3. Where the start was not x - 4d it is another value: COEF_MENORES at
// 0 begins its trial at 2.4.
constexpr int kCursorInicial = 4;
// Variables of an element, in the order they are made; the trial cycles through kCiclo.
constexpr const char* kVariablesCalibrables[] = {"DIAMETRO", "RUGOSIDAD", "COEF_MENORES"};
constexpr const char* kCiclo[] = {"COEF_MENORES", "DIAMETRO", "RUGOSIDAD"};
// Whether larger values of the variable give larger head losses (all but the diameter).
bool AumentaPerdidas(const std::string& Variable) { return Variable != "DIAMETRO"; }

std::string Siguiente(const std::string& Variable) {
    // Wraps round, so RUGOSIDAD leads back to COEF_MENORES; an unknown name also gives the first.
    for (size_t i = 0; i < std::size(kCiclo); ++i)
        if (Variable == kCiclo[i]) return kCiclo[(i + 1) % std::size(kCiclo)];
    return kCiclo[0];
}

// Draws of a new element to probe before the run is taken as broken.
constexpr long kMaxSorteos = 100000000;

}  // namespace

// ---- Candidates -------------------------------------------------------------------------------

void TConstraintVariable::AgregarValor(double X) {
    // Exact comparison: a diameter of 0 has step 0, so its eight equal candidates shrink to one.
    if (!ExisteValor(X)) valores_.emplace_back(X);
}

TConstraintValue* TConstraintVariable::BuscarValor(double X) {
    for (TConstraintValue& v : valores_)
        if (v.DarValor() == X) return &v;
    return nullptr;
}

void TConstraintVariable::DescartarMenores(double X) {
    // Values are only marked, not erased, so the positions Probar holds stay valid. The comparison
    // is strict, which keeps the value just tried.
    for (TConstraintValue& v : valores_)
        if (v.DarValor() < X) v.Descartar();
}

void TConstraintVariable::DescartarMayores(double X) {
    for (TConstraintValue& v : valores_)
        if (v.DarValor() > X) v.Descartar();
}

double TConstraintVariable::ValorActual() {
    Verificar(!valores_.empty(), "[TConstraintVariable.ValorActual]: " + nombre_ + " no tiene valores");
    // The starting cursor of 4 lies outside a list that duplicates have shortened; it then moves
    // to the first value, and the change is kept.
    if (cursor_ < 0 || cursor_ >= DarNumeroValores()) cursor_ = 0;
    return valores_[static_cast<size_t>(cursor_)].DarValor();
}

void TConstraintVariable::QuitarDescartados() {
    std::erase_if(valores_, [](const TConstraintValue& v) { return !v.EsValido(); });
}

void TConstraintElement::AgregarVariable(std::unique_ptr<TConstraintVariable> Variable) {
    // A second variable of the same name is dropped and the first stays.
    if (!ExisteVariable(Variable->DarNombre())) variables_.push_back(std::move(Variable));
}

TConstraintVariable* TConstraintElement::BuscarVariable(const std::string& Nombre) const {
    for (const auto& v : variables_)
        if (v->DarNombre() == Nombre) return v.get();
    return nullptr;
}

// ---- Calibration ------------------------------------------------------------------------------

TCalibracionRestricciones::TCalibracionRestricciones(std::vector<std::string> Series)
    : series_(std::move(Series)), calculo_("TUBO", series_, "DIAMETRO") {}

std::unique_ptr<TConstraintVariable> TCalibracionRestricciones::CrearVariable(const std::string& Nombre, double X) {
    auto variable = std::make_unique<TConstraintVariable>(Nombre);
    for (const TCandidatos& c : kCandidatos) {
        if (Nombre != c.variable) continue;
        const double d = c.paso(X);
        double f = c.primero(X, d);
        // Only a negative start is replaced: COEF_MENORES at 1 would begin at -1.4 and begins at
        // 0.1 instead, while a start of exactly 0 stays.
        if (f < 0) f = c.minimo;
        for (int i = 0; i < kNumCandidatos; ++i) variable->AgregarValor(f + i * d);
    }
    variable->AsignarCursor(kCursorInicial);
    return variable;
}

std::shared_ptr<TRed> TCalibracionRestricciones::Copia(const TRed& Red) const {
    return Red.CreateCopia(kCopia, GetFabricaListaOrdenada());
}

double TCalibracionRestricciones::Calificar() {
    // The rating reads the current network, so trabajo_ has to be current while it runs.
    TRedActual actual(TControlRed::GetInstance(), trabajo_);
    return calculo_.CalcularErrorConSigno();
}

double TCalibracionRestricciones::AplicarYCalificar(const std::string& Tubo, const std::string& Variable,
                                                    double Valor) {
    TRedActual actual(TControlRed::GetInstance(), trabajo_);
    // The value stays in trabajo_ after the call; going back needs a copy taken beforehand.
    TControlRed::GetInstance().SetValorVariable("TUBO", Variable, Tubo, Valor);
    return calculo_.CalcularErrorConSigno();
}

double TCalibracionRestricciones::Probar(TConstraintElement& Elemento, double Referencia) {
    TConstraintVariable& v = *Elemento.BuscarVariable(variable_);
    // Taken before the first value is written, so a first try worse than Referencia can be undone.
    std::shared_ptr<TRed> instantanea = Copia(*trabajo_);
    double e = AplicarYCalificar(Elemento.DarNombre(), variable_, v.ValorActual());
    int lo = 0;
    int hi = v.DarNumeroValores() - 1;
    double ref = Referencia;
    // Goes on only while the last value beat the one before it. With eight roughness values and e
    // negative each time, the cursor moves 4, 5, 6 and then 6 again; the repeated value brings no
    // gain and the loop ends.
    while (hi > lo && std::fabs(e) < std::fabs(ref)) {
        const double actual = v.ValorActual();
        // Negative means the calculated pressures are too high, as with measured 20 and calculated
        // 22, so losses must grow: smaller roughnesses and coefficients are ruled out, but larger
        // diameters. A positive error reverses this.
        if (e < 0) {
            if (AumentaPerdidas(variable_)) {
                v.DescartarMenores(actual);
                lo = v.DarCursor();
            } else {
                v.DescartarMayores(actual);
                hi = v.DarCursor();
            }
        } else if (e > 0) {
            if (AumentaPerdidas(variable_)) {
                v.DescartarMayores(actual);
                hi = v.DarCursor();
            } else {
                v.DescartarMenores(actual);
                lo = v.DarCursor();
            }
        } else {
            // An exact match ends the search, yet the lines below still try candidate hi once; if
            // that is worse than 0, the copy taken just before it brings the match back.
            lo = hi + 1;
        }
        // Must come before the next value is written, so that the copy matches the error kept in
        // ref.
        instantanea = Copia(*trabajo_);
        v.AsignarCursor((lo + hi) / 2);
        ref = e;
        e = AplicarYCalificar(Elemento.DarNombre(), variable_, v.ValorActual());
    }
    double resultado = e;
    // A last value worse than the one before is undone; on a tie the last one stays.
    if (std::fabs(e) > std::fabs(ref)) {
        trabajo_ = instantanea;
        resultado = ref;
    }
    // Erasing shifts positions, so it waits until lo, hi and the cursor are no longer needed.
    v.QuitarDescartados();
    return resultado;
}

void TCalibracionRestricciones::Calibrar(TModeloProgresoProceso& Progreso) {
    TControlRed& control = TControlRed::GetInstance();
    Progreso.Reiniciar();
    original_ = control.GetRedCompartida();
    trabajo_ = Copia(*original_);
    elementos_.clear();
    pruebas_ = 0;
    {
        // The present values are read through the control, so the working copy is current just for
        // this block.
        TRedActual actual(control, trabajo_);
        for (int i = 1; i <= control.GetNumTubos(); ++i) {
            auto elemento = std::make_unique<TConstraintElement>(control.GetIDElemento("TUBO", i));
            for (const char* variable : kVariablesCalibrables)
                elemento->AgregarVariable(
                    CrearVariable(variable, control.GetValorVariable("TUBO", variable, elemento->DarNombre())));
            elementos_.push_back(std::move(elemento));
        }
    }
    // Error of the unchanged network; each trial starts from this same figure, not from the result
    // of the previous trial.
    const double referencia = Calificar();
    Progreso.Avanzar();
    const int n = static_cast<int>(elementos_.size());
    // A network without pipes is left as it is, and nothing is drawn.
    if (n == 0) return;
    TAleatorio& aleatorio = TAleatorio::GetInstance();
    aleatorio.SembrarCorrida();
    // Scales a draw to an index from 0: with 10 pipes, 0.73 gives 7.
    const auto sortear = [&] { return static_cast<int>(std::trunc(aleatorio.Uniforme() * n)); };
    int a = sortear();
    variable_ = kCiclo[0];
    std::set<int> probados;
    int c = 0;
    while (true) {
        const double r = Probar(*elementos_[static_cast<size_t>(a)], referencia);
        ++pruebas_;
        if (std::fabs(r) > std::fabs(referencia)) {
            c = 0;
            trabajo_ = Copia(*original_);
        }
        variable_ = Siguiente(variable_);
        ++c;
        Progreso.Avanzar();
        // Three trials cover each variable once, and the cycle is back at COEF_MENORES for the
        // next pipe.
        if (c == 3) {
            probados.insert(a);
            // Draws again until an untried pipe comes up. The size test stops this once all pipes
            // are done, when no draw could succeed.
            for (long sorteos = 0; probados.count(a) && static_cast<int>(probados.size()) < n; ++sorteos) {
                if (sorteos >= kMaxSorteos)
                    throw NalvoError("[TCalibracionRestricciones.Calibrar]: no se halló otro tubo por probar");
                a = sortear();
            }
            c = 0;
        }
        // Tested after a trial, so at least one is made; 10 pipes take 30 trials unless
        // kMaxPruebas ends the run sooner.
        if (pruebas_ >= kMaxPruebas || static_cast<int>(probados.size()) >= n) break;
    }
    Entregar();
}

void TCalibracionRestricciones::Entregar() const {
    // Copies all three variables of each pipe, changed or not, matching pipes by name. An error
    // thrown earlier in Calibrar skips this and leaves the original's values as they were.
    for (const auto& elemento : elementos_)
        for (const char* variable : kVariablesCalibrables)
            original_->SetValorFromObjeto("TUBO", variable, elemento->DarNombre(),
                                          trabajo_->GetValorFromObjeto("TUBO", variable, elemento->DarNombre()));
}
