/*
 * Exercises the matrix class on small cases worked by hand: construction, products, inversion,
 * exchanges of rows and columns, and element-wise arithmetic. M turns nested braces into a matrix
 * and EsperarIgual compares a matrix with such a literal, while Mensaje supplies the text of an
 * expected error. Several operations write into an existing matrix or use up their argument, so
 * statements within a test depend on what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "logica/utilidades/MatrizMatematica.h"
#include "logica/utilidades/UtilidadesNumericas.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

using Filas = std::initializer_list<std::initializer_list<double>>;

// The width comes from the first row, so rows should be equally long: a longer later row makes
// SetValor throw. A Filas only refers to a temporary array that lives for the duration of the
// call, so don't keep one for later use.
TMatrizMatematica M(Filas filas) {
    const int n = static_cast<int>(filas.size());
    const int c = n == 0 ? 0 : static_cast<int>(filas.begin()->size());
    TMatrizMatematica m(n, c);
    int i = 0;
    for (const auto& fila : filas) {
        int j = 0;
        for (double v : fila) m.SetValor(i, j++, v);
        ++i;
    }
    return m;
}

// A failed ASSERT_EQ leaves this helper, not the calling test, which goes on with its next
// statement. The sizes are checked first so that GetValor is not asked for elements outside the
// matrix.
void EsperarIgual(const TMatrizMatematica& m, Filas esperado, double tolerancia = 1e-12) {
    ASSERT_EQ(m.GetNumFilas(), static_cast<int>(esperado.size()));
    int i = 0;
    for (const auto& fila : esperado) {
        ASSERT_EQ(m.GetNumColumnas(), static_cast<int>(fila.size()));
        int j = 0;
        for (double v : fila) {
            EXPECT_NEAR(m.GetValor(i, j), v, tolerancia) << "(" << i << ", " << j << ")";
            ++j;
        }
        ++i;
    }
}

// Create takes columns, rows and a fill value, so (3, 1, 7) is one row of three sevens;
// CreateDimension takes rows first, so (3, 1) is three rows holding one zero.
TEST(TMatrizMatematica, ConstructorsTakeTheirSizesInTheirOrder) {
    const auto a = TMatrizMatematica::Create(3, 1, 7);
    EXPECT_EQ(a.GetNumFilas(), 1);
    EXPECT_EQ(a.GetNumColumnas(), 3);
    EXPECT_EQ(a.GetValor(0, 2), 7);
    const auto b = TMatrizMatematica::CreateDimension(3, 1);
    EXPECT_EQ(b.GetNumFilas(), 3);
    EXPECT_EQ(b.GetNumColumnas(), 1);
    EXPECT_EQ(b.GetValor(2, 0), 0);
    EsperarIgual(TMatrizMatematica::CreateTranspuesta(M({{1, 2, 3}, {4, 5, 6}})), {{1, 4}, {2, 5}, {3, 6}});
}

TEST(TMatrizMatematica, ProductIsBTimesA) {
    // The second argument is the left factor: a 1 x 3 row times a 3 x 1 column gives 4*1 + 5*2 +
    // 6*3 = 32.
    EsperarIgual(TMatrizMatematica::CreateProducto(M({{1}, {2}, {3}}), M({{4, 5, 6}})), {{32}});
    const auto a = M({{1, 2}, {3, 4}});
    const auto b = M({{0, 1}, {1, 0}});
    EsperarIgual(TMatrizMatematica::CreateProducto(a, b), {{3, 4}, {1, 2}});  // B x A swaps A's rows
    EXPECT_TRUE(TMatrizMatematica::SonMultiplicables(M({{1}, {2}}), M({{1, 2}})));
    EXPECT_EQ(Mensaje([] { TMatrizMatematica::CreateProducto(M({{1, 2}}), M({{1, 2}})); }),
              "Las Matrices no se Pueden Multiplicar");
}

TEST(TMatrizMatematica, InPlaceProductKeepsItsStorage) {
    TMatrizMatematica r(2, 2);
    r.Producto(M({{1}, {2}}), M({{3, 4}}));
    EsperarIgual(r, {{11}});
    // r now measures 1 x 1 but keeps the room of its original 2 x 2, so it can grow back. The 3 x
    // 3 product below does not fit, and its refusal leaves r as it was.
    r.Producto(M({{1, 0}, {0, 1}}), M({{1, 2}, {3, 4}}));
    EsperarIgual(r, {{1, 2}, {3, 4}});
    EXPECT_EQ(Mensaje([&] { r.Producto(M({{1, 2, 3}}), M({{1}, {2}, {3}})); }), "Error en las Dimensiones");
    EsperarIgual(r, {{1, 2}, {3, 4}});
    // The result may be one of the operands.
    r.Producto(r, M({{0, 1}, {1, 0}}));
    // Writing straight into r would give {3, 4} for the second row too, because the first row
    // would already be replaced when it is read.
    EsperarIgual(r, {{3, 4}, {1, 2}});
}

TEST(TMatrizMatematica, ElementAccessIsChecked) {
    TMatrizMatematica m(2, 3);
    for (auto [i, j] : std::vector<std::pair<int, int>>{{-1, 0}, {2, 0}, {0, -1}, {0, 3}}) {
        EXPECT_THROW(m.GetValor(i, j), NalvoError) << i << "," << j;
        EXPECT_THROW(m.SetValor(i, j, 1), NalvoError) << i << "," << j;
    }
    EXPECT_EQ(Mensaje([&] { m.GetValor(2, 0); }), "[TMatrizMatematica]: El elemento (2, 0) está fuera de la matriz de 2 x 3");
    // A product that shrank the matrix also shrinks what may be read.
    m.Producto(M({{1}}), M({{2}}));
    EXPECT_THROW(m.GetValor(0, 1), NalvoError);
}

TEST(TMatrizMatematica, InverseThroughColumnSwap) {
    auto a = M({{0, 1}, {1, 0}});
    EsperarIgual(TMatrizMatematica::CreateInversa(a), {{0, 1}, {1, 0}});
    // CreateInversa reduces its argument to the identity while it builds the inverse, so a caller
    // who still needs the original must copy it first.
    EsperarIgual(a, {{1, 0}, {0, 1}});

    auto b = M({{0, 2, 1}, {1, 1, 0}, {3, 0, 1}});
    const auto copia = b;
    auto inversa = TMatrizMatematica::CreateInversa(b);
    auto producto = TMatrizMatematica::CreateProducto(inversa, copia);
    EsperarIgual(producto, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});

    auto c = M({{4, 7}, {2, 6}});
    TMatrizMatematica r(2, 2);
    r.Invertir(c);
    EsperarIgual(r, {{0.6, -0.7}, {-0.2, 0.4}});
}

// Matrices whose elimination meets a zero or small pivot after the first column.
TEST(TMatrizMatematica, InverseWithRowExchangeAtALaterColumn) {
    // In the first case, subtracting row 0 from row 1 gives (0, 0, 1); in the second, subtracting
    // it twice gives (0, 0, -1). The second pivot position is then zero although the matrix is
    // invertible.
    const struct {
        std::function<TMatrizMatematica()> matriz;
        std::function<TMatrizMatematica()> inversa;
    } casos[] = {
        {[] { return M({{1, 1, 0}, {1, 1, 1}, {0, 1, 1}}); }, [] { return M({{0, 1, -1}, {1, -1, 1}, {-1, 1, 0}}); }},
        {[] { return M({{1, 2, 3}, {2, 4, 5}, {3, 5, 6}}); }, [] { return M({{1, -3, 2}, {-3, 3, -1}, {2, -1, 0}}); }},
        {[] { return M({{0, 1, 2}, {1, 0, 3}, {4, -3, 8}}); },
         [] { return M({{-4.5, 7, -1.5}, {-2, 4, -1}, {1.5, -2, 0.5}}); }},
        {[] { return M({{2, 1, 1, 0}, {4, 2, 3, 1}, {0, 1, 0, 2}, {1, 0, 1, 1}}); },
         [] {
             return M({{2, -1, 0, 1},
                       {-2.0 / 3, 2.0 / 3, 1.0 / 3, -4.0 / 3},
                       {-7.0 / 3, 4.0 / 3, -1.0 / 3, -2.0 / 3},
                       {1.0 / 3, -1.0 / 3, 1.0 / 3, 2.0 / 3}});
         }},
    };
    for (const auto& caso : casos) {
        auto a = caso.matriz();
        const auto r = TMatrizMatematica::CreateInversa(a);
        const auto esperada = caso.inversa();
        for (int i = 0; i < r.GetNumFilas(); ++i)
            for (int j = 0; j < r.GetNumColumnas(); ++j) EXPECT_NEAR(r.GetValor(i, j), esperada.GetValor(i, j), 1e-12);
        for (int i = 0; i < a.GetNumFilas(); ++i)  // A is left reduced to the identity
            for (int j = 0; j < a.GetNumColumnas(); ++j) EXPECT_NEAR(a.GetValor(i, j), i == j ? 1 : 0, 1e-12);
    }
}

TEST(TMatrizMatematica, InverseFailures) {
    auto singular = M({{1, 2}, {2, 4}});
    // Taking the first row twice from the second leaves (0, 0), and that breakdown surfaces as a
    // floating-point error. A row that is zero from the start, as in ceros, gives the
    // not-invertible message instead.
    EXPECT_THROW(TMatrizMatematica::CreateInversa(singular), TErrorPuntoFlotante);
    auto rectangular = M({{1, 2, 3}});
    EXPECT_EQ(Mensaje([&] { TMatrizMatematica::CreateInversa(rectangular); }), "La MatrizMatematica No Es Invertible");
    auto ceros = M({{0, 0}, {1, 1}});
    EXPECT_EQ(Mensaje([&] { TMatrizMatematica::CreateInversa(ceros); }), "La MatrizMatematica No Es Invertible");
    auto a = M({{1, 2}, {3, 4}});
    TMatrizMatematica r(3, 3);
    EXPECT_EQ(Mensaje([&] { r.Invertir(a); }), "Error en las Dimensiones");
    // The destination's size is checked before the elimination starts, so a is intact. It is also
    // invertible, so the next refusal comes from using it as both source and destination.
    EsperarIgual(a, {{1, 2}, {3, 4}});
    EXPECT_THROW(a.Invertir(a), NalvoError);
}

TEST(TMatrizMatematica, PivotSearchAndRowSwap) {
    auto m = M({{0, 0, 5}, {1, 2, 3}});
    // The search runs along row 0, whose only non-zero element is in column 2, and exchanges that
    // column with column 0 in the whole matrix, so {1, 2, 3} becomes {3, 2, 1}.
    EXPECT_EQ(m.BuscarColumnaPivote(), 2);
    EsperarIgual(m, {{5, 0, 0}, {3, 2, 1}});
    m.IntercambiarFilas(1);
    EsperarIgual(m, {{3, 2, 1}, {5, 0, 0}});
    EXPECT_THROW(m.IntercambiarFilas(2), NalvoError);
}

TEST(TMatrizMatematica, DiagonalAndElementProducts) {
    const auto v = M({{1}, {2}, {3}});
    TMatrizMatematica r(3, 3);
    // The vector stands for a diagonal matrix, and its place decides the side, as in
    // CreateProducto: as first argument it multiplies from the right, as second from the left. r
    // takes the shape of each result within its 3 x 3 storage.
    r.ProductoDiagonal(v, M({{1, 1, 1}, {2, 2, 2}}));  // scales the three columns
    EsperarIgual(r, {{1, 2, 3}, {2, 4, 6}});
    r.ProductoDiagonal(M({{1, 1}, {1, 1}, {1, 1}}), v);  // scales the three rows
    EsperarIgual(r, {{1, 1}, {2, 2}, {3, 3}});
    r.ProductoDiagonal(v, v);  // two vectors: element by element
    EsperarIgual(r, {{1}, {4}, {9}});
    EXPECT_EQ(Mensaje([&] { r.ProductoDiagonal(M({{1, 1}}), v); }),
              "El Vector No Tiene Las Dimensiones De La MatrizMatematica");

    TMatrizMatematica e(3, 1);
    e.ProductoElementos(v, M({{2}, {0}, {-1}}));
    EsperarIgual(e, {{2}, {0}, {-3}});
    EXPECT_EQ(Mensaje([&] { e.ProductoElementos(v, M({{1}, {2}})); }), "No son vectores compatibles");
    EXPECT_EQ(Mensaje([&] { e.ProductoElementos(M({{1, 2}}), M({{1, 2}})); }), "No son vectores compatibles");
}

TEST(TMatrizMatematica, ElementWiseAndScalarOperations) {
    auto m = M({{-1, 2}, {3, -4}});
    EXPECT_EQ(m.SumaAbsolutos(), 10);
    m.Sumar(M({{1, 1}, {1, 1}}));
    EsperarIgual(m, {{0, 3}, {4, -3}});
    m.Restar(M({{1, 1}, {1, 1}}));
    m.MultiplicarEscalar(2);
    m.SumarEscalar(1);
    EsperarIgual(m, {{-1, 5}, {7, -7}});
    m.InvertirElementos();
    EsperarIgual(m, {{-1, 0.2}, {1.0 / 7, -1.0 / 7}});
    TMatrizMatematica d(2, 2);
    d.Diferencia(M({{5, 5}, {5, 5}}), M({{1, 2}, {3, 4}}));
    EsperarIgual(d, {{4, 3}, {2, 1}});
    // A larger source is cut to the destination's size, so the third column is dropped; a smaller
    // one is refused further down.
    d.Copiar(M({{9, 8, 7}, {6, 5, 4}}));
    EsperarIgual(d, {{9, 8}, {6, 5}});
    d.Llenar(2);
    EXPECT_EQ(d.SumaAbsolutos(), 8);
    d.Limpiar();
    EXPECT_EQ(d.SumaAbsolutos(), 0);

    const std::string tamano = "Las Matrices No Tienen El Mismo Tamaño";
    EXPECT_EQ(Mensaje([&] { d.Sumar(M({{1, 2}})); }), tamano);
    EXPECT_EQ(Mensaje([&] { d.Restar(M({{1}, {2}})); }), tamano);
    EXPECT_EQ(Mensaje([&] { d.Diferencia(M({{1}}), M({{1}})); }), tamano);
    EXPECT_THROW(d.Copiar(M({{1}})), NalvoError);
    auto cero = M({{1, 0}});
    EXPECT_EQ(Mensaje([&] { cero.InvertirElementos(); }), "Floating point division by zero");
}

}  // namespace
