/*
 * Builds families of fuzzy sets from fixed tables of trapezoids and handles both ends of a fuzzy
 * inference. An input controller turns a value into the sets it belongs to; an output controller
 * keeps the level each set fired at and turns those levels into one number. The output controllers
 * are process-wide and hold their levels between evaluations, so the order is reset, fire,
 * defuzzify. Rows must run from left to right, because defuzzifying walks neighbouring pairs.
 */
#include "logica/diseno/ControlConjuntos.h"

#include "logica/utilidades/ListaAgregacionAdaptador.h"

namespace {

// A row holds the ID, left foot, left shoulder, right shoulder, right foot, rising slope and
// falling slope. VELALTAP rises from 5 to 7.5, so its slope is 1 / 2.5 = 0.4; a vertical edge
// takes 0.
constexpr TTrapecio kConjuntosVelocidad[] = {
    {"VELALTAN", -10, -10, -7.5, -5, 0, -0.4},  {"VELMEDIAN", -7.5, -5, -2.5, -2, 0.4, -2},
    {"VELBAJAN", -2.5, -2, 0, 0, 2, 0},         {"VELBAJAP", 0, 0, 2, 2.5, 0, -2},
    {"VELMEDIAP", 2, 2.5, 5, 7.5, 2, -0.4},     {"VELALTAP", 5, 7.5, 10, 10, 0.4, 0},
};

constexpr TTrapecio kConjuntosPresion[] = {
    {"PRECONSIDERABLEN", -100, -100, -0.25, -0.15, 0, -10},
    {"PREPOCOIMPORTANTE", -0.25, -0.15, 0.15, 0.25, 10, -10},
    {"PRECONSIDERABLEP", 0.15, 0.25, 100, 100, 10, 0},
};

// The flow-difference and pressure-difference families share their numbers; the IDs get the
// family's prefix.
constexpr TTrapecio kConjuntosDiferencias[] = {
    {"GRANN", -100, -100, -0.7, -0.4, 0, -3.3333},   {"IMPORTANTEN", -0.7, -0.4, -0.25, -0.15, 3.3333, -10},
    {"REGULARN", -0.25, -0.15, -0.02, -0.01, 10, -100}, {"BAJA", -0.02, -0.01, 0.01, 0.02, 100, -100},
    {"REGULARP", 0.01, 0.02, 0.15, 0.25, 100, -10},  {"IMPORTANTEP", 0.15, 0.25, 0.4, 0.7, 10, -3.3333},
    {"GRANP", 0.4, 0.7, 100, 100, 3.3333, 0},
};

// The four output families share their numbers; only the ID prefix differs.
constexpr TTrapecio kSalidas[] = {
    {"FUERTEN", -0.95, -0.95, -0.6, -0.4, 0, -5},    {"MODERADAN", -0.6, -0.4, -0.2, -0.08, 5, -8.3333},
    {"BAJAN", -0.2, -0.08, -0.01, 0, 8.3333, -1000}, {"NULA", -0.01, 0, 0, 0.01, 1000, -1000},
    {"BAJAP", 0, 0.01, 0.08, 0.2, 1000, -8.3333},    {"MODERADAP", 0.08, 0.2, 0.4, 0.6, 8.3333, -5},
    {"FUERTEP", 0.4, 0.6, 0.8, 0.95, 5, -6.6667},    {"MUYFUERTEP", 0.8, 0.95, 1, 1, 6.6667, 0},
};

// Total area and moment of the pieces of the union of the clipped sets.
struct TCentroide {
    double area = 0;
    double momento = 0;
    // w is the area of a piece and g the abscissa of its own centroid. A piece without width or
    // height adds nothing, so callers need not test for one.
    void Agregar(double w, double g) {
        area += w;
        momento += w * g;
    }
};

}  // namespace

TControlConjuntosEntrada::TControlConjuntosEntrada(std::span<const TTrapecio> Conjuntos, const std::string& Prefijo) {
    for (const auto& datos : Conjuntos) conjuntos_.push_back(std::make_unique<TGenericConjEnt>(datos, Prefijo));
}

std::vector<TGenericConjEnt*> TControlConjuntosEntrada::Fuzzificar(double x) {
    std::vector<TGenericConjEnt*> activos;
    for (auto& conjunto : conjuntos_)
        if (conjunto->GradoPertenencia(x) > 0) activos.push_back(conjunto.get());
    return activos;
}

TControlConjuntosSalida::TControlConjuntosSalida(std::span<const TTrapecio> Conjuntos, const std::string& Prefijo)
    : lista_(TListaAgregacionFabrica::GetInstance()->CrearLista()) {
    for (const auto& datos : Conjuntos) {
        conjuntos_.push_back(std::make_unique<TGenericConjSal>(datos, Prefijo));
        // The address stays valid while conjuntos_ grows, because the vector holds pointers.
        // lista_ is declared after conjuntos_ and so is destroyed before the sets it points to.
        lista_->Add(conjuntos_.back().get());
    }
}

TGenericConjSal& TControlConjuntosSalida::GetConjunto(const std::string& ID) const {
    return static_cast<TGenericConjSal&>(*lista_->Find(ID));
}

void TControlConjuntosSalida::Reiniciar() {
    for (auto& conjunto : conjuntos_) conjunto->Reiniciar();
}

