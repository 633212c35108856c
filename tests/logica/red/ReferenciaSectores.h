/*
 * Builds the expected text of the sector files from a graph, leaving the graph unchanged. Cajas
 * covers the weighted junctions with balls and turns each box into a sector of an Estado, while
 * Comunidades starts with one sector per junction; both then alternate Escanear, which picks a
 * pair, and Fusionar, which joins it, and end in Numerar. CalcularDQ must run once a and e are
 * filled and before the first scan, since Fusionar refreshes just the entries of the sector it
 * grows.
 */
#pragma once
// Dense transcription of the covering, merging and community scans, step by step, with full
// matrices, linear scans and row removal: the slow reference the engine's files must match
// byte for byte.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "logica/red/GrafoSectores.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Item.h"

namespace referencia {

// Position k means the same sector in each container, so a removal must touch them together. a
// holds a sector's share of link ends, eDiag the share inside it, e one direction of the share
// between two sectors, and dq the change in Q if the two were joined.
struct Estado {
    std::vector<double> a, eDiag;
    std::vector<std::vector<double>> e, dq;  // lower triangle used: [i][j], i > j
    std::vector<std::vector<int>> miembros;
};

inline std::string Texto(const std::vector<std::string>& lineas) {
    std::string t;
    for (const auto& l : lineas) t += l + "\r\n";
    return t;
}

inline std::vector<std::vector<int>> Adyacencia(const TGrafoSectores& g) {
    std::vector<std::vector<int>> ady(g.N());
    for (const auto& e : g.enlaces) {
        ady[e.inicio].push_back(e.fin);
        ady[e.fin].push_back(e.inicio);
    }
    return ady;
}

inline std::vector<double> Pesos(const TGrafoSectores& g, TCriterioPeso criterio) {
    std::vector<double> w(g.N(), 0.0);
    for (int k = 0; k < g.M(); ++k) {
        const auto& e = g.enlaces[k];
        if (criterio == TCriterioPeso::Topologia) {
            w[e.inicio] = 1;
            w[e.fin] = 1;
        } else {
            const double q = g.caudales[k];
            // The flow is credited to the junction it enters: -1.5 on a link adds 1.5 to its
            // inicio, and zero adds nothing.
            if (q < 0) w[e.inicio] += std::fabs(q);
            if (q > 0) w[e.fin] += q;
        }
    }
    return w;
}

// Ball of radius r over uncovered junctions; labels reset afterwards; with caja > 0 the members
// get the box number.
inline std::pair<double, int> Bola(const std::vector<std::vector<int>>& ady, const std::vector<double>& w,
                                   std::vector<int>& sector, std::vector<int>& etiqueta, int c, int r, int caja) {
    // Labels hold the distance in links plus one, so 0 can mean not reached; they must be all zero
    // on entry.
    etiqueta[c] = 1;
    std::vector<int> frontera{c}, todos{c};
    double peso = w[c];
    for (int k = 1; k <= r; ++k) {
        std::vector<int> siguiente;
        for (int f : frontera)
            for (int a : ady[f])
                if (sector[a] == 0 && etiqueta[a] == 0) {
                    etiqueta[a] = k + 1;
                    siguiente.push_back(a);
                    todos.push_back(a);
                    peso += w[a];
                }
        frontera = siguiente;
    }
    if (caja > 0)
        for (int u : todos) sector[u] = caja;
    for (int u : todos) etiqueta[u] = 0;
    return {peso, static_cast<int>(todos.size())};
}

inline int Cubrir(const std::vector<std::vector<int>>& ady, const std::vector<double>& w, int r, std::vector<int>& sector) {
    const int n = static_cast<int>(ady.size());
    sector.assign(n, 0);
    std::vector<int> etiqueta(n, 0);
    int restantes = n, cajas = 0;
    while (restantes > 0) {
        // Minus infinity lets a junction of weight 0 become a centre, so isolated junctions get a
        // box too.
        double mejor = -std::numeric_limits<double>::infinity();
        int centro = -1;
        for (int c = 0; c < n; ++c)
            if (sector[c] == 0) {
                const double peso = Bola(ady, w, sector, etiqueta, c, r, 0).first;
                // Strict comparison keeps the first of equally heavy balls in list order, which
                // fixes the box numbers.
                if (peso > mejor) {
                    mejor = peso;
                    centro = c;
                }
            }
        ++cajas;
        // The winning ball is grown again, now with its number; it covers at least its centre, so
        // the loop ends.
        restantes -= Bola(ady, w, sector, etiqueta, centro, r, cajas).second;
    }
    return cajas;
}

inline double E(const Estado& s, int i, int j) { return i > j ? s.e[i][j] : s.e[j][i]; }

// Joins B into A and needs B > A: the shared term is read from the lower triangle, and removing
// the higher position leaves A where it was.
inline void Fusionar(Estado& s, int B, int A) {
    const int c = static_cast<int>(s.a.size());
    s.a[A] = s.a[A] + s.a[B];
    // Links between the two become internal and count from both ends, hence twice e.
    s.eDiag[A] = s.eDiag[A] + s.eDiag[B] + 2 * s.e[B][A];
    for (int k = 0; k < c; ++k) {
        if (k == A || k == B) continue;
        const double compartido = E(s, A, k) + E(s, B, k);
        const int i = std::max(A, k), j = std::min(A, k);
        s.e[i][j] = compartido;
        s.dq[i][j] = 2 * (compartido - s.a[A] * s.a[k]);
    }
    s.miembros[A].insert(s.miembros[A].end(), s.miembros[B].begin(), s.miembros[B].end());
    for (auto* m : {&s.e, &s.dq}) {
        m->erase(m->begin() + B);
        for (auto& fila : *m) fila.erase(fila.begin() + B);
    }
    s.a.erase(s.a.begin() + B);
    s.eDiag.erase(s.eDiag.begin() + B);
    s.miembros.erase(s.miembros.begin() + B);
}

// The linked pair with the largest dQ strictly above the threshold: {i, j} or {-1, -1}.
inline std::pair<int, int> Escanear(const Estado& s, double umbral) {
    std::pair<int, int> par{-1, -1};
    // Starting at the threshold makes the test strict, and of equal gains the first pair in row
    // order stays.
    double mejor = umbral;
    for (int i = 0; i < static_cast<int>(s.a.size()); ++i)
        for (int j = 0; j < i; ++j)
            if (s.e[i][j] > 0 && s.dq[i][j] > mejor) {
                mejor = s.dq[i][j];
                par = {i, j};
            }
    return par;
}

inline Estado Vacio(int S) {
    Estado s;
    s.a.assign(S, 0);
    s.eDiag.assign(S, 0);
    s.e.assign(S, std::vector<double>(S, 0));
    s.dq.assign(S, std::vector<double>(S, 0));
    s.miembros.resize(S);
    return s;
}

// For junctions 1 and 2 of network A, with a = 2/14 each and e = 1/14, the gain is 2 * (1/14 -
// 4/196) = 0.102.
inline void CalcularDQ(Estado& s) {
    for (std::size_t i = 0; i < s.a.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) s.dq[i][j] = 2 * (s.e[i][j] - s.a[i] * s.a[j]);
}

// Members come out in the order the merges appended them, not in list order, and numbers start at
// 1.
inline double Numerar(const TGrafoSectores& g, const Estado& s, std::vector<std::string>& lineas) {
    double q = 0;
    for (std::size_t k = 0; k < s.a.size(); ++k) {
        for (int u : s.miembros[k]) lineas.push_back(g.uniones[u]->GetID() + " " + std::to_string(k + 1));
        q += s.eDiag[k] - s.a[k] * s.a[k];
    }
    return q;
}

// The two files of the box-covering sectorisation.
inline std::pair<std::string, std::string> Cajas(const TGrafoSectores& g, TCriterioPeso criterio, int lb, int maximo) {
    const auto ady = Adyacencia(g);
    const auto w = Pesos(g, criterio);
    const int n = g.N();
    if (lb < 1) lb = static_cast<int>(std::nearbyint(std::sqrt(n)));
    if (lb % 2 == 0) ++lb;
    std::vector<int> sector;
    const int S = Cubrir(ady, w, (lb - 1) / 2, sector);
    Estado s = Vacio(S);
    const double c = 1.0 / (2.0 * g.M());
    std::vector<std::string> pre{"ID Sector"};
    for (int u = 0; u < n; ++u) {
        const int su = sector[u] - 1;
        // Without links this is 0 / 0, so a and Q turn into NaN.
        s.a[su] += static_cast<int>(ady[u].size()) / (2.0 * g.M());
        s.miembros[su].push_back(u);
        for (int v : ady[u]) {
            const int t = sector[v] - 1;
            // An internal link is met from both ends and adds 2c; one between sectors is counted
            // just from the higher number.
            if (t == su) s.eDiag[su] += c;
            if (t < su) s.e[su][t] += c;
        }
        pre.push_back(g.uniones[u]->GetID() + " " + std::to_string(sector[u]));
    }
    double qPre = 0;
    for (int i = 0; i < S; ++i) qPre += s.eDiag[i] - s.a[i] * s.a[i];
    pre.push_back("Q = " + FormatearReal(qPre));
    pre.push_back("Número de Sectores: " + std::to_string(S));
    CalcularDQ(s);
    while (static_cast<int>(s.a.size()) > maximo) {
        const auto [i, j] = Escanear(s, -std::numeric_limits<double>::infinity());
        // No linked pair is left, so more than maximo sectors can remain.
        if (i < 0) break;
        Fusionar(s, i, j);
    }
    std::vector<std::string> fin{"ID Sector"};
    const double q = Numerar(g, s, fin);
    fin.push_back("Q = " + FormatearReal(q));
    fin.push_back("Número de Sectores: " + std::to_string(s.a.size()));
    return {Texto(pre), Texto(fin)};
}

// The file of the community detection.
inline std::string Comunidades(const TGrafoSectores& g, int minimo, int maximo) {
    const int n = g.N();
    Estado s = Vacio(n);
    const double c = 1.0 / (2.0 * g.M());
    for (const auto& enlace : g.enlaces) {
        const int i = std::max(enlace.inicio, enlace.fin), j = std::min(enlace.inicio, enlace.fin);
        // Assigned rather than added: parallel links leave e at c while a grows with each, and a
        // self link counts in a alone.
        if (i != j) s.e[i][j] = c;
        s.a[i] += c;
        s.a[j] += c;
    }
    for (int u = 0; u < n; ++u) s.miembros[u] = {u};
    CalcularDQ(s);
    double mejor = 1;
    int sugerido = 0;
    while ((mejor > 0 || static_cast<int>(s.a.size()) > maximo) && static_cast<int>(s.a.size()) > minimo) {
        // Positive gains are taken first; once a scan finds none, the threshold drops and merging
        // goes on at a loss while there are more than maximo sectors.
        const double umbral = mejor > 0 ? 0 : -std::numeric_limits<double>::infinity();
        mejor = umbral;
        const auto [i, j] = Escanear(s, umbral);
        if (i >= 0) {
            mejor = s.dq[i][j];
            Fusionar(s, i, j);
        } else if (umbral == 0) {
            // The count at which gains ran out; it stays 0 if minimo stopped the loop earlier.
            sugerido = static_cast<int>(s.a.size());
        } else {
            break;
        }
    }
    std::vector<std::string> lineas{"ID Sector"};
    const double q = Numerar(g, s, lineas);
    lineas.push_back("Q = " + FormatearReal(q));
    lineas.push_back("Número de sectores: " + std::to_string(s.a.size()));
    lineas.push_back(sugerido != 0 ? "Número de sectores sugerido: " + std::to_string(sugerido)
                                   : "El número de sectores sugerido es menor al mínimo especificado.");
    return Texto(lineas);
}

}  // namespace referencia
