/*
 * Cuts each complete grid cell with one level and returns the pieces of contour line found, in
 * cell order and not joined into longer curves. Corners are classed as above or below, edges whose
 * ends differ get an interpolated cut, and the cuts are then paired into one or two segments.
 */
#include "interfaz/utilidades/CurvasNivel.h"

#include <array>

namespace {

struct TCorte {
    double x, z;
};

}  // namespace

std::vector<TSegmentoNivel> CalcularCurvaNivel(const TRejilla& Rejilla, const std::vector<TNodoRejilla>& Nodos,
                                               double Nivel) {
    std::vector<TSegmentoNivel> segmentos;
    // Corners counterclockwise from (i, j); edge k joins corner k and corner k + 1.
    constexpr std::array<std::array<int, 2>, 4> kEsquinas{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (int j = 0; j + 1 < Rejilla.NumFilas(); ++j) {
        for (int i = 0; i + 1 < Rejilla.NumColumnas(); ++i) {
            std::array<const TNodoRejilla*, 4> esquina{};
            bool completa = true;
            for (size_t k = 0; k < 4; ++k) {
                const int indice = Rejilla.Indice(i + kEsquinas[k][0], j + kEsquinas[k][1]);
                // A negative index marks a position without a node; the cell is then skipped, so
                // the contour stops at holes in the grid.
                completa = completa && indice >= 0;
                if (indice >= 0) esquina[k] = &Nodos[static_cast<size_t>(indice)];
            }
            if (!completa) continue;
            std::array<bool, 4> arriba{};
            for (size_t k = 0; k < 4; ++k) arriba[k] = esquina[k]->y >= Nivel;
            std::array<TCorte, 4> corte{};
            std::array<bool, 4> cortado{};
            int cortes = 0;
            for (size_t k = 0; k < 4; ++k) {
                const TNodoRejilla& a = *esquina[k];
                const TNodoRejilla& b = *esquina[(k + 1) % 4];
                cortado[k] = arriba[k] != arriba[(k + 1) % 4];
                if (!cortado[k]) continue;
                // The ends lie on different sides of the level, so their values differ and the
                // divisor is not zero. For level 10 between 8 and 12, t is 0.5 and the cut falls
                // halfway.
                const double t = (Nivel - a.y) / (b.y - a.y);
                corte[k] = {a.x + t * (b.x - a.x), a.z + t * (b.z - a.z)};
                ++cortes;
            }
            const auto unir = [&](size_t a, size_t b) {
                segmentos.push_back({corte[a].x, corte[a].z, corte[b].x, corte[b].z});
            };
            // Going round the four corners, the side changes an even number of times, so only 0, 2
            // or 4 cuts can occur. The value 4 below means that no edge has been chosen yet.
            if (cortes == 2) {
                size_t primero = 4, segundo = 4;
                for (size_t k = 0; k < 4; ++k) {
                    if (!cortado[k]) continue;
                    (primero == 4 ? primero : segundo) = k;
                }
                unir(primero, segundo);
            } else if (cortes == 4) {
                const double centro = (esquina[0]->y + esquina[1]->y + esquina[2]->y + esquina[3]->y) / 4;
                // Corners 10, 0, 10, 0 at level 4 have a mean of 5, on the same side as corner 0.
                // Joining edges 0-1 and 2-3 then cuts off corners 1 and 3 and leaves 0 and 2
                // connected through the middle; otherwise 0 and 2 are cut off.
                if ((centro >= Nivel) == arriba[0]) {
                    unir(0, 1);
                    unir(2, 3);
                } else {
                    unir(3, 0);
                    unir(1, 2);
                }
            }
        }
    }
    return segmentos;
}