void TControlConjuntosSalida::Disparar(const std::string& ID, double h) {
    TGenericConjSal& conjunto = GetConjunto(ID);
    // The activation count lets a first firing through even at level 0; later only a higher level
    // clips again, so 0.3, 0.6, 0.4 leave 0.6.
    if (conjunto.DarActivaciones() == 0 || h > conjunto.DarPertenencia()) conjunto.Recortar(h);
}

double TControlConjuntosSalida::Defuzzificar() const {
    TCentroide g;
    // Whenever P has fired, x must be the start of its plateau, and each branch leaves it so for
    // the next pair. The first set has a vertical left edge, so its foot serves.
    double x = conjuntos_.front()->DarPieIzquierdo();
    for (size_t i = 1; i < conjuntos_.size(); ++i) {
        const TGenericConjSal& P = *conjuntos_[i - 1];
        const TGenericConjSal& C = *conjuntos_[i];
        const double L = P.DarPertenencia();
        const double r = P.GetNivelCruce();
        const double Lc = C.DarPertenencia();
        const double aC = C.DarPieIzquierdo();
        const double bC = C.DarHombroIzquierdo();
        const double cP = P.DarHombroDerecho();
        if (L <= 0) {
            if (C.DarActivaciones() > 0) {
                g.Agregar((bC - aC) * Lc / 2, aC + 2 * (bC - aC) / 3);
                x = bC;
            } else {
                x = aC;
            }
            continue;
        }
        if (L >= r || L >= Lc) {
            // P's plateau, then its falling edge down to where C (or r) takes over.
            g.Agregar((cP - x) * L, x + (cP - x) / 2);
            // rho is the height at which P's falling edge is left, never above L. With L = 0.8 and
            // r = 0.5, Lc = 0.3 gives 0.3 and Lc = 0.9 gives 0.5.
            const double rho = L >= r ? (Lc >= r ? r : Lc) : Lc;
            // The falling slope is negative, so x2 lies left of the foot: FUERTEN with rho = 0.3
            // gives -0.4 + 0.3 / -5 = -0.46. P is never the last set, whose falling slope is 0.
            const double x2 = P.DarPieDerecho() + rho / P.DarPendienteBajada();
            g.Agregar((x2 - cP) * (L - rho) / 2, cP + (x2 - cP) / 3);
            g.Agregar((x2 - cP) * rho, cP + (x2 - cP) / 2);
            x = x2;
            if (L >= r && bC > x2) {
                g.Agregar((bC - x2) * (Lc - rho) / 2, x2 + 2 * (bC - x2) / 3);
                g.Agregar((bC - x2) * rho, x2 + (bC - x2) / 2);
                x = bC;
            }
            continue;
        }
        // P stays below C: P's level up to C's rising edge, then C's rising edge.
        const double x2 = aC + L / C.DarPendienteSubida();
        g.Agregar((x2 - x) * L, x + (x2 - x) / 2);
        g.Agregar((bC - x2) * (Lc - L) / 2, x2 + 2 * (bC - x2) / 3);
        g.Agregar((bC - x2) * L, x2 + (bC - x2) / 2);
        x = bC;
    }
    const TGenericConjSal& ultimo = *conjuntos_.back();
    // The last set ends in a vertical edge, so one rectangle from x closes the union.
    if (ultimo.DarPertenencia() > 0)
        g.Agregar((ultimo.DarHombroDerecho() - x) * ultimo.DarPertenencia(), x + (ultimo.DarHombroDerecho() - x) / 2);
    return g.area == 0 ? 0 : g.momento / g.area;
}

TControlVelocidad::TControlVelocidad() : TControlConjuntosEntrada(kConjuntosVelocidad) {}
TControlPresion::TControlPresion() : TControlConjuntosEntrada(kConjuntosPresion) {}
TControlDeltaQ::TControlDeltaQ() : TControlConjuntosEntrada(kConjuntosDiferencias, "DQ_") {}
TControlDeltaP::TControlDeltaP() : TControlConjuntosEntrada(kConjuntosDiferencias, "DP_") {}
TControlDKs::TControlDKs() : TControlConjuntosSalida(kSalidas, "DKS") {}
TControlDKm::TControlDKm() : TControlConjuntosSalida(kSalidas, "DKM") {}
TControlDCFugas::TControlDCFugas() : TControlConjuntosSalida(kSalidas, "DC_") {}
TControlDDiam::TControlDDiam() : TControlConjuntosSalida(kSalidas, "DDIAM_") {}

// The static is built on the first call and lives until the process ends, so the set pointers
// Fuzzificar hands out outlast their callers.
#define NALVO_INSTANCIA(Clase) \
    Clase& Clase::GetInstance() { \
        static Clase instancia; \
        return instancia; \
    }
NALVO_INSTANCIA(TControlVelocidad)
NALVO_INSTANCIA(TControlPresion)
NALVO_INSTANCIA(TControlDeltaQ)
NALVO_INSTANCIA(TControlDeltaP)
NALVO_INSTANCIA(TControlDKs)
NALVO_INSTANCIA(TControlDKm)
NALVO_INSTANCIA(TControlDCFugas)
NALVO_INSTANCIA(TControlDDiam)
#undef NALVO_INSTANCIA
