// Design of the distribution network, its check and the pump head of the critical sub-module.
#include <cmath>
#include <string>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/HidraUtils.h"
#include "pelmar2b/Red.h"
#include "pelmar2b/SubModulo.h"

namespace pelmar2b {

namespace {
const std::string kDisenoFinalizado = "Diseño Preliminar Finalizado.";
// A sweep sizes every pipe from fixed targets, so the second one already changes nothing.
constexpr int kMaxBarridos = 100;
}  // namespace

void Tred::FijarCabezasObjetivo(double H) {
    Verificar(N_ >= 1, "La red no tiene estación de bombeo");
    Tnodo& estacion = nodos_[1];
    estacion.LGH = estacion.z + H;
    // The path searches below need both the neighbour lists and the node coordinates, so the inlet
    // nodes must exist before this call.
    EscribirVecinos("temp.txt");
    CalcularLongitudes();
    for (int k = 1; k <= NumeroSubModulos(); ++k) {
        const int i = N_ + k;
        TLista camino;
        Camino(1, i, camino);
        const double L = DistanciaCamino(i, 1);
        // Covers -1 for no path as well as 0, which would otherwise be a divisor.
        if (!(L > 0))
            throw TRedException("El submódulo " + std::to_string(k) +
                                " no tiene un camino de longitud positiva hasta la estación.");
        // Station at z = 10 with H = 30 gives a total head of 40. An inlet at z = 5 needing 15
        // must have 20, so over 200 m the slope is 0.1, and a node 50 m along the path gets 40 - 5
        // = 35.
        const double pendiente = (estacion.LGH - (submodulos_[k - 1]->Cabeza() + nodos_[i].z)) / L;
        for (int j = 1; j <= camino.Count(); ++j) {
            const int p = camino.Item(j);
            // A node shared by several paths keeps the target of the last sub-module handled. The
            // station's distance is 0, so its own head does not change.
            nodos_[p].LGH = estacion.LGH - pendiente * DistanciaCamino(p, 1);
        }
    }
}

bool Tred::DisenarTubosNodo(int r, double nu) {
    bool cambio = false;
    const TLista& lista = NodoEn(r).tubosNodo;
    for (int j = 1; j <= lista.Count(); ++j) {
        Ttubo& t = tubos_[lista.Item(j)];
        // The difference of the target heads is the loss the pipe may use up, whichever way it was
        // drawn.
        const double disponible = std::fabs(nodos_[t.start].LGH - nodos_[t.end].LGH);
        const double D = HidraUtils::DisenarDiametro(true, t.Q, t.Km, t.ks / 1000, nu, t.L, 0.01,
                                                     disponible);
        // Back to the table's inch value, free of the metre conversion's rounding.
        const double pulgadas = RedondearDecimales(D / HidraUtils::kPulgada, 6);
        // Exact comparison works because equal inputs round to the same value; a pipe met from
        // both its ends is sized alike twice.
        if (pulgadas != t.D) cambio = true;
        t.D = pulgadas;
    }
    return cambio;
}

bool Tred::EntradasCumplen() const {
    for (int k = 1; k <= NumeroSubModulos(); ++k) {
        const Tnodo& n = nodos_[N_ + k];
        // The head left above the inlet's elevation must reach the required one; equality is
        // enough.
        if (submodulos_[k - 1]->Cabeza() > n.LGH - n.z) return false;
    }
    return true;
}

std::string Tred::Disenar(double nu, double H) {
    // Flows come first because they rebuild the inlets. The inlets are then rebuilt with their
    // pressure, and only after that can the pipe lists be filled.
    CalcularCaudales();
    PrepararSubModulosConPresion();
    ListarTubosNodo();
    FijarCabezasObjetivo(H);
    bool cambio = true;
    for (int barrido = 0; cambio; ++barrido) {
        if (barrido >= kMaxBarridos)
            throw TRedException("El dimensionado preliminar de la red no se estabiliza.");
        cambio = false;
        // The call stands before cambio so that it runs for each node; the other way round, the
        // first change would skip the rest of the sweep.
        for (int r = 2; r <= N_; ++r) cambio = DisenarTubosNodo(r, nu) || cambio;
    }
    CalcularCabezas();
    for (int pasada = 0; pasada < 2; ++pasada) {
        // Tries a smaller diameter on one pipe at a time and recomputes the whole network. The old
        // diameter returns if any inlet falls short, and the second pass retries with the other
        // pipes already reduced.
        for (Ttubo& t : tubos_) {
            const double anterior = t.D;
            t.D = HidraUtils::DiametroInferior(t.D);
            Comprobar();
            if (!EntradasCumplen()) t.D = anterior;
        }
    }
    // After a restored diameter the heads still belong to the rejected one, so they are computed
    // once more.
    Comprobar();
    return kDisenoFinalizado;
}

std::string Tred::Comprobar() {
    CalcularCaudales();
    PrepararSubModulosConPresion();
    ListarTubosNodo();
    // The station's own head is passed back in, so it stays the same. The target heads are
    // replaced by CalcularCabezas; what remains of this step is the neighbour lists and lengths it
    // needs.
    FijarCabezasObjetivo(NodoEn(1).LGH - NodoEn(1).z);
    CalcularCabezas();
    return kDisenoFinalizado;
}

double Tred::SubModuloCritico(TNotificador& notificador) {
    Verificar(N_ >= 1, "La red no tiene estación de bombeo");
    if (NumeroSubModulos() == 0) throw TRedException("No hay submódulos en la red.");
    double mejor = -100000;
    int critico = -1;
    double perdidaCritico = 0;
    for (int i = N_ + 1; i <= N_ + NumeroSubModulos(); ++i) {
        const double perdida = PerdidaCaminoAFuente(i);
        if (perdida < 0)
            throw TRedException("El submódulo " + std::to_string(i - N_) +
                                " no está unido a la estación de bombeo.");
        // A required head of 15, losses of 4, an inlet at 8 and the station at 10 give 15 + 4 + 8
        // - 10 = 17.
        const double necesaria =
            submodulos_[i - N_ - 1]->Cabeza() + perdida + nodos_[i].z - nodos_[1].z;
        // On a tie the first sub-module stays critical.
        if (necesaria > mejor) {
            mejor = necesaria;
            critico = i;
            perdidaCritico = perdida;
        }
    }
    // The difference shown is negative when the present head is below the needed one.
    const double cabezaActual = nodos_[1].LGH - nodos_[1].z;
    notificador.Mostrar("Submódulo Crítico = " + std::to_string(critico - N_) + "\n" +
                        "Nodo " + std::to_string(critico) + "\n" +
                        "Pérdidas = " + FormatearReal(HidraUtils::Redondear(2, perdidaCritico)) + " m\n" +
                        "La Cabeza de la bomba se puede disminuir en: " +
                        FormatearReal(HidraUtils::Redondear(2, cabezaActual - mejor)) + " m");
    return mejor;
}

}  // namespace pelmar2b
