// Groups on their own: ID order, cursor, set operations, arithmetic refusals and the group file.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/grupos/Grupo.h"
#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "tests/logica/grupos/GrupoPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// A member with one variable "V"; any other name is refused.
class Miembro : public TAgrupableItem {
public:
    // The second argument is the starting value of the variable.
    explicit Miembro(const std::string& ID, double V = 0) : TAgrupableItem(ID), v(V) {}
    void AplicarSuma(const std::string& N, double X) override { Var(N) += X; }
    void AplicarResta(const std::string& N, double X) override { Var(N) -= X; }
    void AplicarMultiplicacion(const std::string& N, double X) override { Var(N) *= X; }
    void AplicarDivision(const std::string& N, double X) override { Var(N) /= X; }
    void AplicarSustitucion(const std::string& N, double X) override { Var(N) = X; }
    // Public so that tests can read the result of the group arithmetic directly.
    double v;

private:
    // Returns a reference, so the operators above write straight into v. A wrong name throws
    // before anything is written, and the message names the member so a test can tell which one
    // refused.
    double& Var(const std::string& N) {
        if (N != "V") throw NalvoError("Variable " + N + " desconocida en " + GetID());
        return v;
    }
};

// Fixture that owns the members, while the groups merely point to them. The groups are locals of
// the test body and so are gone before the members are.
class Miembros : public ::testing::Test {
protected:
    // The pointer stays valid as more members are added: the vector may move its unique_ptrs, but
    // not the objects they own.
    Miembro* M(const std::string& ID, double V = 0) {
        propios.push_back(std::make_unique<Miembro>(ID, V));
        return propios.back().get();
    }
    // Builds a node group, so its type is NODO. The members may be given in a different order,
    // since Add sorts them.
    std::unique_ptr<TGrupo> Con(const std::string& Nombre, std::vector<Miembro*> Ms) {
        auto g = std::make_unique<TGrupoNodo>(Nombre);
        for (auto* m : Ms) g->Add(m);
        return g;
    }
    std::vector<std::unique_ptr<Miembro>> propios;
};

TEST(CompararId, NumerosPorValorYTextosPorBytes) {
    // Two numbers compare by value, so 2 comes before 10. If either is not a number the bytes
    // decide: "10" comes before "9a" because '1' is below '9', and "a" after "B". 2147483648 is
    // one above the largest 32-bit int and is compared as text, which puts it before "3".
    struct Caso {
        const char* a;
        const char* b;
        int esperado;
    } casos[] = {
        {"2", "10", -1}, {"10", "9", 1}, {"10", "9a", -1}, {"9", "A", -1}, {"-5", "3", -1},
        {"7", "7", 0},   {"a", "B", 1},  {"ab", "abc", -1}, {"2147483648", "3", -1},
    };
    for (const auto& c : casos) EXPECT_EQ(TGrupo::CompararId(c.a, c.b), c.esperado) << c.a << " vs " << c.b;
}

TEST_F(Miembros, AddInsertaEnOrdenDeIdYDevuelveLaPosicion) {
    TGrupo g("G");
    // The result is the position, counted from 1. Each new ID is smaller than those present, so it
    // goes to the front.
    EXPECT_EQ(g.Add(M("10")), 1);
    EXPECT_EQ(g.Add(M("9")), 1);
    EXPECT_EQ(g.Add(M("2")), 1);
    EXPECT_EQ(Orden(g), (std::vector<std::string>{"2", "9", "10"}));

    TGrupo h("H");
    h.Add(M("A"));
    h.Add(M("10"));
    EXPECT_EQ(h.Add(M("9")), 1);
    EXPECT_EQ(Orden(h), (std::vector<std::string>{"9", "10", "A"}));

    // Many members in scrambled order stay sorted.
    TGrupo k("K");
    for (int i : {17, 3, 44, 8, 25, 1, 39, 12, 30, 5, 21, 2}) k.Add(M(std::to_string(i)));
    // Compares each member with the next, so the loop stops one short of the last. The strict
    // comparison also rules out equal neighbours.
    for (int i = 1; i < k.GetCount(); ++i)
        EXPECT_LT(TGrupo::CompararId(k.GetItem(i)->GetID(), k.GetItem(i + 1)->GetID()), 0);
}

