/*
 * Models a pump as a pipe with a quadratic head curve. CalcularCoeficientes checks the three
 * points and solves for the coefficients by inverting a 3 x 3 matrix, and CalcularCabeza then
 * evaluates the curve at the pipe's flow, so the fit has to come first: until then the
 * coefficients are 0 and so is the head. Changing a point does not refit the curve. Access by name
 * looks in the pump's own table before falling back to the pipe.
 */
#include "logica/red/Bomba.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "logica/control/ControlTiempo.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Union.h"

namespace {

using TMatriz3 = std::array<std::array<double, 3>, 3>;

// Inverse of M by Gauss-Jordan elimination with partial pivoting.
TMatriz3 Invertir(TMatriz3 M) {
    // Starts as the identity and receives every row operation done on M; when M has become the
    // identity, this holds the inverse.
    TMatriz3 inversa{};
    for (int i = 0; i < 3; ++i) inversa[i][i] = 1;
    for (int columna = 0; columna < 3; ++columna) {
        int pivote = columna;
        for (int fila = columna + 1; fila < 3; ++fila)
            if (std::abs(M[fila][columna]) > std::abs(M[pivote][columna])) pivote = fila;
        // The pivot is the largest entry left in the column, so zero here means that no remaining
        // row can be divided by. Flows 1, 1 and 2 give two equal rows and end here at the third
        // column.
        if (M[pivote][columna] == 0) throw NalvoError("La matriz de la curva es singular: no tiene inversa");
        std::swap(M[pivote], M[columna]);
        std::swap(inversa[pivote], inversa[columna]);
        // Kept as a copy because the loop overwrites the pivot with 1 at j == columna; factor
        // below is copied for the same reason.
        const double p = M[columna][columna];
        for (int j = 0; j < 3; ++j) {
            M[columna][j] /= p;
            inversa[columna][j] /= p;
        }
        // Rows above the pivot are cleared as well as those below, so no back substitution is
        // needed.
        for (int fila = 0; fila < 3; ++fila) {
            if (fila == columna) continue;
            const double factor = M[fila][columna];
            for (int j = 0; j < 3; ++j) {
                M[fila][j] -= factor * M[columna][j];
                inversa[fila][j] -= factor * inversa[columna][j];
            }
        }
    }
    return inversa;
}

}  // namespace

// The try covers the base class too, so a standard exception from building the pipe or setting its
// data leaves as a NalvoError with the same text. The handler uses only e, since the members no
// longer exist there.
TBomba::TBomba(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double H1, double H2,
               double H3, double Q1, double Q2, double Q3, double Diametro, double Longitud, double Rugosidad,
               double CoefMenores, TGrafo* Owner) try
    : TTubo(ID, Owner, UnionIni, UnionFin), h1_(H1), h2_(H2), h3_(H3), q1_(Q1), q2_(Q2), q3_(Q3) {
    SetDiametro(Diametro);
    SetValor("LONGITUD", Longitud);
    SetValor("RUGOSIDAD", Rugosidad);
    SetValor("COEF_MENORES", CoefMenores);
} catch (const std::exception& e) {
    throw NalvoError(e.what());
}

TBomba* TBomba::CopiarEnGrafo(const std::string& NuevoID, TGrafo* Grafo) const {
    // The unique_ptr frees the copy if a later step throws; release then hands out the raw
    // pointer. The constructor leaves the coefficients and the head at 0, so they are copied one
    // by one.
    auto copia = std::make_unique<TBomba>(NuevoID, GetUnionIni()->GetID(), GetUnionFin()->GetID(), h1_, h2_, h3_, q1_,
                                          q2_, q3_, GetDiametro(), GetLongitud(), GetRugosidad(), GetCoefMenores(),
                                          Grafo);
    CopiarDatosTuboEn(*copia);
    copia->alpha_ = alpha_;
    copia->beta_ = beta_;
    copia->gamma_ = gamma_;
    copia->cabeza_ = cabeza_;
    return copia.release();
}

// ---- Curve ----------------------------------------------------------------------------

void TBomba::VerificarPuntos() const {
    const std::string falta = "Falta un punto de la curva cabeza - caudal de la bomba " + GetID();
    const std::string faltanDos = "Faltan dos puntos de la curva cabeza - caudal de la bomba " + GetID();
    // A point at (0, 0) counts as missing. The branches below only choose the message by how many
    // are missing: one, two or all three.
    const bool p1 = h1_ != 0 || q1_ != 0;
    const bool p2 = h2_ != 0 || q2_ != 0;
    const bool p3 = h3_ != 0 || q3_ != 0;
    if (!p1) {
        if (p2) throw NalvoError(p3 ? falta : faltanDos);
        throw NalvoError(p3 ? faltanDos : "Faltan los puntos de la curva cabeza - caudal de la bomba " + GetID());
    }
    if (!p2) throw NalvoError(p3 ? falta : faltanDos);
    if (!p3) throw NalvoError(falta);
    // Runs once all three points are present. A single zero is allowed, as in a shut-off point
    // with Q1 = 0, but two zero flows would give two equal matrix rows.
    const auto pareja = [&](double a, double b, const char* nombres) {
        if (a == 0 && b == 0)
            throw NalvoError(std::string(nombres) + " de la bomba " + GetID() + " debe ser diferente de 0");
    };
    pareja(h1_, h2_, "H1 o H2");
    pareja(h1_, h3_, "H1 o H3");
    pareja(h3_, h2_, "H2 o H3");
    pareja(q1_, q2_, "Q1 o Q2");
    pareja(q1_, q3_, "Q1 o Q3");
    pareja(q2_, q3_, "Q2 o Q3");
}

