/*
 * Searches for a cheap set of pipe diameters by keeping a fixed-size memory of rated designs and
 * replacing its worst row whenever a better improvised one is accepted. Disenar binds the network
 * and its arcs, then Correr fills the memory, rates it, improvises until the counter reaches NI_
 * and writes the traces. Rating works on the live network, so its diameters change with each call
 * to Evaluar. Costs travel between methods with a sign that marks infeasibility, and are stored as
 * a magnitude and a flag. Whatever changes the costs must refresh mejor_ before the best row is
 * used again.
 */
#include "logica/diseno/HarmonySearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/diseno/AproximadorDiametros.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/Aleatorio.h"
#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "logica/utilidades/NalvoError.h"

namespace {

double U() { return TAleatorio::GetInstance().Uniforme(); }

// Index trunc(u x n) of 0 .. n - 1.
int Indice(int N) { return std::min(static_cast<int>(std::trunc(U() * N)), N - 1); }

double DiametroAleatorio() {
    const TDiameterAproximer& ap = TDiameterAproximer::GetInstance();
    return ap.GetDiametro(Indice(ap.GetNumDiametros()));
}

}  // namespace

THarmonySearch& THarmonySearch::GetInstance() {
    static THarmonySearch instancia;
    return instancia;
}

THarmonySearch::THarmonySearch() { SetValoresPredeterminados(); }

void THarmonySearch::SetValoresPredeterminados() {
    TMA_ = 30;
    TCMA_ = 0.9;
    TEP_ = 0.5;
    TAT_ = 0.05;
    NI_ = 10000;
    PA_ = 1000;
    PB_ = 100000;
    memoriaAleatoria_ = false;
    enjambre_ = false;
}

void THarmonySearch::Reiniciar() {
    SetValoresPredeterminados();
    presionMinima_ = 0;
    memoria_.Dimensionar(0, 0);
    costos_.clear();
    infactibles_.clear();
    tablaMejores_.Dimensionar(0, 0);
    red_ = nullptr;
    arcos_.clear();
    contador_ = 0;
    mejor_ = -1;
}

std::array<int, 2> THarmonySearch::GetMejorArmonia() const {
    // The index is -1 before a run and after a reset, so it is checked before the flag is read.
    const bool infactible =
        mejor_ >= 0 && mejor_ < static_cast<int>(infactibles_.size()) && infactibles_[static_cast<size_t>(mejor_)] != 0;
    return {contador_, infactible ? 1 : 0};
}

// ---- Rating and the memory ----------------------------------------------------------------

double THarmonySearch::Evaluar(const TVector& Armonia) {
    // The diameters go into the network first, because both the hydraulic calculation and the
    // construction cost read them from there; they stay in place after the call.
    for (size_t i = 0; i < arcos_.size(); ++i) arcos_[i]->SetDiametro(Armonia.DarValor(static_cast<int>(i)));
    TControlCalculoHidraulico::GetInstance().Calcular(0, *red_);
    const double C = calculadorCosto_.CalcularCostoRed(*red_);
    double penalizacion = 0;
    bool infactible = false;
    for (int j = 1; j <= red_->GetCountNodos(); ++j) {
        const double p = red_->GetPresionNodo(j);
        if (p >= presionMinima_) continue;
        // With a minimum of 15, a pressure of 13, PA = 1000 and PB = 100000, the node adds 4 x
        // 1000 + 100000 = 104000. PB makes even a tiny shortfall costly.
        penalizacion += (presionMinima_ - p) * (presionMinima_ - p) * PA_ + PB_;
        infactible = true;
    }
    // Only the sign tells the caller about infeasibility; the magnitude already includes the
    // penalty and is what designs are compared by.
    return infactible ? -(C + penalizacion) : C + penalizacion;
}

