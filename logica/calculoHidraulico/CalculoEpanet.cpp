/*
 * Runs the hydraulic toolkit on a network and copies its heads and flows back into the network's
 * elements. Calcular chooses the sequence: write and open the input file, index the junctions,
 * push changed values, solve, then read the results. State carries over between calls: mode 2
 * leaves the toolkit open with its link index filled, mode 3 can then be repeated with new
 * diameters, and mode 4 does a last evaluation and closes it. Mode 1 likewise spreads one
 * extended-period run over successive calls, opening at the first time index and closing at the
 * last.
 */
#include "logica/calculoHidraulico/CalculoEpanet.h"

#include <cmath>

#include "logica/calculoHidraulico/ControlEpanet.h"
#include "logica/control/ControlTiempo.h"
#include "logica/control/Simulacion.h"
#include "logica/red/Embalse.h"
#include "logica/red/EscritorInp.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// Most toolkit steps one extended-period step may take to reach its time.
constexpr int kMaxPasosToolkit = 100000;

}  // namespace

TCalculoEpanet::TCalculoEpanet() : TCalculoHidraulicoGenerico("EPANET"), epanet_(TControlEpanet::GetInstance()) {}

TCalculoEpanet& TCalculoEpanet::GetInstance() {
    static TCalculoEpanet instancia;
    return instancia;
}

std::string TCalculoEpanet::GetAviso() const {
    switch (aviso_) {
        case 0: return {};
        case 1: return "Aviso del toolkit: la red quedó hidráulicamente desequilibrada";
        case 2: return "Aviso del toolkit: la red puede ser hidráulicamente inestable";
        case 3: return "Aviso del toolkit: la red quedó desconectada";
        case 4: return "Aviso del toolkit: las bombas no pueden dar el caudal o la altura pedidos";
        case 5: return "Aviso del toolkit: las válvulas no pueden dar el caudal pedido";
        case 6: return "Aviso del toolkit: la red tiene presiones negativas";
        default: return "Aviso del toolkit " + std::to_string(aviso_);
    }
}

// Modes 3 and 4 and the later steps of mode 1 skip this call, so they work on the file opened
// earlier and their runs add to the same count.
void TCalculoEpanet::EscribirYAbrir(bool PeriodoExtendido) {
    ReiniciarContador();
    TEscritorInp escritor(*red_, patrones_);
    const auto entrada = TControlEpanet::GetArchivoEntrada();
    if (PeriodoExtendido)
        escritor.EscribirInpPeriodoExtendido(entrada);
    else
        escritor.EscribirInp(entrada);
    epanet_.Abrir(entrada, TControlEpanet::GetArchivoReporte());
    // Toolkit link indices by ID.
    enlaces_.clear();
    const int arcos = red_->GetGrafo().GetListaArcos().Count();
    for (int i = 1; i <= arcos; ++i) {
        std::string ID;
        epanet_.GetIdTubo(i, ID);
        // Toolkit links count from 1. Going by ID frees the diameter pushes from having to match
        // the order of the network's arc list.
        enlaces_[ID] = i;
    }
}

// LeerCargas uses these pointers, so this must run again when the network or its junctions change.
void TCalculoEpanet::Indexar() { nodos_ = RedAuxiliar::Elementos<TNodo>(red_->GetGrafo().GetListaUniones()); }

void TCalculoEpanet::LeerCargas(int Paso) {
    // Heads are matched by position, not by ID: junction j of the list is toolkit node j + 1, so
    // the file must hold the junctions in list order.
    for (size_t j = 0; j < nodos_.size(); ++j) nodos_[j]->SetLGH(Paso, epanet_.GetLGHNodo(static_cast<int>(j) + 1));
}

void TCalculoEpanet::LeerCaudales(int Paso) {
    const int arcos = red_->GetGrafo().GetListaArcos().Count();
    for (int i = 1; i <= arcos; ++i) {
        std::string ID;
        epanet_.GetIdTubo(i, ID);
        red_->SetCaudalTubo(ID, Paso, epanet_.GetValorElemento(i, "TUBO", "CAUDAL"));
    }
}

void TCalculoEpanet::EnviarDiametros() {
    for (auto* tubo : RedAuxiliar::Elementos<TTubo>(red_->GetGrafo().GetListaArcos())) {
        const auto it = enlaces_.find(tubo->GetID());
        // enlaces_ dates from the last EscribirYAbrir, so a pipe added or renamed since then stops
        // the run here.
        Verificar(it != enlaces_.end(), "El tubo " + tubo->GetID() + " no está en el toolkit");
        epanet_.SetDiametro(it->second, tubo->GetDiametro());
    }
}

void TCalculoEpanet::EnviarEmisores() {
    for (auto* nodo : RedAuxiliar::Elementos<TNodo>(red_->GetGrafo().GetListaUniones()))
        epanet_.SetCoeficienteEmisor(nodo->GetID(), nodo->GetCoeficienteEmisor() * 1000);
}