TEST_F(Miembros, CursorYPosiciones) {
    TGrupo g("G");
    // In an empty group the cursor is before the first and past the last at once.
    g.First();
    EXPECT_TRUE(g.Eof());
    EXPECT_TRUE(g.Bof());
    g.Add(M("1"));
    g.Add(M("2"));
    EXPECT_TRUE(g.Bof());  // the cursor starts before the members
    g.First();
    EXPECT_EQ(g.GetActual()->GetID(), "1");
    g.Last();
    EXPECT_EQ(g.GetActual()->GetID(), "2");
    // Stepping past the last member is allowed; reading there is what throws.
    g.Next();
    EXPECT_TRUE(g.Eof());
    EXPECT_THROW(g.GetActual(), NalvoError);
    // Positions run from 1 to GetCount(), so 0 and 3 are both outside this group of two.
    EXPECT_EQ(Mensaje([&] { g.GetItem(0); }), "Index debe ser mayor o igual a 1");
    EXPECT_EQ(Mensaje([&] { g.GetItem(3); }), "Index debe ser menor que 2");
}

TEST_F(Miembros, ContieneYRemovePorIdentidad) {
    auto* a = M("1");
    // Same ID but another object: membership goes by address, so it is not found, and removing it
    // throws instead of taking out the member with that ID.
    auto* otroA = M("1");
    auto g = Con("G", {a});
    EXPECT_TRUE(g->Contiene(a));
    EXPECT_FALSE(g->Contiene(otroA));
    EXPECT_THROW(g->Remove(otroA), NalvoError);
    g->Remove(a);
    EXPECT_EQ(g->GetCount(), 0);
}

TEST_F(Miembros, ColorEIdentidad) {
    TGrupoTubo g("G");
    EXPECT_EQ(g.GetColor(), 255);
    g.SetColorRGB(0, 128, 255);
    // Red is the lowest byte and blue the highest: 0 + 128 * 256 + 255 * 65536 = 16744448. The
    // default 255 is therefore pure red.
    EXPECT_EQ(g.GetColor(), 16744448);
    g.SetNombre("H");
    EXPECT_EQ(g.GetID(), "H");
    EXPECT_EQ(g.GetTipo(), "TUBO");
    EXPECT_EQ(TGrupo("P").GetTipo(), "ITEM");
    // The copy keeps the type of the derived group as well as its colour.
    auto copia = g.Copiar();
    EXPECT_EQ(copia->GetTipo(), "TUBO");
    EXPECT_EQ(copia->GetColor(), 16744448);
}

TEST_F(Miembros, OperacionesDeConjuntos) {
    auto *a = M("1"), *b = M("2"), *c = M("3");
    auto A = Con("A", {a, b});
    auto B = Con("B", {b, c});
    A->SetDescripcion("da");
    B->SetDescripcion("db");

    // Name and description are built from those of both operands. Member 2 is in both groups and
    // appears once.
    auto u = TGrupo::Union(*A, *B);
    EXPECT_EQ(u->GetID(), "(A) UNION (B)");
    EXPECT_EQ(u->GetDescripcion(), "(da) UNION (db)");
    EXPECT_EQ(u->GetTipo(), "NODO");
    EXPECT_EQ(Orden(*u), (std::vector<std::string>{"1", "2", "3"}));

    auto i = TGrupo::Interseccion(*A, *B);
    EXPECT_EQ(i->GetID(), "(A) INTERSECCION (B)");
    EXPECT_EQ(Orden(*i), (std::vector<std::string>{"2"}));

    auto d = TGrupo::Diferencia(*A, *B);
    EXPECT_EQ(Orden(*d), (std::vector<std::string>{"1"}));
    // A group minus itself is an empty group with a name, not null or an error.
    auto dd = TGrupo::Diferencia(*A, *A);
    EXPECT_EQ(dd->GetID(), "(A) DIFERENCIA (A)");
    EXPECT_EQ(dd->GetCount(), 0);
}

