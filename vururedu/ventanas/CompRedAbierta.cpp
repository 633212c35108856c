/*
 * Solves an open network from text grids: nodes, reservoir pipes and node-to-node pipes are loaded
 * into one TCompNalvoAbiertas, the node heads are corrected, and heads and flows come back as
 * text. Loading order matters because a pipe needs the heads of its ends: LeerDatos sets a node
 * before its reservoir pipes and leaves the node-to-node pipes for last. Grid rows, nodes and
 * reservoirs count from 1. Stages put their own text before an error, so a message runs from the
 * general to the particular.
 */
#include "vururedu/ventanas/CompRedAbierta.h"

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/CalculoException.h"
#include "vururedu/CompNalvoAbiertas.h"
#include "vururedu/NumericUtils.h"

namespace vururedu {

namespace {

struct TTuboLeido {
    double D, L, ks;
};

// Diameter, length and roughness of a pipe row from the column `desde` on (InterTubos).
TTuboLeido InterTubos(const TGrillasRedAbierta& g, const TFilasTuberias& filas, int fila, int desde) {
    // The empty unit leaves the number as typed, and units are applied only after the range
    // checks. With desde = 2 the cells read are 2, 3 and 4.
    auto leer = [&](int columna, const char* nombre) {
        return LeerCampoNombrado("Error al leer el dato: ", nombre, {TGrillasRedAbierta::Celda(filas, fila, columna), ""},
                                 "")
            .valor;
    };
    const double D = leer(desde, "Diámetro"), L = leer(desde + 1, "Longitud"), ks = leer(desde + 2, "Rugosidad");
    const std::string enFila = "Fila " + std::to_string(fila);
    // Roughness too must be above 0, so a perfectly smooth pipe is refused here.
    ComprobarRangos({{D > 0, enFila + " el diámetro debe ser mayor a 0"},
                     {L > 0, enFila + " la longitud debe ser mayor a 0"},
                     {ks > 0, enFila + " la rugosidad debe ser mayor a 0"}});
    return {ConvertirASI(g.unidadDiametro, D), ConvertirASI(g.unidadLongitud, L), ConvertirASI(g.unidadRugosidad, ks)};
}

void LeerNodo(const TGrillasRedAbierta& g, TCompNalvoAbiertas& red, int i) {
    ConPrefijo<TCalculoException>("Error en los datos de los nodos ", [&] {
        const TDato caudal{LeerCampoNombrado("Falta el dato: ", "Caudal lateral",
                                             {TGrillasRedAbierta::Celda(g.nodos, i, kCaudalLateral), ""}, "")
                               .valor,
                           g.unidadCaudalLateral};
        const double cota = LeerCampoNombrado("Falta el dato: ", "Altura del nodo",
                                              {TGrillasRedAbierta::Celda(g.nodos, i, kAlturaSupuesta), ""}, "")
                                .valor;
        const std::string enNodo = "Error en el nodo " + std::to_string(i) + "\n";
        ComprobarRangos({{caudal.valor >= 0, enNodo + "El caudal lateral debe ser mayor o igual a 0\n"},
                         {cota >= 0, enNodo + "La altura del nodo debe ser mayor o igual a 0\n"}});
        // The typed height is only a starting value, which the head corrections later move. It is
        // stored in metres of water and the lateral flow in SI.
        red.SetNodo(i, TUnionRedAbierta(0, MetrosAgua(cota, g.unidadCotaNodo), caudal.SI()));
    });
}

void LeerTuboEmbalse(const TGrillasRedAbierta& g, TCompNalvoAbiertas& red, int i, int b) {
    // Names the cell being read for the error text. It stays empty around InterTubos, whose errors
    // name their own cell or row, and is set while Km is read and checked.
    std::string campo;
    try {
        const TTuboLeido t = InterTubos(g, g.embalses, b, 2);
        campo = "Coef_menores";
        const double Km = LeerReal(TGrillasRedAbierta::Celda(g.embalses, b, 5));
        ComprobarRangos({{Km >= 0, "El coeficiente de pérdidas menores debe ser mayor o igual a 0"}});
        campo.clear();
        const double cabeza = MetrosAgua(LeerReal(TGrillasRedAbierta::Celda(g.embalses, b, 6)), g.unidadCotaEmbalse);
        const int n = red.GetNumNodos();
        red.AddEmbalse(b, cabeza);
        // Needs the head of node i, which LeerNodo has already set. A reservoir above the node
        // gives a positive value, 43 - 35 = 8 m, and one below it a negative value.
        const double dZ = ConPrefijo<TCalculoException>("[CalculoDZ ", [&] { return cabeza - red.GetCota(i); });
        // Reservoirs are numbered after the nodes as pipe ends: with 2 nodes, reservoir 3 is end
        // 5.
        red.Nodo(i).AgregarTuberia(i, n + b, dZ, Km, t.ks, t.L, t.D);
    } catch (const std::exception& e) {
        throw TCalculoException("Error en los datos de tubos nodo a embalse " + campo + "\nEmbalse " +
                                std::to_string(b) + "\n" + e.what());
    }
}

void LeerTubosNodos(const TGrillasRedAbierta& g, TCompNalvoAbiertas& red) {
    ConPrefijo<TCalculoException>("Error al leer los datos de los tubos de nodo a nodo ", [&] {
        TArbolNodos arbol(red.GetNumNodos());
        for (int j = 1; j <= static_cast<int>(g.nodoANodo.size()); ++j) {
            const TTuboLeido t = InterTubos(g, g.nodoANodo, j, 2);
            const double Km = LeerReal(TGrillasRedAbierta::Celda(g.nodoANodo, j, 5));
            const int s = LeerEntero(TGrillasRedAbierta::Celda(g.nodoANodo, j, 0));
            const int f = LeerEntero(TGrillasRedAbierta::Celda(g.nodoANodo, j, 1));
            arbol.Unir(j, s, f);
            const double dH = red.GetCota(f) - red.GetCota(s);
            // The pipe is entered at both of its ends, so that each of the two nodes has it in its
            // own list.
            red.Nodo(s).AgregarTuberia(s, f, dH, Km, t.ks, t.L, t.D);
            red.Nodo(f).AgregarTuberia(f, s, dH, Km, t.ks, t.L, t.D);
        }
        // Has to wait for the last row: until then even a fully connected network still has loose
        // parts.
        arbol.ComprobarUnidos();
    });
}

TCompNalvoAbiertas LeerDatos(const TGrillasRedAbierta& g) {
    const int n = g.NumNodos();
    TCompNalvoAbiertas red(n);
    // Running number of the reservoir row, not restarted at each node, so the rows must follow the
    // order of the nodes. If node 1 has 3 reservoirs and node 2 has 2, rows 1 to 3 belong to the
    // first and rows 4 and 5 to the second.
    int b = 1;
    for (int i = 1; i <= n; ++i) {
        const int embalses = ConPrefijo<TCalculoException>("Error en los datos de los nodos ", [&] {
            return LeerEntero(TGrillasRedAbierta::Celda(g.nodos, i, kNoEmbalses));
        });
        LeerNodo(g, red, i);
        // Zero reservoirs is valid and uses no row. A negative count would also run the loop below
        // zero times, so it is refused here instead of passing unnoticed.
        if (embalses < 0)
            throw TCalculoException("\nError en el nodo " + std::to_string(i) +
                                    ": El número de embalses debe ser mayor o igual a 0");
        for (int k = 1; k <= embalses; ++k) LeerTuboEmbalse(g, red, i, b++);
    }
    LeerTubosNodos(g, red);
    return red;
}

std::pair<double, double> LeerFluido(const TGrillasRedAbierta& g) {
    return ConPrefijo<TCalculoException>("Error al leer los datos del fluido: ", [&] {
        const TDato rho = LeerCampoNombrado("", "Densidad", g.densidad, "");
        const TDato mu = LeerCampoNombrado("", "Viscosidad", g.viscosidad, "");
        ComprobarRangos({{rho.SI() > 0, "La densidad debe ser mayor a 0"}, {mu.SI() > 0, "La viscosidad debe ser mayor a 0"}});
        return std::pair{rho.SI(), mu.SI()};
    });
}

}  // namespace

TResultadosRedAbierta CalcularCompRedAbierta(const TGrillasRedAbierta& g) {
    return ConPrefijo<TCalculoException>("Error al resolver la red ", [&] {
        if (LeerReal(TGrillasRedAbierta::Celda(g.nodos, 1, kAlturaSupuesta)) >
            LeerReal(TGrillasRedAbierta::Celda(g.embalses, 1, 6)))
            throw TCalculoException("El embalse alimentador debe estar encima del nodo con el que conecta");
        TCompNalvoAbiertas red = LeerDatos(g);
        const auto [rho, mu] = LeerFluido(g);
        TCotasAnteriores anteriores(g.NumNodos() + 1);
        // This correction comes before the check, and both work on the same anteriores. They act
        // on red itself, so the heads and flows read below are those of the corrected network.
        red.CorregirCabezasNodos(anteriores, rho, mu);
        TResultadosRedAbierta r;
        r.pasos = red.ComprobarCabezas(anteriores, rho, mu, kToleranciaCabezas);
        ConPrefijo<TCalculoException>("Error al mostrar los resultados ", [&] {
            for (int i = 1; i <= red.GetNumNodos(); ++i) r.cotas.push_back(Formatear4(red.GetCota(i)));
            // desde and hasta are what the row shows, while nodo and tuberia locate the pipe
            // inside red. Its flow goes from m³/s to l/s: 0.12 becomes 120.
            for (const TTramoListado& t : TramosListados(red))
                r.tramos.push_back({t.desde, t.hasta, Formatear4(red.GetQ(red.Nodo(t.nodo).Tuberia(t.tuberia)) * 1000)});
        });
        return r;
    });
}

const TEjemploRedAbierta& EjemploCompRedAbierta() {
    static const TEjemploRedAbierta ejemplo{{{{"", "", "cmbCotaNodo", "Metros de agua"},
                                              {"", "", "cmbQlat", "Litros por segundo"},
                                              {"", "", "cmbDiametro", "Milímetros"},
                                              {"", "", "cmbLongitud", "Metros"},
                                              {"", "", "cmbKs", "Milímetros"},
                                              {"", "", "cmbCotaEmbalse", "Metros de agua"}},
                                             "Agua a 20ºC"},
                                            {{"3", "120", "35"}, {"2", "100", "20"}},
                                            {{"450", "800", "0.03", "0", "43"},
                                             {"150", "600", "0.03", "0", "34"},
                                             {"150", "700", "0.03", "0", "30"},
                                             {"150", "300", "0.03", "0", "12"},
                                             {"150", "200", "0.03", "0", "0"}},
                                            {{"1", "2", "300", "550", "0.03", "0"}}};
    return ejemplo;
}

}  // namespace vururedu
