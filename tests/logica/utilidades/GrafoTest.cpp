/*
 * Exercises a graph of unions joined by directed arcs: checked insertion, lookup, deletion, three
 * calculation walks and searches by map position. A walk takes the unions to start from and a
 * calculator, which computes and marks the unions it is handed; the marks tell the walk what is
 * settled. A recording calculator exposes the order of evaluation. Unions and arcs are kept in
 * byte order of their IDs, which decides the positions expected here and which union a walk tries
 * first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GrafoPrueba.h"
#include "logica/utilidades/CalculoARIGenerico.h"
#include "logica/utilidades/GrafoException.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records the order of evaluation; the base calculator computes and marks.
class CalculoRegistro : public TCalculoARIGenerico {
public:
    using TCalculoARIGenerico::TCalculoARIGenerico;
    // Notes the ID and then delegates. The base call is needed: it does the marking, and a walk
    // whose unions stay unmarked ends in an error.
    void CalcularValor(TUnion* Union) override {
        orden.push_back(Union->GetID());
        TCalculoARIGenerico::CalcularValor(Union);
    }
    void CalcularNoDirigido(TUnion* Union) override {
        orden.push_back(Union->GetID());
        TCalculoARIGenerico::CalcularNoDirigido(Union);
    }
    std::vector<std::string> orden;
};

// Breaks the calculators' contract: evaluates without marking.
class CalculoSinMarcar : public TCalculoARIGenerico {
public:
    using TCalculoARIGenerico::TCalculoARIGenerico;
    void CalcularValor(TUnion*) override {}
    void CalcularNoDirigido(TUnion*) override {}
};

class GrafoTest : public ::testing::Test {
protected:
    GrafoPrueba g;
    // Refers to a member of g, so g has to be declared first: members are initialised in the order
    // of their declaration.
    TGrafo& grafo = g.grafo;

    CalculoRegistro Calculador() { return CalculoRegistro(grafo.GetListaUniones(), grafo.GetListaArcos()); }
    double Valor(const std::string& ID) { return grafo.GetUnion(ID)->GetValorCalculo(); }
};

TEST_F(GrafoTest, ElementsAreKeptInIdOrderAndFoundById) {
    // Added out of order on purpose. IDs compare as text, not as numbers, so "10" comes before "9"
    // and digits before letters.
    for (const char* id : {"B", "10", "A", "9"}) g.U(id);
    g.A("P2", "A", "B");
    g.A("P1", "B", "9");
    std::vector<std::string> ids;
    for (grafo.FirstUnion(); !grafo.EOFUnion(); grafo.NextUnion()) ids.push_back(grafo.GetUnionActual()->GetID());
    EXPECT_THAT(ids, ElementsAre("10", "9", "A", "B"));
    grafo.FirstArco();
    EXPECT_EQ(grafo.GetArcoActual()->GetID(), "P1");
    EXPECT_EQ(grafo.GetCountArcos(), 2);
    EXPECT_EQ(grafo.GetcountUniones(), 4);

    EXPECT_EQ(grafo.GetUnion("A")->GetID(), "A");
    EXPECT_EQ(grafo.GetListaUniones().GetPosicion(), 3);  // found element becomes current
    EXPECT_EQ(grafo.GetArco("P2")->GetUnionFin(), grafo.GetUnion("B"));
    // "10" is an end of no arc, while B is the end of one and the start of the other.
    EXPECT_TRUE(grafo.EsUnionAislada("10"));
    EXPECT_FALSE(grafo.EsUnionAislada("B"));
}

TEST_F(GrafoTest, AddingChecksWithExactTrails) {
    TUnion* a = g.U("A");
    g.U("B");
    g.A("P", "A", "B");
    GrafoPrueba otro;
    TUnion* x = otro.U("X");

    EXPECT_EQ(Mensaje([&] { g.U("A"); }), "[TGrafo.AddUnion]El elemento A ya existe");
    EXPECT_EQ(Mensaje([&] { grafo.AddUnion(nullptr); }), "[TGrafo.AddUnion]El elemento Grafo no se encontró");
    EXPECT_EQ(Mensaje([&] { grafo.AddUnion(x); }), "[TGrafo.AddUnion]La unión X pertenece a otro grafo");
    EXPECT_EQ(Mensaje([&] { g.A("P", "B", "A"); }), "[TGrafo.AddArco]El elemento P ya existe");
    // An arc joins its ends as soon as it is built, so the refused second P was briefly attached
    // to B. A count of 1 shows that destroying it detached it again.
    EXPECT_EQ(grafo.GetUnion("B")->CountArcos(), 1);

    // An end that belongs to the graph but was never added.
    auto* suelta = new TUnion("S", &grafo, 0, 0, 0);
    // Building Q already hangs it from S, though neither is in the graph's lists. That gives two
    // refusals: the arc for an end that was not added, then S itself for arriving with an arc.
    auto* arco = new TArcoPrueba("Q", a, suelta, &grafo);
    EXPECT_EQ(Mensaje([&] { grafo.AddArco(arco); }), "[TGrafo.AddArco]El elemento S no se encontró");
    EXPECT_EQ(Mensaje([&] { grafo.AddUnion(suelta); }), "[TGrafo.AddUnion]La unión S no puede tener arcos");
    // Refused elements stay with the caller. The arc goes first because its destruction detaches
    // it from both ends, which must still exist.
    delete arco;
    delete suelta;

    // An end found by its ID and taken out of the list since: another union now holds its place.
    g.U("AA");
    // The lookup makes AA the current union, and Remove takes the current one out without
    // destroying it. With A, AA, B in the list, place 2 passes to B, so a check that trusted the
    // place found earlier would accept the wrong union.
    TUnion* fuera = grafo.GetUnion("AA");
    grafo.GetListaUniones().Remove();
    arco = new TArcoPrueba("Q", grafo.GetUnion("A"), fuera, &grafo);
    EXPECT_EQ(Mensaje([&] { grafo.AddArco(arco); }), "[TGrafo.AddArco]El elemento AA no se encontró");
    delete arco;
    delete fuera;

    auto* ajeno = new TArcoPrueba("R", x, otro.U("Y"), &otro.grafo);
    EXPECT_EQ(Mensaje([&] { grafo.AddArco(ajeno); }), "[TGrafo.AddArco]El arco R pertenece a otro grafo");
    // Its own graph accepts R and from then on owns it, so nothing is left for the test to delete.
    otro.grafo.AddArco(ajeno);
}

// One ID rule that every store can keep: up to 255 characters (not bytes), no control
// character, no square bracket; for unions and arcs alike.
TEST_F(GrafoTest, IdsThatEveryStoreCanKeep) {
    // Each "ñ" takes two bytes in UTF-8, so this ID has 255 characters in 510 bytes; it passes
    // only if characters are counted. It is built in a loop because the letter does not fit in one
    // char.
    std::string largo;
    for (int i = 0; i < 255; ++i) largo += "ñ";
    for (const std::string& bueno : {std::string(255, 'a'), largo, std::string("A B;\"ü")}) {
        EXPECT_EQ(Mensaje([&] { g.U(bueno); }), "(sin error)");
    }
    const std::pair<std::string, const char*> malos[] = {
        {std::string(256, 'a'), "tiene más de 255 caracteres"}, {largo + "x", "tiene más de 255 caracteres"},
        {"[NODO]", "tiene un corchete"},   {"A]", "tiene un corchete"},
        {"A\tB", "tiene un carácter de control"}, {"A\nB", "tiene un carácter de control"},
    };
    // Valid ends for the arcs below, so that the ID is the one thing to refuse in them.
    g.U("X");
    g.U("Y");
    for (const auto& [id, motivo] : malos) {
        SCOPED_TRACE(id);
        for (const std::string& mensaje : {Mensaje([&] { g.U(id); }), Mensaje([&] { g.A(id, "X", "Y"); })}) {
            EXPECT_NE(mensaje.find("no es válido: " + std::string(motivo)), std::string::npos) << mensaje;
        }
    }
    // A refused arc must not stay behind in the list.
    EXPECT_EQ(grafo.GetListaArcos().Count(), 0);
}

TEST_F(GrafoTest, FailuresKeepTheirGraphKind) {
    EXPECT_EQ(Mensaje([&] { grafo.GetUnionActual(); }), "[GetUnion]La lista de Uniones esta vacia.");
    EXPECT_EQ(Mensaje([&] { grafo.GetArcoActual(); }), "[TGrafo.GetArco]Lista de Arcos Vacia. ");
    EXPECT_THROW(grafo.GetUnionActual(), TGrafoException);
    EXPECT_THROW(grafo.GetArcoActual(), TGrafoException);

    g.U("A");
    // Steps beyond the single union: having no current element is a failure of the graph kind too,
    // as with an empty list.
    grafo.FirstUnion();
    grafo.NextUnion();
    EXPECT_THROW(grafo.GetUnionActual(), TGrafoException);

    EXPECT_EQ(Mensaje([&] { grafo.GetUnion("Z"); }), "[TGrafo.GetUnion]El elemento Z no se encontró");
    EXPECT_EQ(Mensaje([&] { grafo.GetArco("Z"); }), "[TGrafo.GetArco]El elemento Z no se encontró");
    // The two failures differ by type: an unknown ID raises the plain error, and the graph's own
    // exception is kept for the state of the lists. Callers that catch only the graph kind must
    // not swallow a missing ID.
    try {
        grafo.GetUnion("Z");
    } catch (const TGrafoException&) {
        ADD_FAILURE() << "a plain failure must not become a graph failure";
    } catch (const NalvoError&) {
    }
}

TEST_F(GrafoTest, DeletingDestroysAndDetaches) {
    g.U("A");
    g.U("B");
    g.A("P", "A", "B");
    EXPECT_EQ(Mensaje([&] { grafo.DelUnion("A"); }), "[TGrafo.DelUnion]La unión A no puede tener arcos");
    EXPECT_EQ(Mensaje([&] { grafo.DelArco("X"); }), "[TGrafo.DelArco]El elemento X no se encontró");
    EXPECT_EQ(Mensaje([&] { grafo.DelUnion("X"); }), "[TGrafo.DelUnion]El elemento X no se encontró");
    // The order matters: deleting the arc detaches it from both ends, B's count falls to 0, and
    // only then may A be deleted.
    grafo.DelArco("P");
    EXPECT_EQ(grafo.GetCountArcos(), 0);
    EXPECT_EQ(grafo.GetUnion("B")->CountArcos(), 0);
    grafo.DelUnion("A");
    EXPECT_EQ(grafo.GetcountUniones(), 1);
}

TEST_F(GrafoTest, ChainWalkDownstream) {
    g.U("S");
    g.U("A");
    g.U("B");
    g.U("X");  // neither source nor upstream arcs
    TArcoPrueba* p = g.A("P1", "S", "A");
    TArcoPrueba* q = g.A("P2", "A", "B");
    auto fuentes = g.Lista("S");
    auto calculador = Calculador();

    // With zero flows the source's 100 travels unchanged down the chain. X has no arcs and gets 0,
    // yet it is evaluated and marked; S is missing from the recorded order because a source
    // receives its value without passing through the calculator.
    grafo.CalcularGrafo(*fuentes, calculador);
    EXPECT_EQ(Valor("S"), 100);
    EXPECT_EQ(Valor("A"), 100);
    EXPECT_EQ(Valor("B"), 100);
    EXPECT_EQ(Valor("X"), 0);
    auto todas = g.Lista("S", "A", "B", "X");
    EXPECT_TRUE(grafo.TodasMarcadas(*todas));
    EXPECT_THAT(calculador.orden, ElementsAre("A", "B", "X"));

    // The flow adds by its size, whatever its sign: A is 100 + 2 and B is 102 + 2. Direction still
    // comes from the ends of the arc. The repeated walk must start from fresh marks, or A and B
    // would be skipped and keep 100.
    p->caudal = -2;
    q->caudal = 2;
    // The record accumulates over walks, so it is emptied between them.
    calculador.orden.clear();
    grafo.CalcularGrafo(*fuentes, calculador);
    EXPECT_EQ(Valor("A"), 102);
    EXPECT_EQ(Valor("B"), 104);
    EXPECT_THAT(calculador.orden, ElementsAre("A", "B", "X"));
}

// The most downstream union comes first in ID order, so the walk must climb the whole
// chain before it can evaluate anything: an explicit stack, not the call stack.
TEST_F(GrafoTest, DeepChainIsWalkedWithoutRecursion) {
    constexpr int n = 5000;
    // Pads to five digits so that text order equals numeric order: 42 gives N00042. Numbers of six
    // digits would make the subtraction wrap around, so n must not exceed 100000.
    auto id = [](int i) {
        std::string t = std::to_string(i);
        return "N" + std::string(5 - t.size(), '0') + t;
    };
    g.U("S");
    for (int i = 0; i < n; ++i) g.U(id(i));
    // The chain runs S, N04999, N04998 and so on down to N00000, which is first in ID order and
    // last in the flow.
    g.A("P", "S", id(n - 1), 1);
    for (int i = n - 1; i > 0; --i) g.A("P" + id(i), id(i), id(i - 1), 1);
    auto fuentes = g.Lista("S");
    auto calculador = Calculador();
    grafo.CalcularGrafo(*fuentes, calculador);
    // There are n arcs of flow 1 between S and N00000, the one leaving S included: 100 + 5000 =
    // 5100.
    EXPECT_EQ(Valor(id(0)), 100 + n);
    EXPECT_EQ(calculador.orden.front(), id(n - 1));
    // Each union except the source is evaluated exactly once.
    EXPECT_EQ(calculador.orden.size(), static_cast<size_t>(n));
}

TEST_F(GrafoTest, WalksOverAnEmptyGraphDoNothing) {
    auto ninguna = g.Lista();
    auto calculador = Calculador();
    grafo.CalcularGrafo(*ninguna, calculador);
    grafo.CalcularGrafoInverso(*ninguna, calculador);
    grafo.CalcularGrafoNoDirigido(*ninguna, calculador);
    // With no unions and no starting points, none of the three walks may call the calculator or
    // fail.
    EXPECT_THAT(calculador.orden, IsEmpty());
    EXPECT_EQ(grafo.GetCountConValor(), 0);
    EXPECT_THAT(grafo.GetListaSinValor(), IsEmpty());
}

TEST_F(GrafoTest, ChainWalkUpstream) {
    g.U("S");
    g.U("A");
    g.U("B");
    g.A("P1", "S", "A");
    g.A("P2", "A", "B");
    auto inicio = g.Lista("B");
    auto calculador = Calculador();
    // The inverse walk gives 100 to its starting union and goes against the arcs: A is evaluated
    // before S because S depends on what lies downstream of it. B, the start, is marked but not
    // recorded.
    grafo.CalcularGrafoInverso(*inicio, calculador);
    EXPECT_THAT(calculador.orden, ElementsAre("A", "S"));
    EXPECT_EQ(Valor("B"), 100);
    EXPECT_TRUE(grafo.GetUnion("B")->GetMarcada());
    EXPECT_TRUE(grafo.GetUnion("S")->GetMarcada());
}

TEST_F(GrafoTest, DirectedLoopWithoutSourceStopsTheWalk) {
    g.U("A");
    g.U("B");
    g.U("S");
    g.A("P", "A", "B");
    g.A("Q", "B", "A");
    auto fuentes = g.Lista("S");
    auto calculador = Calculador();
    // A comes first and waits for B, which in turn waits for A. Putting A on the stack a second
    // time is refused, and that refusal is what ends the walk. The lone source S does not help,
    // since it feeds neither of them.
    EXPECT_EQ(Mensaje([&] { grafo.CalcularGrafo(*fuentes, calculador); }),
              "[TGrafo.CalcularGrafo][TPila.Push] El Elemento A ya está en la Pila.");
}

TEST_F(GrafoTest, FloodReachesEveryUnionAcrossOpenArcsOnly) {
    for (const char* id : {"S", "A", "B", "C", "D"}) g.U(id);
    g.A("P1", "S", "A", 1);
    g.A("P2", "B", "A");  // against the flow: the flood ignores directions
    g.A("P3", "B", "C");
    g.A("P4", "C", "D")->SetActivo(false);
    auto semillas = g.Lista("S");
    auto calculador = Calculador();
    // Unlike the directed walks, this one hands its starting unions to the calculator too, so S is
    // first in the record.
    grafo.CalcularGrafoNoDirigido(*semillas, calculador);

    EXPECT_EQ(grafo.GetCountConValor(), grafo.GetcountUniones() - 1);
    EXPECT_THAT(grafo.GetListaSinValor(), ElementsAre("D"));
    EXPECT_THAT(calculador.orden, ElementsAre("S", "A", "B", "C"));
    // A neighbour adds what it holds at that moment: one not yet evaluated counts as 0, so each
    // value depends on the order of the flood.
    EXPECT_EQ(Valor("S"), 101);  // 100 + (A's 0 + flow 1)
    EXPECT_EQ(Valor("A"), 102);  // own 0 + S's 101 + flow 1 + B's 0
    EXPECT_EQ(Valor("C"), 102);  // B's 102; D lies behind a closed arc
    EXPECT_FALSE(grafo.GetUnion("D")->GetMarcada());

    grafo.DesmarcarUniones();
    auto todas = g.Lista("S", "A");
    EXPECT_FALSE(grafo.TodasMarcadas(*todas));
    // An empty list has no unmarked union, so the answer is true even after all marks were taken
    // off.
    EXPECT_TRUE(grafo.TodasMarcadas(*g.Lista()));
}

TEST_F(GrafoTest, CalculatorThatDoesNotMarkCannotLoopForever) {
    g.U("S");
    g.U("A");
    g.U("B");
    g.A("P1", "S", "A");
    g.A("P2", "A", "B");
    auto fuentes = g.Lista("S");
    CalculoSinMarcar calculador(grafo.GetListaUniones(), grafo.GetListaArcos());
    // A union that is still unmarked after its evaluation would be picked again without end. The
    // walk has to notice this by itself, since it cannot rely on the calculator, and it reports a
    // failure of the graph kind.
    const std::string texto = "El recorrido no termina: el calculador no marca las uniones que evalúa";
    EXPECT_EQ(Mensaje([&] { grafo.CalcularGrafo(*fuentes, calculador); }), "[TGrafo.CalcularGrafo]" + texto);
    EXPECT_EQ(Mensaje([&] { grafo.CalcularGrafoNoDirigido(*fuentes, calculador); }),
              "[TGrafo.CalcularGrafoNoDirigido]" + texto);
    EXPECT_THROW(grafo.CalcularGrafo(*fuentes, calculador), TGrafoException);
}

TEST_F(GrafoTest, BaseCalculatorRefusesAMissingUnion) {
    auto calculador = Calculador();
    // The qualified call goes past the recording override, which would read the ID of a null union
    // before the base could refuse it.
    EXPECT_EQ(Mensaje([&] { calculador.TCalculoARIGenerico::CalcularValor(nullptr); }),
              "MyUnion NO es una union válida");
}

TEST_F(GrafoTest, MapSearchesUseTheScaleThenOffsetTransform) {
    // In ID order the unions are A, B, C and the arcs O, P; the searches answer with these places,
    // counted from 1, or -1 when nothing is near. A is added after B and lies farther from (5.2,
    // 5), so its winning there shows that order decides, not distance.
    g.U("B", 5, 5);
    g.U("A", 5.5, 5);
    g.U("C", 20, 5);
    g.A("P", "B", "C");
    g.A("O", "A", "B");

    // Scale 2 and offset 10: (5, 5) is seen at (20, 20).
    EXPECT_EQ(grafo.BuscarUnion(20, 20, 0, 10, 2, 10, 2), 2);
    // Without the transform B stays at (5, 5), and a tolerance of 0 admits no distance at all.
    EXPECT_EQ(grafo.BuscarUnion(20, 20, 0, 0, 1, 0, 1), -1);
    // Both A and B lie within the tolerance: the first in ID order wins.
    EXPECT_EQ(grafo.BuscarUnion(5.2, 5, 1, 0, 1, 0, 1), 1);

    // Set to true beforehand, so that the false expected below proves that the search writes it
    // even when no union is near. The point (12, 5.5) is 0.5 above P, which runs along y = 5 from
    // x = 5 to x = 20.
    bool sobreUnion = true;
    EXPECT_EQ(grafo.BuscarArco(sobreUnion, 12, 5.5, 1), 2);  // P, the second arc in ID order
    EXPECT_FALSE(sobreUnion);
    EXPECT_EQ(grafo.BuscarArco(sobreUnion, 5.2, 5, 0.5), 1);  // O, near A and B
    EXPECT_TRUE(sobreUnion);
    // Four units above P, beyond the tolerance of 1.
    EXPECT_EQ(grafo.BuscarArco(sobreUnion, 12, 9, 1), -1);
    EXPECT_FALSE(sobreUnion);
    // Transformed: P runs from (20, 20) to (50, 20).
    EXPECT_EQ(grafo.BuscarArcoTransformado(sobreUnion, 35, 20.5, 1, 10, 2, 10, 2), 2);
    EXPECT_FALSE(sobreUnion);
}

// The graph owns its elements: they go with it, arcs before unions.
TEST(GrafoPropiedad, DestroyingTheGraphDestroysItsElements) {
    // Static because a local struct cannot use the automatic variables of the function around it.
    static int vivos = 0;
    struct Contada : TUnion {
        Contada(const std::string& ID, TGrafo* G) : TUnion(ID, G, 0, 0, 0) { ++vivos; }
        ~Contada() override {
            // A count of 0 here means that arc P was destroyed, and so detached, before its ends.
            // The base part of the union is still alive in this destructor, so it can be asked.
            EXPECT_EQ(CountArcos(), 0);
            --vivos;
        }
    };
    {
        TGrafo grafo(TListaOrdenadaFabrica::GetInstance());
        auto* a = new Contada("A", &grafo);
        auto* b = new Contada("B", &grafo);
        grafo.AddUnion(a);
        grafo.AddUnion(b);
        grafo.AddArco(new TArcoPrueba("P", a, b, &grafo));
        EXPECT_EQ(vivos, 2);
    }
    // The graph went out of scope with the block above and took both unions with it; a deletion by
    // the test as well would destroy them twice.
    EXPECT_EQ(vivos, 0);
}

}  // namespace