void THarmonySearch::SetMemoria(const TMatrix& Memoria, const std::vector<double>& CostosConSigno) {
    memoria_ = Memoria;
    costos_.assign(CostosConSigno.size(), 0);
    infactibles_.assign(CostosConSigno.size(), 0);
    for (size_t i = 0; i < CostosConSigno.size(); ++i) {
        // A signed cost of -500 becomes cost 500 with flag 1, so an infeasible design can still be
        // the best row if its penalised cost is the lowest.
        costos_[i] = std::fabs(CostosConSigno[i]);
        infactibles_[i] = CostosConSigno[i] < 0 ? 1.0 : 0.0;
    }
    mejor_ = Mejor();
}

// Overwrites one row with its cost and flag but leaves mejor_ alone, so callers refresh it once
// their writes are done. The memory and both vectors must already have row I.
void THarmonySearch::Guardar(int I, const TVector& Armonia, double CostoConSigno) {
    for (int j = 0; j < Armonia.Longitud(); ++j) memoria_.AsignarValor(I, j, Armonia.DarValor(j));
    costos_[static_cast<size_t>(I)] = std::fabs(CostoConSigno);
    infactibles_[static_cast<size_t>(I)] = CostoConSigno < 0 ? 1.0 : 0.0;
}

TVector THarmonySearch::Fila(int I) const {
    TVector fila(memoria_.NumeroColumnas());
    for (int j = 0; j < fila.Longitud(); ++j) fila.AsignarValor(j, memoria_.DarValor(I, j));
    return fila;
}

int THarmonySearch::Mejor() const {
    if (costos_.empty()) return -1;
    return static_cast<int>(std::min_element(costos_.begin(), costos_.end()) - costos_.begin());
}

int THarmonySearch::Peor() const {
    if (costos_.empty()) return -1;
    return static_cast<int>(std::max_element(costos_.begin(), costos_.end()) - costos_.begin());
}

bool THarmonySearch::Ofrecer(const TVector& Armonia, double CostoConSigno) {
    const double costo = std::fabs(CostoConSigno);
    const int peor = Peor();
    const auto iguales = std::count(costos_.begin(), costos_.end(), costo);
    // With TMA_ = 30 the limit is 7: once seven rows share exactly this cost, another is refused,
    // which keeps one design from filling the memory.
    const int limite = TMA_ / 5 + 1;
    // The negated comparison also refuses a cost that is not a number, and an empty memory is
    // caught first through peor = -1.
    if (peor < 0 || !(costo < costos_[static_cast<size_t>(peor)]) || iguales >= limite) return false;
    Guardar(peor, Armonia, CostoConSigno);
    mejor_ = Mejor();
    return true;
}

// ---- New harmonies --------------------------------------------------------------------------

TVector THarmonySearch::ArmoniaVecina() const {
    const TDiameterAproximer& ap = TDiameterAproximer::GetInstance();
    // With 12 diameters a is 4, so b runs from 0 to 10 for draws below 1 and the shift b - a - 1
    // from -5 to 5, centred on no change.
    const int a = ap.GetNumDiametros() / 3;
    TVector armonia(static_cast<int>(arcos_.size()));
    for (int i = 0; i < armonia.Longitud(); ++i) {
        const int b = static_cast<int>(std::trunc(U() * (2 * a + 3)));
        // The shift starts from the diameter the arc has now, so the arcs must still carry the
        // starting design when this is called.
        armonia.AsignarValor(i, ap.GetDiametroDesplazado(b - a - 1, arcos_[static_cast<size_t>(i)]->GetDiametro()));
    }
    return armonia;
}

TVector THarmonySearch::ArmoniaAleatoria() const {
    TVector armonia(static_cast<int>(arcos_.size()));
    for (int i = 0; i < armonia.Longitud(); ++i) armonia.AsignarValor(i, DiametroAleatorio());
    return armonia;
}