void TBomba::CalcularCoeficientes() {
    ConPrefijo("Imposible calcular los coeficientes de la bomba " + GetID() + "\n", [&] {
        VerificarPuntos();
        // One row (Q^2, Q, 1) a point; the coefficients are the inverse times the heads.
        const std::array<double, 3> Q{q1_, q2_, q3_};
        const std::array<double, 3> H{h1_, h2_, h3_};
        TMatriz3 M{};
        // Flows 0, 1 and 2 with heads 10, 9 and 6 give the rows (0, 0, 1), (1, 1, 1) and (4, 2,
        // 1), and so ALPHA = -1, BETA = 0 and GAMMA = 10.
        for (int k = 0; k < 3; ++k) M[k] = {Q[k] * Q[k], Q[k], 1};
        const TMatriz3 inversa = Invertir(M);
        std::array<double, 3> c{};
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k) c[i] += inversa[i][k] * H[k];
        // Stored only after the checks and the inverse have succeeded, so a failed fit leaves the
        // earlier coefficients in place.
        alpha_ = c[0];
        beta_ = c[1];
        gamma_ = c[2];
    });
}

void TBomba::CalcularCabeza() {
    const double Q = GetCaudal();
    // With the coefficients -1, 0 and 10, a flow of 1.5 gives -2.25 + 10 = 7.75.
    cabeza_ = alpha_ * Q * Q + beta_ * Q + gamma_;
}

// ---- Keywords -------------------------------------------------------------------------

std::span<const TVariableElemento<TBomba>> TBomba::GetVariables() {
    using B = TBomba;
    // The static array outlives the call, so the returned span stays valid. CABEZA_BOMBA and the
    // three coefficients have no writer, so SetValor passes those names on to the pipe; each
    // coefficient also has just one of its two readers.
    static const TVariableElemento<TBomba> tabla[] = {
        {"H1", LeerCampo<&B::h1_>, LeerCampo<&B::h1_>, EscribirCampo<&B::h1_>, false},
        {"H2", LeerCampo<&B::h2_>, LeerCampo<&B::h2_>, EscribirCampo<&B::h2_>, false},
        {"H3", LeerCampo<&B::h3_>, LeerCampo<&B::h3_>, EscribirCampo<&B::h3_>, false},
        {"Q1", LeerCampo<&B::q1_>, LeerCampo<&B::q1_>, EscribirCampo<&B::q1_>, false},
        {"Q2", LeerCampo<&B::q2_>, LeerCampo<&B::q2_>, EscribirCampo<&B::q2_>, false},
        {"Q3", LeerCampo<&B::q3_>, LeerCampo<&B::q3_>, EscribirCampo<&B::q3_>, false},
        {"CABEZA_BOMBA", LeerCampo<&B::cabeza_>, LeerCampo<&B::cabeza_>, nullptr, false},
        {"ALPHA", nullptr, LeerCampo<&B::alpha_>, nullptr, false},
        {"BETA", nullptr, LeerCampo<&B::beta_>, nullptr, false},
        {"GAMMA", nullptr, LeerCampo<&B::gamma_>, nullptr, false},
    };
    return tabla;
}

double TBomba::GetValor(const std::string& Variable) {
    if (const auto* variable = BuscarVariableElemento(GetVariables(), Variable); variable && variable->Leer)
        return variable->Leer(*this, TControlTiempo::GetInstance().GetTimeIndex());
    return TTubo::GetValor(Variable);
}

double TBomba::GetValorEnPaso(const std::string& Variable, int Paso) {
    // The pump's fields hold one number rather than one per step, so for names in the table Paso
    // does not change the result.
    if (const auto* variable = BuscarVariableElemento(GetVariables(), Variable); variable && variable->LeerEnPaso)
        return variable->LeerEnPaso(*this, Paso);
    try {
        return TTubo::GetValorEnPaso(Variable, Paso);
    } catch (const std::exception& e) {
        // Reached when the pipe fails as well; its message is kept at the end of the new one.
        throw NalvoError("La variable " + Variable + " NO esta definida  en TBomba\t" + e.what());
    }
}

void TBomba::SetValor(const std::string& Variable, double Valor) {
    if (const auto* variable = BuscarVariableElemento(GetVariables(), Variable); variable && variable->Escribir) {
        variable->Escribir(*this, TControlTiempo::GetInstance().GetTimeIndex(), Valor);
        return;
    }
    TTubo::SetValor(Variable, Valor);
}
