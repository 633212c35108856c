/*
 * Designs a branched network: it picks pipe diameters from a list and adjusts junction heads until
 * they settle. The network is first filled with junctions, pipes and reservoirs, and CalcularQ
 * then walks the tree to fix the design flow of each branch. ComprobarCabezas repeats sweeps that
 * size the pipes, compute their flows and correct the heads. The design flows in caudales_ must be
 * in place before the sweeps, because a pipe without one is sized for zero flow. CalcularCosto
 * prices the resulting diameters.
 */
#include "vururedu/DisNalvoAbiertas.h"

#include <cmath>

#include "vururedu/Aritmetica.h"
#include "vururedu/CalculoException.h"

namespace vururedu {

namespace {

// Starting diameter in metres for the search through the list.
constexpr double kDiametroInicialAbierta = 0.051;
// Keeps a fed junction a hair above the head its pipe needs, off the edge between two diameters.
constexpr double kHolguraCabeza = 1e-6;

void Exigir(bool condicion, const char* mensaje) {
    if (!condicion) throw TCalculoException(mensaje);
}

std::string Texto(int k) { return std::to_string(k); }

}  // namespace

TDisNalvoAbiertas::TDisNalvoAbiertas(int n, double rho, double mu, double coeficienteCosto, double exponenteCosto)
    : TRedAbierta(n), coeficienteCosto_(coeficienteCosto), exponenteCosto_(exponenteCosto) {
    ConPrefijo<TCalculoException>(" Error al crear la red ", [&] {
        Exigir(rho > 0, "La densidad debe ser mayor a 0");
        Exigir(mu > 0, "La viscosidad debe ser mayor a 0");
    });
    // Divided only after both checks, so a zero density never reaches this line.
    nu_ = mu / rho;
}

void TDisNalvoAbiertas::AddNodo(int numTuberias, int k, double cota, double demanda) {
    ConPrefijo<TCalculoException>(" [AddNodo] " + Texto(k), [&] {
        Exigir(demanda >= 0, " El caudal lateral debe ser 0 o mayor");
        Exigir(cota >= 0, " La cota supuesta debe ser 0 o mayor");
        SetNodo(k, TUnionRedAbierta(numTuberias, cota, demanda));
    });
}

void TDisNalvoAbiertas::AddTuberia(int nodo, int propio, int otro, double caudalInicial, double diferencia,
                                   double Km, double ks, double L, double D) {
    ConPrefijo<TCalculoException>(" [AddTuberia] " + Texto(propio) + "-" + Texto(otro), [&] {
        Exigir(L > 0, " La longitud debe ser mayor a 0");
        Exigir(ks >= 0, " La rugosidad debe ser mayor o igual a 0");
        Exigir(Km >= 0, " El coeficiente de pérdidas menores debe ser mayor o igual a 0");
        // There is no upper limit at the junction count because larger numbers are reservoirs:
        // with 5 junctions, 6 is reservoir 1.
        Verificar(otro >= 1 && otro != propio, "El otro extremo de la tubería no es válido");
        TUnionRedAbierta& union_ = Nodo(nodo);
        union_.AgregarTuberia(propio, otro, diferencia, Km, ks, L, D);
        // AgregarTuberia puts the new pipe last, so the pipe count is also its index.
        union_.Tuberia(union_.NumTuberias()).Q = caudalInicial;
    });
}

void TDisNalvoAbiertas::AddEmbalse(int r, double cabeza) {
    if (r < 1) throw TCalculoException(" Error al leer la cota del embalse " + Texto(r));
    TRedAbierta::AddEmbalse(r, cabeza);
}

// Entries are appended without looking for duplicates; GetQd lets the latest one for a pair win.
void TDisNalvoAbiertas::AddCaudalDemandado(int i, int j, double Q) {
    ConPrefijo<TCalculoException>(" Error al leer el caudal ", [&] {
        Verificar(i >= 1 && j >= 1, "Los extremos del caudal demandado no son válidos");
        caudales_.push_back({i, j, Q});
    });
}

// Checks the assumed heads against the reservoirs before the design: reservoir 1 must lie above
// junction 1, which it feeds, and any other reservoir connection must lie below its junction.
void TDisNalvoAbiertas::ComprobarCotasSupuestas() const {
    ConPrefijo<TCalculoException>("Alguna cota supuesta es incorrecta. ", [&] {
        const int n = GetNumNodos();
        for (int k = 1; k <= n; ++k) {
            const TUnionRedAbierta& nodo = Nodo(k);
            for (int i = 1; i <= nodo.NumTuberias(); ++i) {
                const int otro = nodo.Tuberia(i).NodoDestino();
                if (otro <= n) continue;
                const double embalse = Cabeza(otro);
                if (k == 1 && otro - n == 1) {
                    // Equal heads are refused too, since they would leave no head difference to
                    // drive the flow.
                    if (!(embalse > nodo.GetCabeza())) throw TCalculoException(" Nodo 1 ");
                } else if (!(embalse < nodo.GetCabeza())) {
                    throw TCalculoException(" Nodo: " + Texto(k));
                }
            }
        }
    });
}

void TDisNalvoAbiertas::CalcularQ(int k, int padre) {
    // Junctions count from one, so slot 0 stays unused.
    std::vector<bool> visitados(GetNumNodos() + 1, false);
    RecorrerArbol(k, padre, visitados);
}

// Goes down to the leaves first and sets flows on the way back. A junction's balance therefore
// already includes the flows of its branches when its parent pipe is worked out.
void TDisNalvoAbiertas::RecorrerArbol(int k, int padre, std::vector<bool>& visitados) {
    // Reaching a junction twice means a loop, where the balance alone could not fix the flows and
    // the recursion might not end.
    if (visitados.at(k))
        throw TCalculoException("La red no es abierta: el nodo " + Texto(k) + " se alcanza por más de un camino");
    visitados[k] = true;
    TUnionRedAbierta& nodo = Nodo(k);
    for (int i = 1; i <= nodo.NumTuberias(); ++i) {
        const int otro = nodo.Tuberia(i).NodoDestino();
        if (otro <= GetNumNodos() && otro != padre) RecorrerArbol(otro, k, visitados);
    }
    const double x = std::fabs(nodo.Balance());
    // The root has no parent pipe: its reservoir pipes keep the flows the user gave.
    if (x <= 0.0001 || padre == 0) return;
    // The pipe is stored at both of its ends, so both copies get the flow. If junction 3 has an
    // imbalance of 0.02 and parent 2, then 3-2 and 2-3 both receive 0.02.
    Nodo(k).Tuberia(BuscarIndice(k, padre)).Q = x;
    Nodo(padre).Tuberia(BuscarIndice(padre, k)).Q = x;
    AddCaudalDemandado(k, padre, x);
    AddCaudalDemandado(padre, k, x);
}

// Gives the pipe's position within the junction that holds it, not a number for the whole network.
// If the pair occurs more than once the last match counts, and a missing pair raises.
int TDisNalvoAbiertas::BuscarIndice(int clave, int clave2) const {
    return ConPrefijo<TCalculoException>(" [BuscarIndice] ", [&] {
        int indice = 0;
        for (int k = 1; k <= GetNumNodos(); ++k) {
            const TUnionRedAbierta& nodo = Nodo(k);
            for (int j = 1; j <= nodo.NumTuberias(); ++j)
                if (nodo.Tuberia(j).NodoOrigen() == clave && nodo.Tuberia(j).NodoDestino() == clave2) indice = j;
        }
        if (indice == 0) throw TCalculoException(" Error en [Buscar Indice] ");
        return indice;
    });
}

// Gives 0 when the pair has no entry. The search runs to the end of the list, so a later CalcularQ
// overrides the flows of an earlier one.
double TDisNalvoAbiertas::GetQd(int k, int j) const {
    return ConPrefijo<TCalculoException>(" [GetQd] ", [&] {
        const TTuberiaRedAbierta& t = Nodo(k).Tuberia(j);
        double Q = 0;
        for (const auto& c : caudales_)
            if (c.i == t.NodoOrigen() && c.j == t.NodoDestino()) Q = c.Q;
        return Q;
    });
}

void TDisNalvoAbiertas::CalcularDZ(int k) {
    ConPrefijo<TCalculoException>(" [CalcularDZ] ", [&] { FijarDiferencias(k); });
}

// Sizes the pipe for its design flow and the head difference now stored in it, so CalcularDZ must
// have run for this junction.
double TDisNalvoAbiertas::CalcularDij(int k, int j) const {
    return ConPrefijo<TCalculoException>(" Error al diseñar tubería: [CalcularDij] ", [&] {
        const TTuberiaRedAbierta& t = Nodo(k).Tuberia(j);
        // A list that runs out gives its largest diameter; the head corrections then adapt.
        return DisenarDiametro(true, lista_, t.dH, kDiametroInicialAbierta, t.L, nu_, t.ks, t.Km, GetQd(k, j)).D;
    });
}

double TDisNalvoAbiertas::CalcularQij(int k, int j) const {
    return ConPrefijo<TCalculoException>(" [CalcularQij] ", [&] {
        const TTuberiaRedAbierta& t = Nodo(k).Tuberia(j);
        return CaudalTuberia(t.dH, t.L, nu_, t.ks, t.Km, t.D);
    });
}

// The order matters: head differences first, then the diameter that suits them, then the flow that
// this diameter carries.
void TDisNalvoAbiertas::DyQ(int k) {
    ConPrefijo<TCalculoException>(" [DyQ] ", [&] {
        CalcularDZ(k);
        TUnionRedAbierta& nodo = Nodo(k);
        for (int j = 1; j <= nodo.NumTuberias(); ++j) {
            nodo.Tuberia(j).D = CalcularDij(k, j);
            nodo.Tuberia(j).Q = CalcularQij(k, j);
        }
    });
}

void TDisNalvoAbiertas::CorregirCabezasNodos(TCotasAnteriores& anteriores, const EstructuraVector& lista) {
    ConPrefijo<TCalculoException>(" [CorregirCabezasNodos] ", [&] {
        // Stored before the sweep because CalcularDij reads the list from the member.
        lista_ = lista;
        for (int k = 1; k <= GetNumNodos(); ++k) {
            DyQ(k);
            // The head before the correction, which LimitarCabeza needs to tell whether the
            // correction crossed its ceiling.
            const double antes = GetCota(k);
            CorregirCabeza(k, anteriores);
            LimitarCabeza(k, antes);
        }
    });
}

void TDisNalvoAbiertas::LimitarCabeza(int k, double antes) {
    TUnionRedAbierta& nodo = Nodo(k);
    int conCaudal = 0;
    int j = 0;
    for (int i = 1; i <= nodo.NumTuberias(); ++i) {
        if (GetQd(k, i) <= 0) continue;
        ++conCaudal;
        j = i;
    }
    // With no pipe or several pipes carrying a design flow, no single one sets the ceiling and the
    // corrected head stands.
    if (conCaudal != 1 || nodo.Tuberia(j).signo < 0) return;
    // The one pipe that feeds this junction balances it exactly where its diameter carries the
    // design flow; the correction overshoots that head, and the next sweep would take a larger
    // diameter for the head difference the correction took away.
    const TTuberiaRedAbierta& t = nodo.Tuberia(j);
    const double techo =
        Cabeza(t.NodoDestino()) - PerdidasTotales(t.L, nu_, t.ks, t.Km, GetQd(k, j), t.D) - kHolguraCabeza;
    // Only a head that crossed the ceiling in this correction is pulled back. With a ceiling of
    // 48, a move from 47.5 to 48.3 ends at 48, while a head that began at 48.2 is left alone.
    if (nodo.GetCabeza() > techo && antes <= techo) nodo.SetCabeza(techo);
}

int TDisNalvoAbiertas::ComprobarCabezas(TCotasAnteriores& anteriores, const EstructuraVector& lista,
                                        double tolerancia) {
    return RepetirBarridos(anteriores, tolerancia, [&] { CorregirCabezasNodos(anteriores, lista); });
}

double TDisNalvoAbiertas::CalcularCosto() const {
    double costo = 0;
    for (int k = 1; k <= GetNumNodos(); ++k) {
        const TUnionRedAbierta& nodo = Nodo(k);
        for (int j = 1; j <= nodo.NumTuberias(); ++j) {
            const TTuberiaRedAbierta& t = nodo.Tuberia(j);
            // A pipe between junctions is stored at both ends, so only the copy with the lower
            // origin is priced: 2-3 counts and 3-2 does not. Reservoir numbers exceed the junction
            // numbers, so those pipes count once as well. The diameter enters in millimetres: 0.1
            // m with an exponent of 1.5 gives 1000, times the coefficient and the length.
            if (t.NodoOrigen() < t.NodoDestino())
                costo += coeficienteCosto_ * Potencia(1000 * t.D, exponenteCosto_) * t.L;
        }
    }
    return costo;
}

}  // namespace vururedu