TVector THarmonySearch::Improvisar() const {
    const int filas = memoria_.NumeroFilas();
    TVector armonia(memoria_.NumeroColumnas());
    for (int i = 0; i < armonia.Longitud(); ++i) {
        // Each position is drawn independently, so one harmony can mix values from many rows. At
        // TCMA_ = 0.9 about one value in ten ignores the memory.
        if (U() >= TCMA_) {
            armonia.AsignarValor(i, DiametroAleatorio());
            continue;
        }
        int k = 0;
        // The draw is made only with the swarm on, so switching the option also shifts the random
        // sequence for everything after it. At TEP_ = 0.5 about half of the values taken from
        // memory come from the best row.
        if (enjambre_ && U() < TEP_) {
            k = mejor_;
        } else {
            k = Indice(filas);
            if (U() < TAT_) {
                if (U() > 0.5) {
                    // The adjustment moves to an adjacent row, not to an adjacent diameter; a step
                    // beyond the first or last row is dropped and k stays.
                    if (k < filas - 1) ++k;
                } else if (k > 0) {
                    --k;
                }
            }
        }
        armonia.AsignarValor(i, memoria_.DarValor(k, i));
    }
    return armonia;
}

// ---- A run ------------------------------------------------------------------------------------

void THarmonySearch::Disenar(TRed& Red, TModeloProgresoProceso& Progreso) {
    // Checked before any state is touched, so a refused run leaves the network as it was; it also
    // guarantees the table of best harmonies at least one row.
    if (NI_ < TMA_)
        throw NalvoError("El número de improvisaciones debe ser mayor que el tamaño de la memoria armónica.");
    red_ = &Red;
    arcos_.clear();
    for (TItem* item : RedAuxiliar::Elementos(Red.GetGrafo().GetListaArcos()))
        arcos_.push_back(static_cast<TTubo*>(item));
    // Saved before the run starts changing the arcs, so the handler below can put them back after
    // any exception.
    std::vector<double> anteriores;
    for (TTubo* arco : arcos_) anteriores.push_back(arco->GetDiametro());
    contador_ = 0;
    mejor_ = -1;
    try {
        TDiameterAproximer::GetInstance().SetRed(Red);
        TControlCalculoHidraulico::GetInstance().ReiniciarContador();
        // Seeding comes before Correr because filling the memory already uses random draws.
        TAleatorio::GetInstance().SembrarCorrida();
        Correr(Progreso);
    } catch (...) {
        for (size_t i = 0; i < anteriores.size(); ++i) arcos_[i]->SetDiametro(anteriores[i]);
        throw;
    }
}

void THarmonySearch::Correr(TModeloProgresoProceso& Progreso) {
    const int n = static_cast<int>(arcos_.size());
    memoria_.Dimensionar(TMA_, n);
    // One row for the initial memory and one per improvisation: NI_ = 10000 and TMA_ = 30 give
    // 9971 rows. The extra column holds the cost.
    tablaMejores_.Dimensionar(NI_ - TMA_ + 1, n + 1);
    costos_.assign(static_cast<size_t>(TMA_), std::numeric_limits<double>::infinity());
    infactibles_.assign(static_cast<size_t>(TMA_), 0);
    EscribirParametros();
    // Must precede the reading of the arcs, since row 0 and the neighbouring harmonies start from
    // the diameters this leaves.
    TDiameterAproximer::GetInstance().AproximarAlMasCercano();

    TVector actual(n);
    for (int i = 0; i < n; ++i) actual.AsignarValor(i, arcos_[static_cast<size_t>(i)]->GetDiametro());
    // The memory is filled completely before anything is rated. Rating overwrites the arc
    // diameters, so a combined loop would make each neighbour start from the previous harmony
    // instead of the starting design. The cost 0 stored here is a placeholder.
    for (int r = 0; r < TMA_; ++r) {
        const TVector armonia = memoriaAleatoria_ ? ArmoniaAleatoria() : r == 0 ? actual : ArmoniaVecina();
        Guardar(r, armonia, 0);
    }
    for (int r = 0; r < TMA_; ++r) {
        const TVector armonia = Fila(r);
        Guardar(r, armonia, Evaluar(armonia));
    }
    mejor_ = Mejor();
    EscribirMemoria(kMemoriaInicial, kCostosIniciales);
    FilaTabla(0);

    // Counting starts at TMA_, so the initial harmonies use up part of NI_; the loop makes NI_ -
    // TMA_ improvisations.
    for (contador_ = TMA_; contador_ < NI_;) {
        Progreso.Avanzar();
        const TVector armonia = Improvisar();
        Ofrecer(armonia, Evaluar(armonia));
        ++contador_;
        // The counter has already advanced, so the first improvisation writes row 1 and row 0
        // keeps the initial best.
        FilaTabla(contador_ - TMA_);
    }
    const TVector mejor = Fila(mejor_);
    // The network still carries the last improvisation, which may have been refused; rating the
    // best row again restores its diameters and hydraulic results.
    Evaluar(mejor);
    EscribirMemoria(kMemoriaFinal, kCostosFinales);
    EscribirMatriz(tablaMejores_, kMejoresArmonias);
}