TEST_F(Miembros, OperacionesSobreListas) {
    auto *a = M("1"), *b = M("2"), *c = M("3");
    auto A = Con("A", {a, b});
    auto B = Con("B", {b, c});
    TGrupoTubo T("T");
    // T shares member 2 with A, so the results with T below come from its type and not from a lack
    // of common members.
    T.Add(b);

    auto u = TGrupo::UnionLista({A.get(), B.get()}, "U");
    EXPECT_EQ(u->GetDescripcion(), "UCreado por unión de otros grupos");
    EXPECT_EQ(Orden(*u), (std::vector<std::string>{"1", "2", "3"}));
    // A union refuses a group of another type, while the intersection and the difference give an
    // empty group.
    EXPECT_EQ(Mensaje([&] { TGrupo::UnionLista({A.get(), &T}, "U"); }), "El grupo T no es de tipo NODO");

    EXPECT_EQ(Orden(*TGrupo::InterseccionLista({A.get(), B.get()}, "I")), (std::vector<std::string>{"2"}));
    // A single group intersected with nothing else keeps its members.
    EXPECT_EQ(Orden(*TGrupo::InterseccionLista({A.get()}, "I")), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(TGrupo::InterseccionLista({A.get(), &T}, "I")->GetCount(), 0);
    EXPECT_EQ(Orden(*TGrupo::DiferenciaLista({A.get(), B.get()}, "D")), (std::vector<std::string>{"1"}));
    EXPECT_EQ(TGrupo::DiferenciaLista({A.get(), &T}, "D")->GetCount(), 0);
    EXPECT_EQ(TGrupo::DiferenciaLista({A.get()}, "D")->GetDescripcion(), "Creado por diferencia de otros grupos");
}

TEST_F(Miembros, AritmeticaYSusRechazos) {
    auto *a = M("1", 10), *b = M("2", 20);
    auto g = Con("G", {a, b});
    g->AplicarSuma("V", 1);
    g->AplicarMultiplicacion("V", 2);
    // (10 + 1) * 2 = 22, and (20 + 1) * 2 = 42 for the other member.
    EXPECT_DOUBLE_EQ(a->v, 22);
    EXPECT_DOUBLE_EQ(b->v, 42);

    const std::string m = Mensaje([&] { g->AplicarResta("W", 1); });
    // The group puts its method name before the member's own message. Member 1 is named because it
    // comes first.
    EXPECT_EQ(m, "[TGrupo.AplicarResta]\nVariable W desconocida en 1");

    // Division by zero is refused before any member changes.
    EXPECT_EQ(Mensaje([&] { g->AplicarDivision("V", 0); }),
              "[TGrupo.AplicarDivision]\nNo se puede dividir V del grupo G por cero");
    EXPECT_DOUBLE_EQ(a->v, 22);
    g->AplicarDivision("V", 2);
    EXPECT_DOUBLE_EQ(b->v, 21);
}

TEST_F(Miembros, OrdenPorConsecutivoYClavesDesconocidas) {
    auto *a = M("1"), *b = M("2"), *c = M("3");
    // The sequence numbers 3, 1 and 2 give the order 2, 3, 1, which differs from the order by ID.
    a->SetNumeroSecuencia(3);
    b->SetNumeroSecuencia(1);
    c->SetNumeroSecuencia(2);
    auto g = Con("G", {a, b, c});
    TGrupo::Ordenar(*g, "Consecutivo");
    EXPECT_EQ(Orden(*g), (std::vector<std::string>{"2", "3", "1"}));
    // An unknown key leaves the order as it was and does not throw.
    TGrupo::Ordenar(*g, "Otra");
    EXPECT_EQ(Orden(*g), (std::vector<std::string>{"2", "3", "1"}));
    TGrupo::Ordenar(*g, "ID");
    EXPECT_EQ(Orden(*g), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(Miembros, ArchivoDelGrupo) {
    const auto dir = std::filesystem::temp_directory_path() / "nalvo_grupo_test";
    std::filesystem::create_directories(dir);
    auto g = Con("G", {M("10"), M("x")});
    g->GuardarArchivo(dir / "g.txt");
    // Opened in binary so that the carriage returns reach the comparison; text mode on Windows
    // would drop them.
    std::ifstream f(dir / "g.txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), "ID = 10\r\nID = x\r\n");
    TGrupo("E").GuardarArchivo(dir / "e.txt");
    // An empty group still creates its file, with no bytes in it.
    EXPECT_EQ(std::filesystem::file_size(dir / "e.txt"), 0u);
    std::filesystem::remove_all(dir);
}

TEST_F(Miembros, ListaEnElOrdenDelGrupo) {
    auto g = Con("G", {M("b"), M("a")});
    auto l = g->GetLista(*TListaAgregacionFabrica::GetInstance());
    ASSERT_EQ(l->Count(), 2);
    // Added as b and then a: the list takes the sorted order of the group.
    EXPECT_EQ(l->MoveTo(1)->GetID(), "a");
    EXPECT_EQ(l->MoveTo(2)->GetID(), "b");
    EXPECT_EQ(TGrupoArco("A").GetPropiedades(*TListaAgregacionFabrica::GetInstance())->Count(), 2);
}

}  // namespace
