/*
 * Designs an open network from its typed grids and formats the diameters, flows, heads and cost.
 * Nodes are loaded first, then the reservoir pipes, then the pipes between nodes, each stage
 * adding its own prefix to a failure. The solver next checks the assumed heads, finds the flows
 * and repeats its head corrections with the list of diameters until its check ends. Reservoirs
 * share the numbering of the nodes, following on from the last one.
 */
#include "vururedu/ventanas/DisRedAbierta.h"

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/CalculoException.h"
#include "vururedu/DisNalvoAbiertas.h"
#include "vururedu/Formato.h"
#include "vururedu/NumericUtils.h"

namespace vururedu {

namespace {

double Celda(const TFilasTuberias& filas, int fila, int columna) {
    return LeerReal(TGrillasRedAbierta::Celda(filas, fila, columna));
}

void LeerNodos(const TGrillasRedAbierta& g, TDisNalvoAbiertas& red) {
    ConPrefijo<TCalculoException>(" Error en los datos de los nodos ", [&] {
        for (int i = 1; i <= g.NumNodos(); ++i) {
            const double caudal = Celda(g.nodos, i, kCaudalLateral);
            const double cota = Celda(g.nodos, i, kAlturaSupuesta);
            // The texts are already numbers here, so this inner prefix marks only failures of the
            // unit conversion.
            const auto [cotaSI, caudalSI] = ConPrefijo<TCalculoException>("Error en las Unidades", [&] {
                return std::pair{MetrosAgua(cota, g.unidadCotaNodo), ConvertirASI(g.unidadCaudalLateral, caudal)};
            });
            red.AddNodo(0, i, cotaSI, caudalSI);
        }
    });
}

// Reservoir row r becomes destination n + r, counted over the whole grid and not per node. With
// two nodes holding 3 and 2 reservoirs, row 4 is the first of node 2, has destination 6 and is
// listed as "Embalse 4".
void LeerTubosEmbalses(const TGrillasRedAbierta& g, TDisNalvoAbiertas& red) {
    ConPrefijo<TCalculoException>(" Error en tuberìas nodo a embalse ", [&] {
        const int n = g.NumNodos();
        for (int r = 1; r <= static_cast<int>(g.embalses.size()); ++r) {
            const int i = LeerEntero(TGrillasRedAbierta::Celda(g.embalses, r, 0));
            const double L = ConvertirASI(g.unidadLongitud, Celda(g.embalses, r, 2));
            const double ks = ConvertirASI(g.unidadRugosidad, Celda(g.embalses, r, 3));
            const double Km = Celda(g.embalses, r, 4);
            const double cabeza = MetrosAgua(Celda(g.embalses, r, 5), g.unidadCotaEmbalse);
            const double Q = ConvertirASI(g.unidadCaudalDemanda, Celda(g.embalses, r, 6));
            // Positive when the reservoir stands above the node. In the example, row 1 gives 150 -
            // 120 = 30 and row 5 gives 38 - 75 = -37.
            const double dH = cabeza - g.CotaNodo(i);
            red.AddTuberia(i, i, n + r, Q, dH, Km, ks, L, 0);
            red.AddEmbalse(r, cabeza);
            red.AddCaudalDemandado(i, n + r, Q);
        }
    });
}

// Each pipe is stored at both of its ends with opposite head differences; TramosListados later
// lists only the entry whose node has the lower number.
void LeerTubosNodos(const TGrillasRedAbierta& g, TDisNalvoAbiertas& red) {
    ConPrefijo<TCalculoException>(" Error en tuberías nodo a nodo ", [&] {
        TArbolNodos arbol(g.NumNodos());
        for (int f = 1; f <= static_cast<int>(g.nodoANodo.size()); ++f) {
            const int i = LeerEntero(TGrillasRedAbierta::Celda(g.nodoANodo, f, 0));
            const int j = LeerEntero(TGrillasRedAbierta::Celda(g.nodoANodo, f, 1));
            const double L = ConvertirASI(g.unidadLongitud, Celda(g.nodoANodo, f, 2));
            const double ks = ConvertirASI(g.unidadRugosidad, Celda(g.nodoANodo, f, 3));
            const double Km = Celda(g.nodoANodo, f, 4);
            // Joined before the heads are looked up, so a wrong node number is refused with its
            // row named.
            arbol.Unir(f, i, j);
            // For the example pipe from 1 to 2 this is 75 - 120 = -45, and node 2 receives +45.
            // The flow is entered as 0 because only the reservoir pipes have a typed demand.
            const double dH = g.CotaNodo(j) - g.CotaNodo(i);
            red.AddTuberia(i, i, j, 0, dH, Km, ks, L, 0);
            red.AddTuberia(j, j, i, 0, -dH, Km, ks, L, 0);
        }
        // Possible only after the last row, since a node may be joined by any of them.
        arbol.ComprobarUnidos();
    });
}

}  // namespace

// The order matters: each step works on what the previous one left in red, and any failure leaves
// through the outer prefix without a partial result.
TResultadosRedAbierta CalcularDisRedAbierta(const TPeticionDisRedAbierta& p,
                                            const std::function<TListaDiametros()>& lista) {
    return ConPrefijo<TCalculoException>("Error al Resolver ", [&] {
        const TGrillasRedAbierta& g = p.grillas;
        const int n = g.NumNodos();
        const auto [rho, mu] = ConPrefijo<TCalculoException>("Error al leer datos del fluido", [&] {
            return std::pair{ConvertirASI(g.densidad.unidad, LeerReal(g.densidad.texto)),
                             ConvertirASI(g.viscosidad.unidad, LeerReal(g.viscosidad.texto))};
        });
        TDisNalvoAbiertas red(n, rho, mu, LeerReal(p.coeficienteCosto), LeerReal(p.exponenteCosto));
        LeerNodos(g, red);
        LeerTubosEmbalses(g, red);
        LeerTubosNodos(g, red);
        red.ComprobarCotasSupuestas();
        red.CalcularQ(1, 0);
        // Asked for this late, so errors in the network data are reported before those of the
        // diameter list.
        const EstructuraVector diametros = DiametrosParaDiseno(lista());
        // Sized n + 1 because nodes are numbered from 1. The same object goes to the first
        // correction and then to the check, which compares against it.
        TCotasAnteriores anteriores(n + 1);
        red.CorregirCabezasNodos(anteriores, diametros);
        TResultadosRedAbierta r;
        r.pasos = red.ComprobarCabezas(anteriores, diametros, kToleranciaCabezas);
        ConPrefijo<TCalculoException>(" Error al mostrar Resultados ", [&] {
            for (int i = 1; i <= n; ++i) r.cotas.push_back(Formatear4(red.GetCota(i)));
            // GetD and GetQ take the node and the position of the pipe within that node, not a row
            // of the typed grids.
            for (const TTramoListado& t : TramosListados(red))
                r.tramos.push_back({t.desde, t.hasta, Formatear4(red.GetD(t.nodo, t.tuberia) * 1000),
                                    Formatear4(red.GetQ(t.nodo, t.tuberia) * 1000)});
        });
        r.costo = "US$ " + TFormato::GetInstance().FormatearMiles(red.CalcularCosto());
        return r;
    });
}

// Node rows hold reservoir count, lateral flow and head. Reservoir rows leave out their first two
// columns, which follow from the counts: 3 + 2 = 5 rows. The demands balance, as the 1015 l/s of
// the first reservoir equal 310 + 120 + 330 + 255.
const TEjemploRedAbierta& EjemploDisRedAbierta() {
    static const TEjemploRedAbierta ejemplo{{{{"", "", "cmbCotaNodo", "Metros de agua"},
                                              {"", "", "cmbCotaEmbalse", "Metros de agua"},
                                              {"", "", "cmbQlat", "Litros por segundo"},
                                              {"", "", "cmbQemb", "Litros por segundo"},
                                              {"", "", "cmbRugosidad", "Metros"},
                                              {"", "", "cmbLongitud", "Metros"}},
                                             "Agua a 15ºC"},
                                            {{"3", "0", "120"}, {"2", "0", "75"}},
                                            {{"1300", "0.0003", "3.7", "150", "1015"},
                                             {"760", "0.0003", "2.5", "90", "310"},
                                             {"540", "0.0003", "2.2", "70", "120"},
                                             {"1150", "0.0003", "4.2", "55", "330"},
                                             {"1350", "0.0005", "5.0", "38", "255"}},
                                            {{"1", "2", "2360", "0.0005", "4.5"}}};
    return ejemplo;
}

}  // namespace vururedu