// Copies the best row as it stands now, so mejor_ must be a valid index.
void THarmonySearch::FilaTabla(int R) {
    const int n = memoria_.NumeroColumnas();
    for (int j = 0; j < n; ++j) tablaMejores_.AsignarValor(R, j, memoria_.DarValor(mejor_, j));
    tablaMejores_.AsignarValor(R, n, costos_[static_cast<size_t>(mejor_)]);
}

// ---- Trace files ------------------------------------------------------------------------------

// Every cell followed by a TAB, rows ended CR LF, formatted into one buffer written at once.
void THarmonySearch::EscribirMatriz(const TMatrix& Matriz, const char* Archivo) {
    constexpr std::size_t kAnchoCelda = 24;
    std::string texto;
    const auto filas = static_cast<std::size_t>(Matriz.NumeroFilas());
    // Reserves 24 characters per cell plus 2 for the line end; longer text only costs a
    // reallocation.
    texto.reserve(filas * (static_cast<std::size_t>(Matriz.NumeroColumnas()) * kAnchoCelda + 2));
    for (int i = 0; i < Matriz.NumeroFilas(); ++i) {
        for (int j = 0; j < Matriz.NumeroColumnas(); ++j) {
            texto += FormatearReal(Matriz.DarValor(i, j));
            texto += '\t';
        }
        texto += "\r\n";
    }
    GuardarArchivoAtomico(Archivo, texto);
}

void THarmonySearch::EscribirMemoria(const char* Memoria, const char* Costos) const {
    EscribirMatriz(memoria_, Memoria);
    TMatrix costos(TMA_, 1);
    // These are the stored magnitudes, so the file does not show which rows are infeasible.
    for (int i = 0; i < TMA_; ++i) costos.AsignarValor(i, 0, costos_[static_cast<size_t>(i)]);
    EscribirMatriz(costos, Costos);
}

// Written before the search begins, so the file remains even if the run fails later.
void THarmonySearch::EscribirParametros() const {
    TArchivoTextoEscritura archivo(kArchivoParametros);
    archivo.EscribirLinea("TMA = " + std::to_string(TMA_));
    archivo.EscribirLinea("TCMA = " + FormatearReal(TCMA_));
    archivo.EscribirLinea("TAT = " + FormatearReal(TAT_));
    if (enjambre_) {
        archivo.EscribirLinea("Enjambre de partículas activo: Sí");
        archivo.EscribirLinea("TEP = " + FormatearReal(TEP_));
    } else {
        archivo.EscribirLinea("Enjambre de partículas activo: No");
    }
    archivo.EscribirLinea("Número máximo de improvisaciones = " + std::to_string(NI_));
    archivo.EscribirLinea("Presión mínima de diseño = " + FormatearReal(presionMinima_));
    archivo.EscribirLinea("Parámetro a de penalización = " + FormatearReal(PA_));
    archivo.EscribirLinea("Parámetro b de penalización = " + FormatearReal(PB_));
    archivo.EscribirLinea(std::string("Generación inicial: ") + (memoriaAleatoria_ ? "Aleatoria" : "Diseño actual"));
    archivo.Cerrar();
}
