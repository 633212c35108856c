/*
 * Keeps a pipe network as two vectors and computes its flows and heads. Pipes name their ends by
 * node position, so inserting or deleting a node renumbers them, while the inlet nodes are rebuilt
 * from the sub-modules. Flows are gathered from the inlets to the station; heads then run from the
 * station outwards through the neighbour lists. Heads therefore need current flows, lengths and
 * neighbour lists, and the lists must be built after the inlets, because rebuilding an inlet
 * empties its own. Path searches read the same lists.
 */
#include "pelmar2b/Red.h"

#include <cmath>
#include <functional>
#include <string>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/NalvoError.h"
#include "pelmar2b/CarpetaTrabajo.h"
#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/HidraUtils.h"
#include "pelmar2b/SubModulo.h"

namespace pelmar2b {

namespace {
// Node visits allowed to one path search (a tree needs one per node).
constexpr long kMaxVisitasCamino = 2000000;
}  // namespace

double Ttubo::Perdida() const {
    // D goes from inches and ks from millimetres to metres. Q and L are used as last computed; a
    // pipe not yet measured has L = 0.
    return HidraUtils::PerdidaCarga(D * HidraUtils::kPulgada, Q, Km, ks / 1000,
                                    HidraUtils::ViscosidadActual(), L);
}

// The single element fills position 0, so a node's position is also its index in nodos_.
Tred::Tred() : nodos_(1) {}

const Tnodo& Tred::NodoEn(int posicion) const {
    // The limit is the size of the vector, so an inlet position passes only once its node has been
    // created. VerificarExtremo counts the assigned sub-modules instead.
    Verificar(posicion >= 1 && posicion < static_cast<int>(nodos_.size()),
              "Nodo fuera de la red: " + std::to_string(posicion));
    return nodos_[posicion];
}

Tnodo& Tred::NodoEn(int posicion) { return const_cast<Tnodo&>(std::as_const(*this).NodoEn(posicion)); }

const Ttubo& Tred::TuboEn(int indice) const {
    Verificar(indice >= 0 && indice < NumeroTubos(), "Tubo fuera de la red: " + std::to_string(indice));
    return tubos_[indice];
}

Ttubo& Tred::TuboEn(int indice) { return const_cast<Ttubo&>(std::as_const(*this).TuboEn(indice)); }

void Tred::VerificarExtremo(int posicion) const {
    if (posicion < 1 || posicion > N_ + NumeroSubModulos())
        throw TRedException("El extremo " + std::to_string(posicion) +
                            " no es un nodo ni la entrada de un submódulo (1 a " +
                            std::to_string(N_ + NumeroSubModulos()) + ")");
}

// A pipe joins two different ends.
void Tred::VerificarTubo(int start, int end) const {
    VerificarExtremo(start);
    VerificarExtremo(end);
    if (start == end)
        throw TRedException("Un tubo no puede unir un nodo consigo mismo (extremo " + std::to_string(start) + ")");
}

void Tred::VerificarExtremos() const {
    // Ends valid when the pipe was stored can fall out of range later, for instance when fewer
    // sub-modules are assigned. The rethrown message adds the pipe's number, counted from 1.
    for (int i = 0; i < NumeroTubos(); ++i) {
        try {
            VerificarExtremo(tubos_[i].start);
            VerificarExtremo(tubos_[i].end);
        } catch (const TRedException& e) {
            throw TRedException("Tubo " + std::to_string(i + 1) + ": " + e.what());
        }
    }
}

int Tred::AgregarNodo(int id, int tipo, double x, double y, double z) {
    return AgregarNodoConDatos(id, tipo, x, y, z, 0, 0);
}

// The new node takes position N+1; pipe ends at inlets move up with them.
int Tred::AgregarNodoConDatos(int id, int tipo, double x, double y, double z, double LGH, double Q) {
    Tnodo n;
    n.id = id;
    n.tipo = tipo;
    n.x = x;
    n.y = y;
    n.z = z;
    n.LGH = LGH;
    n.Q = Q;
    nodos_.insert(nodos_.begin() + N_ + 1, n);
    ++N_;
    // With N = 3 the inlets begin at 4. The new node takes 4, N_ becomes 4, and a pipe end at 4
    // moves to 5, while ends 1 to 3 stay.
    for (Ttubo& t : tubos_) {
        if (t.start >= N_) ++t.start;
        if (t.end >= N_) ++t.end;
    }
    return N_;
}

void Tred::SetDatosNodo(int posicion, int id, int tipo, double x, double y, double z) {
    Verificar(posicion >= 1 && posicion <= N_, "Nodo fuera de la red: " + std::to_string(posicion));
    Tnodo& n = nodos_[posicion];
    n.id = id;
    n.tipo = tipo;
    n.x = x;
    n.y = y;
    n.z = z;
    // Flow and pressure of the old data are dropped; LGH is kept.
    n.Q = 0;
    n.P = 0;
}

// Refused while pipes end at the node; later positions move down, and so do the pipe ends.
void Tred::BorrarNodo(int posicion) {
    Verificar(posicion >= 1 && posicion <= N_, "Nodo fuera de la red: " + std::to_string(posicion));
    if (NumeroTubosNodo(posicion) > 0) throw TRedException("Primero debe eliminar los tubos conectados!");
    // The neighbour and pipe lists are not renumbered here, so they must be rebuilt before their
    // next use.
    nodos_.erase(nodos_.begin() + posicion);
    --N_;
    for (Ttubo& t : tubos_) {
        if (t.start > posicion) --t.start;
        if (t.end > posicion) --t.end;
    }
}

void Tred::QuitarEntrada(int posicion) {
    Verificar(posicion > N_, "No es la entrada de un submódulo: " + std::to_string(posicion));
    for (const Ttubo& t : tubos_)
        if (t.start == posicion || t.end == posicion) throw TRedException("Primero debe eliminar los tubos conectados!");
    // An inlet can be a pipe end before its node exists, so there may be nothing to erase.
    // submodulos_ keeps its entry until AsignarSubModulos replaces the list.
    if (posicion < static_cast<int>(nodos_.size())) nodos_.erase(nodos_.begin() + posicion);
    for (Ttubo& t : tubos_) {
        if (t.start > posicion) --t.start;
        if (t.end > posicion) --t.end;
    }
}

int Tred::AgregarTubo(int start, int end, double D, double ks, double Km) {
    // Checked before anything is stored, so a refused pipe leaves the network as it was.
    VerificarTubo(start, end);
    Ttubo t;
    t.start = start;
    t.end = end;
    t.D = D;
    t.ks = ks;
    t.Km = Km;
    tubos_.push_back(t);
    return NumeroTubos() - 1;
}

void Tred::SetDatosTubo(int indice, int start, int end, double D, double ks, double Km) {
    VerificarTubo(start, end);
    Ttubo& t = TuboEn(indice);
    // Q and L keep the values of the old pipe data until they are computed again.
    t.start = start;
    t.end = end;
    t.D = D;
    t.ks = ks;
    t.Km = Km;
}

void Tred::BorrarTubo(int indice) {
    // Called only for its range check, since erasing outside the vector is undefined. Pipes after
    // this one move down one index.
    TuboEn(indice);
    tubos_.erase(tubos_.begin() + indice);
}

void Tred::AsignarSubModulos(const std::vector<const SubModulo*>& submodulos) {
    // Only pointers are kept: the network does not own the sub-modules, and they must stay alive
    // while it uses them.
    submodulos_ = submodulos;
    // The extra element is position 0. Inlet nodes that already existed keep their heads and
    // lists; only their coordinates are refreshed below.
    nodos_.resize(N_ + NumeroSubModulos() + 1);
    for (int k = 1; k <= NumeroSubModulos(); ++k) {
        Tnodo& n = nodos_[N_ + k];
        n.x = submodulos_[k - 1]->X();
        n.y = submodulos_[k - 1]->Y();
        n.z = submodulos_[k - 1]->Z();
    }
}

void Tred::CrearNodosEntrada(bool conPresion) {
    // Cutting back to N + 1 elements drops the old inlets and keeps the ordinary nodes. The new
    // inlets start with empty vecinos and tubosNodo, so both lists have to be built after this.
    nodos_.resize(N_ + 1);
    for (const SubModulo* s : submodulos_) {
        Tnodo n;
        n.x = s->X();
        n.y = s->Y();
        n.z = s->Z();
        n.LGH = s->Z() + s->Cabeza();
        n.P = conPresion ? s->Cabeza() : 0;
        n.Q = s->Caudal();
        nodos_.push_back(n);
    }
}

void Tred::PrepararSubModulos() {
    CrearNodosEntrada(false);
    for (int p = 1; p <= N_; ++p) nodos_[p].Q = 0;
    for (Ttubo& t : tubos_) {
        t.Q = 0;
        // Zero counts as a known flow here; CalcularCaudales clears the mark before it starts.
        t.tieneCaudal = true;
    }
}

void Tred::PrepararSubModulosConPresion() { CrearNodosEntrada(true); }

std::tuple<double, double, double> Tred::Coordenadas(int posicion) const {
    VerificarExtremo(posicion);
    if (posicion > N_) {
        // Read from the sub-module itself, so lengths can be computed before the inlet nodes
        // exist.
        const SubModulo& s = *submodulos_[posicion - N_ - 1];
        return {s.X(), s.Y(), s.Z()};
    }
    const Tnodo& n = nodos_[posicion];
    return {n.x, n.y, n.z};
}

void Tred::CalcularLongitudes() {
    for (Ttubo& t : tubos_) {
        const auto [x1, y1, z1] = Coordenadas(t.start);
        const auto [x2, y2, z2] = Coordenadas(t.end);
        t.L = HidraUtils::Distancia3D(x1, y1, z1, x2, y2, z2);
    }
}

void Tred::EscribirVecinos(const std::filesystem::path& archivo) {
    std::string texto;
    for (int p = 1; p < static_cast<int>(nodos_.size()); ++p) {
        Tnodo& n = nodos_[p];
        // Neighbours follow the order of the pipes, and two parallel pipes enter the same
        // neighbour twice. Inlets take part only if their nodes have been created.
        n.vecinos.clear();
        for (const Ttubo& t : tubos_) {
            if (t.start == p) n.vecinos.push_back(t.end);
            else if (t.end == p) n.vecinos.push_back(t.start);
        }
        texto += std::to_string(p);
        for (int v : n.vecinos) texto += "\t" + std::to_string(v);
        texto += "\r\n";
    }
    GuardarArchivoAtomico(RutaTrabajo(archivo), texto);
}

void Tred::ListarTubosNodo() {
    for (int p = 1; p < static_cast<int>(nodos_.size()); ++p) {
        TLista& lista = nodos_[p].tubosNodo;
        lista.Limpiar();
        for (int i = 0; i < NumeroTubos(); ++i)
            if (tubos_[i].start == p || tubos_[i].end == p) lista.Agregar(i);
    }
}

// Flows gathered from the inlets towards the station, one layer of pipes a pass. A pass that
// gives no pipe its flow means the network is not a tree joining the station to the inlets.
void Tred::CalcularCaudales() {
    // Example with station 1, node 2 and inlets 3 and 4 needing 0.002 and 0.003, joined by pipes
    // 1-2, 2-3 and 2-4. The first pass gives 2-3 and 2-4 their inlets' flows, and node 2 gathers
    // 0.005. The second pass gives 0.005 to pipe 1-2 and adds it to the station.
    VerificarExtremos();
    CrearNodosEntrada(false);
    const int total = N_ + NumeroSubModulos();
    for (Ttubo& t : tubos_) {
        t.tieneCaudal = false;
        t.listo = false;
    }
    for (int p = 1; p <= total; ++p) {
        if (p <= N_) nodos_[p].Q = 0;
        nodos_[p].hecho = false;
        // A marked node has its flow complete and can hand it on; at the start that holds for the
        // inlets alone.
        nodos_[p].marcado = p > N_;
    }
    std::vector<int> extremoListo(tubos_.size(), 0);
    int conCaudal = 0;
    while (conCaudal < NumeroTubos()) {
        for (int p = 1; p <= N_; ++p) nodos_[p].pendientes = 0;
        // Pipes are chosen before any flow moves, so a node marked later in this pass waits for
        // the next one.
        for (Ttubo& t : tubos_)
            if (!t.tieneCaudal && (nodos_[t.start].marcado || nodos_[t.end].marcado)) t.listo = true;
        int nuevos = 0;
        for (int i = 0; i < NumeroTubos(); ++i) {
            Ttubo& t = tubos_[i];
            if (!t.listo) continue;
            // The marked end gives the flow; if both are marked, start is taken. The choice is
            // stored because the marks change in the second loop.
            extremoListo[i] = nodos_[t.start].marcado ? t.start : t.end;
            t.Q = nodos_[extremoListo[i]].Q;
            t.tieneCaudal = true;
            ++nuevos;
        }
        if (nuevos == 0)
            throw TRedException(
                "La red de distribución no es un árbol que una la estación con los submódulos: " +
                std::to_string(NumeroTubos() - conCaudal) + " tubo(s) quedan sin caudal.");
        conCaudal += nuevos;
        // A separate loop, so that the flows of this pass are read before any node's sum grows.
        for (int i = 0; i < NumeroTubos(); ++i) {
            const Ttubo& t = tubos_[i];
            if (!t.listo) continue;
            const int listo = extremoListo[i];
            const int otro = listo == t.start ? t.end : t.start;
            nodos_[otro].Q += t.Q;
            nodos_[listo].marcado = false;
            nodos_[listo].hecho = true;
            // The station only gathers: it never hands its flow on.
            if (otro != 1) nodos_[otro].marcado = true;
        }
        // The inlets are left out: their hecho must last until the check after the loop.
        for (int p = 1; p <= N_; ++p) nodos_[p].hecho = false;
        for (Ttubo& t : tubos_) {
            t.listo = false;
            if (!t.tieneCaudal) {
                ++nodos_[t.start].pendientes;
                ++nodos_[t.end].pendientes;
            }
        }
        // A node with two or more pipes still without flow is waiting for another branch. It loses
        // its mark now and gets it back when that branch delivers, so it never passes on a partial
        // sum.
        for (int p = 1; p <= N_; ++p)
            if (nodos_[p].pendientes > 1) nodos_[p].marcado = false;
    }
    // An inlet without pipes does not stop the loop above, as no pipe lacks a flow because of it;
    // it shows only here.
    for (int k = 1; k <= NumeroSubModulos(); ++k)
        if (!nodos_[N_ + k].hecho)
            throw TRedException("El submódulo " + std::to_string(k) +
                                " no está unido a la red de distribución.");
}

void Tred::CalcularCabezas() {
    const int total = N_ + NumeroSubModulos();
    Verificar(N_ >= 1, "La red no tiene estación de bombeo");
    // The station is skipped because its LGH is the value all others are computed from. A node
    // that is not reached ends with 0.
    for (int p = 2; p <= total; ++p) {
        nodos_[p].LGH = 0;
        nodos_[p].marcado = false;
        nodos_[p].hecho = false;
    }
    nodos_[1].marcado = true;
    nodos_[1].hecho = false;
    int expandidos = 0;
    // Positions need not follow the flow, so a node marked after its turn waits for the next
    // round. In a tree, total - 1 expansions are enough: the last node already has its head from
    // its only neighbour.
    for (int vuelta = 0; vuelta < total && expandidos < total - 1; ++vuelta) {
        for (int k = 1; k <= total && expandidos < total - 1; ++k) {
            Tnodo& n = nodos_[k];
            if (!n.marcado || n.hecho) continue;
            for (int m : n.vecinos) {
                nodos_[m].marcado = true;
                // A finished neighbour lies upstream in a tree, and its head must not be
                // overwritten from below.
                if (nodos_[m].hecho) continue;
                const int i = BuscarTubo(k, m);
                Verificar(i >= 0, "Los vecinos de la red no corresponden a sus tubos");
                nodos_[m].LGH = n.LGH - tubos_[i].Perdida();
            }
            n.hecho = true;
            ++expandidos;
        }
    }
}

int Tred::BuscarTubo(int a, int b) const {
    // The direction of the pipe does not matter. Of several parallel pipes the last stored is
    // found.
    for (int i = NumeroTubos() - 1; i >= 0; --i) {
        const Ttubo& t = tubos_[i];
        if ((t.start == a && t.end == b) || (t.start == b && t.end == a)) return i;
    }
    return -1;
}

double Tred::DistanciaNodos(int a, int b) const {
    const Tnodo& na = NodoEn(a);
    const Tnodo& nb = NodoEn(b);
    return HidraUtils::Distancia3D(na.x, na.y, na.z, nb.x, nb.y, nb.z);
}

// Depth-first search over the neighbour lists from a towards b: the smallest sum of steps,
// -1 when no branch reaches b; the nodes of the best branch run from b back to a.
template <class Paso>
double Tred::BuscarCamino(int a, int b, Paso paso, TLista* nodos) const {
    // These two calls only check the range. The search follows vecinos as last built by
    // EscribirVecinos, and a step must not be negative because a negative sum is read as no path.
    NodoEn(a);
    NodoEn(b);
    std::vector<char> visitando(nodos_.size(), 0);
    long visitas = 0;
    std::function<double(int, std::vector<int>&)> valor = [&](int k, std::vector<int>& camino) {
        // The number of branches can grow exponentially with the cycles, so the visits are
        // limited.
        if (++visitas > kMaxVisitasCamino)
            throw TRedException("La búsqueda de caminos de la red no termina: la red tiene demasiados ciclos.");
        if (k == b) {
            camino = {k};
            return 0.0;
        }
        // Marks the nodes of the current branch only. The mark is removed on the way out, so that
        // other branches can pass through k.
        visitando[k] = 1;
        double mejor = -1;
        for (int m : nodos_[k].vecinos) {
            if (visitando[m]) continue;
            std::vector<int> rama;
            const double v = valor(m, rama);
            if (v < 0) continue;
            const double total = paso(k, m) + v;
            // With equal sums the branch found first stays.
            if (mejor < 0 || total < mejor) {
                mejor = total;
                camino = std::move(rama);
            }
        }
        visitando[k] = 0;
        // The end stores itself first and each caller appends its own node: from 1 to 5 by way of
        // 2 gives 5, 2, 1.
        if (mejor >= 0) camino.push_back(k);
        return mejor;
    };
    std::vector<int> camino;
    const double resultado = valor(a, camino);
    if (nodos) {
        // The caller's list is emptied even when there is no path.
        nodos->Limpiar();
        if (resultado >= 0)
            for (int p : camino) nodos->Agregar(p);
    }
    return resultado;
}

double Tred::DistanciaCamino(int a, int b) const {
    return BuscarCamino(a, b, [this](int k, int m) { return DistanciaNodos(k, m); }, nullptr);
}

double Tred::Camino(int a, int b, TLista& nodos) const {
    return BuscarCamino(a, b, [this](int k, int m) { return DistanciaNodos(k, m); }, &nodos);
}

double Tred::PerdidaTramo(int a, int b) const {
    const int i = BuscarTubo(a, b);
    // A negative result tells a missing direct pipe apart from a pipe with no loss.
    return i < 0 ? -1 : tubos_[i].Perdida();
}

double Tred::PerdidaCamino(int a, int b) const {
    return BuscarCamino(a, b, [this](int k, int m) { return PerdidaTramo(k, m); }, nullptr);
}

double Tred::PerdidaCaminoAFuente(int posicion) {
    // Rebuilds the neighbour lists so that the search follows the present pipes. The losses still
    // rest on the last computed flows and lengths.
    EscribirVecinos("vecinos1.txt");
    return PerdidaCamino(posicion, 1);
}

void Tred::FijarCabezaBomba(double H) {
    Tnodo& estacion = NodoEn(1);
    // Only the station changes; the other nodes keep their heads until CalcularCabezas runs.
    estacion.LGH = estacion.z + H;
}

double Tred::CaudalBomba() const {
    // Takes a single pipe, the last stored that touches the station; without one the flow is 0.
    for (int i = NumeroTubos() - 1; i >= 0; --i)
        if (tubos_[i].start == 1 || tubos_[i].end == 1) return tubos_[i].Q;
    return 0;
}

std::tuple<int, double, double, double> Tred::DatosNodo(int posicion) const {
    const Tnodo& n = NodoEn(posicion);
    return {n.id, n.x, n.y, n.z};
}

int Tred::IdNodo(int posicion) const { return NodoEn(posicion).id; }
int Tred::TipoNodo(int posicion) const { return NodoEn(posicion).tipo; }
double Tred::ZNodo(int posicion) const { return NodoEn(posicion).z; }
double Tred::LGHNodo(int posicion) const { return NodoEn(posicion).LGH; }
double Tred::PresionNodo(int posicion) const { return NodoEn(posicion).P; }
double Tred::CaudalNodo(int posicion) const { return NodoEn(posicion).Q; }
const std::vector<int>& Tred::VecinosNodo(int posicion) const { return NodoEn(posicion).vecinos; }

int Tred::NumeroTubosNodo(int posicion) const {
    NodoEn(posicion);
    int n = 0;
    for (const Ttubo& t : tubos_) n += (t.start == posicion) + (t.end == posicion);
    return n;
}

std::tuple<int, int, double, double, double> Tred::DatosTubo(int indice) const {
    const Ttubo& t = TuboEn(indice);
    return {t.start, t.end, t.D, t.ks, t.Km};
}

double Tred::DiametroTubo(int indice) const { return TuboEn(indice).D; }
double Tred::LongitudTubo(int indice) const { return TuboEn(indice).L; }
double Tred::CaudalTubo(int indice) const { return TuboEn(indice).Q; }

}  // namespace pelmar2b
