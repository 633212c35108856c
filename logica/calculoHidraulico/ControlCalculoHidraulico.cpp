/*
 * Keeps the registries of friction equations and hydraulic calculators and the ID chosen in each,
 * and runs the chosen pair on a network. The choice is stored as an ID and looked up again at each
 * use. Calcular prepares the network according to the mode before handing it over.
 */
#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"

#include "logica/calculoHidraulico/CalculoEpanet.h"
#include "logica/calculoHidraulico/CalculoGauss.h"
#include "logica/calculoHidraulico/CalculoSparseSolver.h"
#include "logica/calculoHidraulico/EcuacionDarcy_Weissbach.h"
#include "logica/calculoHidraulico/EcuacionFriccionActual.h"
#include "logica/calculoHidraulico/EcuacionHazen_Williams.h"
#include "logica/calculoHidraulico/EcuacionSJ.h"
#include "logica/control/ControlTiempo.h"
#include "logica/red/Red.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"

namespace {

constexpr const char* kCalculadoraDefecto = "SPARSE_SOLVER";
constexpr const char* kEcuacionDefecto = "DARCY-WEISSBACH";

std::unique_ptr<TListaGenerica> ListaOrdenada() {
    auto lista = std::make_unique<TListaOrdenadaAdaptador>();
    lista->SetOrdenada(true);
    return lista;
}

}  // namespace

// Registers addresses of process-wide instances. Reiniciar must come last, because the setters
// throw for an ID that is not yet registered.
TControlCalculoHidraulico::TControlCalculoHidraulico()
    : ecuaciones_(ListaOrdenada()), calculadoras_(ListaOrdenada()) {
    ecuaciones_->Add(&TEcuacionDarcy_Weissbach::GetInstance());
    ecuaciones_->Add(&TEcuacionSJ::GetInstance());
    ecuaciones_->Add(&TEcuacionHazen_Williams::GetInstance());
    calculadoras_->Add(&TCalculoGauss::GetInstance());
    calculadoras_->Add(&TCalculoSparseSolver::GetInstance());
    calculadoras_->Add(&TCalculoEpanet::GetInstance());
    Reiniciar();
}

TControlCalculoHidraulico& TControlCalculoHidraulico::GetInstance() {
    static TControlCalculoHidraulico instancia;
    return instancia;
}

void TControlCalculoHidraulico::Reiniciar() {
    SetEcuacion(kEcuacionDefecto);
    SetCalculator(kCalculadoraDefecto);
}

// The first calculator with an ID stays; a later one with the same ID is ignored. The registry
// refers to the object by pointer, so it must outlive its use here.
void TControlCalculoHidraulico::RegistrarCalculadora(TCalculoHidraulicoGenerico& Calculadora) {
    if (!calculadoras_->Existe(Calculadora.GetID())) calculadoras_->Add(&Calculadora);
}

// Checks before assigning, so an unknown ID throws and leaves the earlier choice in force.
void TControlCalculoHidraulico::SetCalculator(const std::string& ID) {
    const std::string prefijo = "[TControlCalculoHidraulico.SetCalculator]: ";
    if (!calculadoras_->Existe(ID))
        throw NalvoError(prefijo + ID + " NO es un identificador de Calculadora Hidráulica Válida");
    calculadora_ = ID;
}

void TControlCalculoHidraulico::SetEcuacion(const std::string& ID) {
    if (!ecuaciones_->Existe(ID))
        throw NalvoError("[TControlCalculoHidraulico.SetEcuacion]: " + ID + "NO es un identificador de Ecuacion Valido");
    ecuacion_ = ID;
    // The ID is assigned first because GetEcuacion looks it up; this then makes the equation the
    // current one outside this class too.
    TEcuacionFriccionActual::Set(GetEcuacion());
}

// The ID was checked by SetEcuacion. The static_cast relies on this list holding nothing but
// friction equations.
TEcuacionFriccionGenerica& TControlCalculoHidraulico::GetEcuacion() {
    return *static_cast<TEcuacionFriccionGenerica*>(ecuaciones_->Find(ecuacion_));
}

TCalculoHidraulicoGenerico& TControlCalculoHidraulico::Calculadora() {
    return *static_cast<TCalculoHidraulicoGenerico*>(calculadoras_->Find(calculadora_));
}

// The counter belongs to the chosen calculator, so changing the calculator changes the number
// returned.
int TControlCalculoHidraulico::GetNumeroCalculos() { return Calculadora().GetContador(); }

void TControlCalculoHidraulico::ReiniciarContador() { Calculadora().ReiniciarContador(); }

int TControlCalculoHidraulico::Calcular(int Modo, TRed& Red) {
    TEcuacionFriccionGenerica& ecuacion = GetEcuacion();
    TCalculoHidraulicoGenerico& calculadora = Calculadora();
    // Modes 0 and 2 prepare the network at each call. Mode 1 does so only at time index 0, so that
    // later steps go on from the state the earlier ones left, such as tank heads. Another mode
    // gets no preparation.
    if (Modo == 0 || Modo == 2)
        Red.PrepararEstatico();
    else if (Modo == 1 && TControlTiempo::GetInstance().GetTimeIndex() == 0)
        Red.PrepararPeriodoExtendido();
    return calculadora.Calcular(Modo, Red, ecuacion);
}

bool TControlCalculoHidraulico::GetConvergido() { return Calculadora().GetConvergido(); }

// An empty text means that the chosen calculator's last run converged.
std::string TControlCalculoHidraulico::GetAvisoConvergencia() {
    if (Calculadora().GetConvergido()) return {};
    return "El cálculo hidráulico no convergió: se detuvo en el número máximo de iteraciones";
}