void TCalculoEpanet::EnviarCargasEmbalses() {
    // A tank's head comes from its level in the file: only reservoirs are pushed.
    for (auto* embalse : RedAuxiliar::Elementos<TEmbalse>(red_->GetListaFuentes()))
        epanet_.SetLGHEmbalse(embalse->GetID(), embalse->GetLGH());
}

void TCalculoEpanet::AvanzarTanques() {
    const double paso = TSimulacion::GetInstance().GetPaso();
    for (auto* tanque : RedAuxiliar::Elementos<TTanque>(red_->GetListaFuentes())) {
        // The tank's flows are worked out before its next head, after PasoPeriodoExtendido has
        // read the pipe flows of the step.
        tanque->CalcularCaudales();
        tanque->CalcularLGHSiguiente(paso);
    }
}

void TCalculoEpanet::LeerResultados(int Paso) {
    LeerCargas(Paso);
    LeerCaudales(Paso);
    red_->OrientarTubos(Paso);
}

// Closes the toolkit after reading, so modes 0, 5 and 6 need a fresh EscribirYAbrir each time.
// nodos_ must be filled beforehand.
void TCalculoEpanet::Resolver() {
    epanet_.ResolverH();
    LeerResultados(0);
    epanet_.Cerrar();
}

// One call handles one time index k of the clock. The toolkit keeps its hydraulic run open between
// calls, so the indices must come in order from 0.
void TCalculoEpanet::PasoPeriodoExtendido() {
    TControlTiempo& reloj = TControlTiempo::GetInstance();
    const int k = reloj.GetTimeIndex();
    const int N = reloj.GetNumPasos();
    // Step length in whole seconds, rounded down: a step of 60 gives 3600, so index 2 is looked
    // for at 7200 s.
    const long s = static_cast<long>(std::floor(TSimulacion::GetInstance().GetPaso() * 60));
    if (k == 0) {
        EscribirYAbrir(true);
        epanet_.AbrirHidraulica();
        Indexar();
    }
    // The toolkit may insert intermediate times (a tank filling): advance to k x s.
    for (int pasadas = 0;; ++pasadas) {
        if (pasadas >= kMaxPasosToolkit)
            throw NalvoError("[TCalculoEpanet.Calcular]: el toolkit no alcanzó el tiempo " + std::to_string(k * s) +
                             " s del paso " + std::to_string(k));
        // Solves at the toolkit's current time and returns that time, which may fall before k x s.
        const long t = epanet_.CorrerPaso();
        if (t == k * s) {
            LeerResultados(k);
            AvanzarTanques();
            // Moves the toolkit past k x s before leaving, so that the next call does not solve
            // this time again.
            epanet_.SiguientePaso();
            break;
        }
        // Either the time was overshot or the toolkit has no further step, so k x s can no longer
        // be reached. When t is already past the target, SiguientePaso is not called.
        if (t > k * s || epanet_.SiguientePaso() == 0) {
            epanet_.Cerrar();
            throw NalvoError("[TCalculoEpanet.Calcular]: el toolkit no dio resultados en el tiempo " +
                             std::to_string(k * s) + " s del paso " + std::to_string(k) + " (llegó a " +
                             std::to_string(t) + " s)");
        }
    }
    if (k == N - 1) epanet_.CerrarTodo();
}

// The friction equation handed in is not used.
int TCalculoEpanet::Calcular(int Modo, TRed& Red, TEcuacionFriccionGenerica&) {
    if (Modo < 0 || Modo > 6) throw NalvoError("El Codigo = " + std::to_string(Modo) + " NO es válido");
    red_ = &Red;
    modo_ = Modo;
    // Cleared first, so that the warning read at the end belongs to this call.
    epanet_.LimpiarAviso();
    switch (Modo) {
        case 0:
        case 6:
            EscribirYAbrir(false);
            Indexar();
            Resolver();
            break;
        case 1:
            PasoPeriodoExtendido();
            break;
        case 2:
            EscribirYAbrir(false);
            // Needed before LeerResultados, which writes heads through nodos_.
            Indexar();
            epanet_.Evaluar(2);
            LeerResultados(0);
            break;
        case 3:
            // Relies on the toolkit and enlaces_ left by an earlier opening. The pipes are not
            // oriented by their new flows here, unlike in modes 2 and 4.
            Indexar();
            EnviarDiametros();
            epanet_.Evaluar(3);
            LeerCargas(0);
            LeerCaudales(0);
            break;
        case 4:
            Indexar();
            EnviarDiametros();
            epanet_.Evaluar(4);
            LeerResultados(0);
            epanet_.Cerrar();
            break;
        case 5:
            EscribirYAbrir(false);
            // The values are pushed after opening, which loads the file, and before Resolver,
            // which solves and closes.
            EnviarDiametros();
            EnviarCargasEmbalses();
            EnviarEmisores();
            Indexar();
            Resolver();
            break;
    }
    aviso_ = epanet_.GetUltimoAviso();
    ++contador_;
    return 1;
}
