/*
 * Checks that unions and arcs of a graph stay consistent with each other. An arc names its two
 * ends and each of those unions lists the arc, so moving, deleting or refusing an arc has to leave
 * both sides in agreement. The direction and active flags then decide which neighbours and arcs a
 * union reports. Later tests cover copies, variables reached by keyword, arithmetic on
 * coordinates, the text form and the messages of the graph exceptions. The fixture gives each test
 * its own graph with unions A, B and C.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrafoPrueba.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/NalvoError.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

std::vector<std::string> Ids(TListaGenerica& lista) {
    std::vector<std::string> ids;
    for (int i = 1; i <= lista.Count(); ++i) ids.push_back(lista.MoveTo(i)->GetID());
    return ids;
}

std::vector<std::string> Ids(const std::unique_ptr<TListaGenerica>& lista) { return Ids(*lista); }

class UnionArcoTest : public ::testing::Test {
protected:
    // Must stay ahead of the pointers: members are initialized in declaration order, and the
    // unions below are created through g.
    GrafoPrueba g;
    TUnion* a = g.U("A");
    TUnion* b = g.U("B");
    TUnion* c = g.U("C");
};

TEST_F(UnionArcoTest, DirectionAndActiveFlagDecideTheNeighbourLists) {
    TArcoPrueba* p = g.A("P", "A", "B", -2);
    EXPECT_TRUE(p->GetActivo());
    EXPECT_TRUE(p->GetSentido());
    // The qualified call bypasses any override and reads TArco's own version, which gives 0. The
    // inflow checked below is 2 for the same arc, so the flow of -2 counts by its absolute value
    // there.
    EXPECT_EQ(p->TArco::GetCaudalAbsoluto(), 0);

    EXPECT_THAT(Ids(b->GetArcosEntrada()), ElementsAre("P"));
    EXPECT_THAT(Ids(b->GetUnionesAguasArriba()), ElementsAre("A"));
    EXPECT_THAT(Ids(b->GetUnionesAguasAbajo()), ElementsAre());
    EXPECT_THAT(Ids(a->GetArcosEntrada()), ElementsAre());
    EXPECT_THAT(Ids(a->GetUnionesAguasArriba()), ElementsAre());
    EXPECT_THAT(Ids(a->GetArcosSalida()), ElementsAre("P"));
    EXPECT_THAT(Ids(a->GetUnionesAguasAbajo()), ElementsAre("B"));
    EXPECT_EQ(b->GetCaudalEntrada(), 2);
    EXPECT_EQ(a->GetCaudalEntrada(), 0);

    // Reverses upstream and downstream without touching the ends: B now feeds A, and the inflow of
    // 2 moves to A with it.
    p->SetSentido(false);
    EXPECT_THAT(Ids(a->GetUnionesAguasArriba()), ElementsAre("B"));
    EXPECT_THAT(Ids(b->GetUnionesAguasAbajo()), ElementsAre("A"));
    EXPECT_THAT(Ids(b->GetArcosEntrada()), ElementsAre());
    EXPECT_EQ(a->GetCaudalEntrada(), 2);

    p->SetSentido(true);
    p->SetActivo(false);
    for (TUnion* u : {a, b}) {
        EXPECT_EQ(u->GetArcosEntrada()->Count(), 0);
        EXPECT_EQ(u->GetArcosSalida()->Count(), 0);
        EXPECT_EQ(u->GetUnionesAguasArriba()->Count(), 0);
        EXPECT_EQ(u->GetUnionesAguasAbajo()->Count(), 0);
        EXPECT_EQ(u->GetUnionesVecinas()->Count(), 0);
        EXPECT_EQ(u->GetArcosAbiertos()->Count(), 0);
    }
    EXPECT_EQ(b->GetCaudalEntrada(), 2);  // closed arcs still count
}

TEST_F(UnionArcoTest, NeighboursFollowTheArcListAndSkipMarkedUnions) {
    g.A("P", "A", "B");
    g.A("Q", "C", "A");
    // The order comes from the arcs, P before Q, and the direction does not matter: B is reached
    // by a leaving arc and C by an entering one.
    EXPECT_THAT(Ids(a->GetUnionesVecinas()), ElementsAre("B", "C"));
    EXPECT_THAT(Ids(a->GetArcosAbiertos()), ElementsAre("P", "Q"));
    b->SetMarcada(true);
    EXPECT_THAT(Ids(a->GetUnionesVecinasNoMarcadas()), ElementsAre("C"));
    EXPECT_EQ(a->CountArcos(), 2);
    a->FirstArco();
    EXPECT_EQ(a->GetArco()->GetID(), "P");
    a->NextArco();
    EXPECT_EQ(a->GetArco()->GetID(), "Q");
    // One step past the last arc is allowed and sets the end condition; reading the arc from there
    // is what throws.
    a->NextArco();
    EXPECT_TRUE(a->EOFArco());
    EXPECT_THAT(Mensaje([&] { a->GetArco(); }), StartsWith("[TUnion.GetArco]"));
}

// The arc towards another union: a leaving one before any entering one, whatever the list order.
TEST_F(UnionArcoTest, ArcTowardsAUnionPrefersLeavingActiveArcs) {
    TArcoPrueba* entra = g.A("E", "B", "A");
    TArcoPrueba* sale = g.A("S", "A", "B");
    g.A("Q", "C", "A");
    const auto Hacia = [&](const char* id) {
        TArco* arco = a->ArcoActivoHacia(id);
        return arco ? arco->GetID() : std::string("ninguno");
    };
    // E was added first but enters A, so the leaving S wins. C has just the entering Q, which is
    // then accepted.
    EXPECT_EQ(Hacia("B"), "S");
    EXPECT_EQ(Hacia("C"), "Q");
    EXPECT_EQ(Hacia("A"), "S");  // its own ID is at one end of every arc
    EXPECT_EQ(Hacia("X"), "ninguno");
    EXPECT_EQ(b->ArcoActivoHacia("A")->GetID(), "E");
    // With S closed, the entering E becomes the answer and B is still a neighbour through it.
    // Closing E as well cuts B off, leaving C.
    sale->SetActivo(false);
    EXPECT_EQ(Hacia("B"), "E");
    EXPECT_THAT(a->Vecinas(), ElementsAre(b, c));
    entra->SetActivo(false);
    EXPECT_EQ(Hacia("B"), "ninguno");
    EXPECT_THAT(a->Vecinas(), ElementsAre(c));
}

TEST_F(UnionArcoTest, MovingAnEndKeepsBothSidesInStep) {
    TArcoPrueba* p = g.A("P", "A", "B");
    // The arc leaves B's list and joins C's, while A keeps it exactly once.
    p->SetUnionFin(c);
    EXPECT_THAT(Ids(a->GetArcos()), ElementsAre("P"));
    EXPECT_THAT(Ids(c->GetArcos()), ElementsAre("P"));
    EXPECT_EQ(b->CountArcos(), 0);

    EXPECT_EQ(Mensaje([&] { p->SetUnionFin(a); }),
              "[TArco.SetUnionFin]No se puede hacer el arco P de la unión A hasta sí misma");
    // The refused call must leave the end at C and the arc still in C's list.
    EXPECT_EQ(p->GetUnionFin(), c);
    EXPECT_THAT(Ids(c->GetArcos()), ElementsAre("P"));

    p->SetUnionIni(b);
    EXPECT_EQ(a->CountArcos(), 0);
    EXPECT_THAT(Ids(b->GetArcos()), ElementsAre("P"));

    // B goes from being the start of the arc to being its end, so it must list P once and not
    // twice or zero times, while C drops it.
    p->SetUniones(a, b);
    EXPECT_THAT(Ids(a->GetArcos()), ElementsAre("P"));
    EXPECT_THAT(Ids(b->GetArcos()), ElementsAre("P"));
    EXPECT_EQ(c->CountArcos(), 0);
    EXPECT_EQ(Mensaje([&] { p->SetUniones(c, c); }),
              "[TArco.SetUniones]No se puede hacer el arco P de la unión C hasta sí misma");
}

TEST_F(UnionArcoTest, ElementsOfAnotherGraphAreRefusedAndChangeNothing) {
    TArcoPrueba* p = g.A("P", "A", "B");
    GrafoPrueba otro;
    TUnion* x = otro.U("X");
    TArcoPrueba* q = otro.A("Q", "X", otro.U("Y")->GetID());

    EXPECT_EQ(Mensaje([&] { p->SetUnionIni(x); }), "[TArco.SetUnionIni]La unión X pertenece a otro grafo");
    EXPECT_EQ(Mensaje([&] { p->SetUniones(x, c); }), "[TArco.SetUniones]La unión X pertenece a otro grafo");
    // C is acceptable and the refusal comes from X's AddArco, as the trace shows. The checks below
    // require that P keeps its old ends and that C ends up without it.
    EXPECT_EQ(Mensaje([&] { p->SetUniones(c, x); }),
              "[TArco.SetUniones][TUnion.AddArco]El arco P pertenece a otro grafo");
    EXPECT_EQ(p->GetUnionIni(), a);
    EXPECT_EQ(p->GetUnionFin(), b);
    EXPECT_THAT(Ids(a->GetArcos()), ElementsAre("P"));
    EXPECT_THAT(Ids(b->GetArcos()), ElementsAre("P"));

    EXPECT_EQ(Mensaje([&] { a->AddArco(q); }), "[TUnion.AddArco]El arco Q pertenece a otro grafo");
    // AddArco does not redirect an arc: the arc must already name the union as one of its ends.
    EXPECT_EQ(Mensaje([&] { c->AddArco(p); }), "[TUnion.AddArco]El arco P no apunta a la unión C");
    EXPECT_EQ(c->CountArcos(), 0);
}

TEST_F(UnionArcoTest, AnArcThatCannotBeBuiltLeavesNoTrace) {
    // An object whose constructor throws is not destroyed like a finished one, so the failed
    // construction itself must leave A without the arc.
    EXPECT_EQ(Mensaje([&] { TArcoPrueba("P", a, a, &g.grafo); }),
              "[TArco.SetUnionFin]No se puede hacer el arco P de la unión A hasta sí misma");
    EXPECT_EQ(a->CountArcos(), 0);
    EXPECT_EQ(Mensaje([&] { TArcoPrueba("", a, b, &g.grafo); }), "[TItem.Init]: Imposible crear TItem sin ID");
}

// An arc is detached by identity: a replacement with the same ID stays attached.
TEST_F(UnionArcoTest, ArcsAreDetachedByIdentityNotById) {
    // These arcs are created directly and not through g.A, and the test deletes both itself. For a
    // moment A and B each list two arcs called P.
    auto* viejo = new TArcoPrueba("P", a, b, &g.grafo);
    auto* nuevo = new TArcoPrueba("P", a, b, &g.grafo);
    delete viejo;
    ASSERT_EQ(a->CountArcos(), 1);
    a->FirstArco();
    EXPECT_EQ(a->GetArco(), nuevo);
    b->FirstArco();
    EXPECT_EQ(b->GetArco(), nuevo);

    // A copy names the same ends but is in no arc list: detaching it finds nothing.
    std::unique_ptr<TArcoPrueba> copia(nuevo->Clone());
    // Desconectar throws on a copy because neither end lists it, but destroying the copy must stay
    // silent and leave the real arc's entries alone.
    EXPECT_EQ(Mensaje([&] { copia->Desconectar(); }), "[TArco.Desconectar]Borrar ArcoEl elemento P no se encontró");
    copia.reset();
    EXPECT_EQ(a->CountArcos(), 1);
    EXPECT_EQ(b->CountArcos(), 1);

    nuevo->SetUnionFin(c);
    // A union will not drop an arc that still names it as an end; the arc has to be moved or
    // deleted instead.
    EXPECT_EQ(Mensaje([&] { c->BorrarArco(nuevo); }), "Borrar ArcoEl arco P está conectado a la unión C");
    delete nuevo;
    EXPECT_EQ(a->CountArcos(), 0);
    EXPECT_EQ(c->CountArcos(), 0);
}

TEST_F(UnionArcoTest, CopiesOfArcsAndUnions) {
    TArcoPrueba* p = g.A("P", "A", "B");
    p->SetMarcado(true);
    p->SetSentido(false);
    p->SetValorCalculo(7);
    std::unique_ptr<TArcoPrueba> copia(p->Clone());
    EXPECT_EQ(copia->GetID(), "P");
    EXPECT_EQ(copia->GetUnionIni(), a);
    EXPECT_EQ(copia->GetUnionFin(), b);
    EXPECT_TRUE(copia->GetMarcado());
    EXPECT_FALSE(copia->GetSentido());
    // The mark and the direction are copied, but the active flag and the calculated value start
    // afresh: p is active with 7, its copy inactive with 0.
    EXPECT_FALSE(copia->GetActivo());
    EXPECT_EQ(copia->GetValorCalculo(), 0);
    EXPECT_EQ(a->CountArcos(), 1);

    a->UpDateValores(1, 2, 3);
    a->SetCloro0(0.5);
    // The copy keeps the ID, owner, coordinates and Cloro0 but no arcs, because P still points to
    // the original A.
    std::unique_ptr<TUnion> u(a->Clone());
    EXPECT_EQ(u->GetID(), "A");
    EXPECT_EQ(u->GetOwner(), &g.grafo);
    EXPECT_EQ(u->GetZ(), 3);
    EXPECT_EQ(u->GetCloro0(), 0.5);
    EXPECT_EQ(u->CountArcos(), 0);
}

TEST_F(UnionArcoTest, UnionWithArcsCannotBeDestroyed) {
    g.A("P", "A", "B");
    // The refusal is a call that can throw. A destructor is noexcept by default, so an exception
    // leaving it would end the program.
    EXPECT_EQ(Mensaje([&] { a->VerificarDestruccion(); }), "[TUnion.Destroy]La unión A no puede tener arcos");
    EXPECT_NO_THROW(c->VerificarDestruccion());
}

TEST_F(UnionArcoTest, InitNeedsAnOwnerAndAnId) {
    EXPECT_EQ(Mensaje([] { TUnion("N", nullptr, 0, 0, 0); }),
              "[TUnion.Init(ID: String; Owner: TGrafo; X,Y,Z: Double)]El elemento Grafo no se encontró");
    EXPECT_EQ(Mensaje([&] { TUnion("", &g.grafo, 0, 0, 0); }),
              "[TUnion.Init(ID: String; Owner: TGrafo; X,Y,Z: Double)][TItem.Init]: Imposible crear TItem sin ID");
    TUnion nueva("0", &g.grafo, 1, 2, 3);
    // A new union starts unmarked and inactive, whereas the arcs made by g.A start active.
    EXPECT_FALSE(nueva.GetMarcada());
    EXPECT_FALSE(nueva.GetActiva());
    EXPECT_EQ(nueva.GetValorCalculo(), 0);
}

TEST_F(UnionArcoTest, VariablesByKeyword) {
    // Every writable keyword of the table round-trips; the step is ignored.
    double valor = 1.5;
    for (const TVariableUnion& v : TUnion::GetVariables()) {
        // Entries without a setter are read-only and are skipped; SECTOR below can be read by
        // keyword but not written.
        if (!v.Set) continue;
        a->SetValor(v.Nombre, valor);
        EXPECT_EQ(a->GetValor(v.Nombre), valor) << v.Nombre;
        EXPECT_EQ(a->GetValorEnPaso(v.Nombre, 9), valor) << v.Nombre;
        valor += 1;
    }
    EXPECT_EQ(a->GetX(), 1.5);
    EXPECT_EQ(a->GetQuimico0(), 7.5);

    a->SetSector(3);
    EXPECT_EQ(a->GetValor("SECTOR"), 3);
    try {
        a->SetValor("SECTOR", 5);
        FAIL();
    } catch (const NalvoAssertionError& e) {
        EXPECT_THAT(e.what(), StartsWith("La variable SECTOR NO esta definida en TUnion ("));
    }
    EXPECT_EQ(a->GetSector(), 3);
    EXPECT_THROW(a->GetValor("x"), NalvoAssertionError);
    // This text has two spaces before "en" where SetValor's has one, and the comparison depends on
    // it.
    EXPECT_THAT(Mensaje([&] { a->GetValor("DEMANDA"); }),
                StartsWith("La variable DEMANDA NO esta definida  en TUnion ("));
}

TEST_F(UnionArcoTest, ArithmeticOnCoordinates) {
    a->UpDateValores(10, 20, 30);
    a->AplicarSuma("X", 1);
    a->AplicarResta("Y", 5);
    a->AplicarMultiplicacion("Z", 2);
    EXPECT_EQ(a->GetX(), 11);
    EXPECT_EQ(a->GetY(), 15);
    EXPECT_EQ(a->GetZ(), 60);
    a->AplicarDivision("Z", 4);
    a->AplicarSustitucion("X", -1);
    double x, y, z;
    a->GetValores(x, y, z);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 15);
    EXPECT_EQ(z, 15);

    const std::string division = "Valor debe ser Diferente de 0 al aplicar división  en la unión";
    // The zero divisor is checked before the variable name: DEMANDA_BASE gives the division
    // message here, although AplicarSuma rejects that name itself.
    EXPECT_EQ(Mensaje([&] { a->AplicarDivision("X", 0); }), division);
    EXPECT_EQ(Mensaje([&] { a->AplicarDivision("DEMANDA_BASE", 0); }), division);
    EXPECT_EQ(Mensaje([&] { a->AplicarSuma("DEMANDA_BASE", 1); }),
              "La variable DEMANDA_BASE no es válida para unión");
    EXPECT_EQ(Mensaje([&] { a->AplicarSuma("CLORO0", 1); }), "La variable CLORO0 no es válida para unión");
    // x still holds the -1 read earlier, so this proves that the refused division left X alone.
    EXPECT_EQ(x, a->GetX());
}

TEST_F(UnionArcoTest, TextForm) {
    g.A("P", "A", "B");
    a->UpDateValores(1.5, -2, 0);
    a->SetValorCalculo(100);
    a->SetMarcada(true);
    // Flags are written as numbers, -1 for true and 0 for false, and decimals carry no trailing
    // zeros. Tabs and spaces are part of the expected text.
    EXPECT_EQ(a->GetTexto(), "A\tNumArcos = 1\tX =\t1.5\tY =\t-2\tZ =\t0\tValor =\t100\tMarcada =\t-1\tActivo =\t0");
}

TEST(GrafoExcepciones, Messages) {
    struct Caso {
        // Holds its own copy of the text: the exceptions in the table are temporaries, gone once
        // the array is built, and a bare pointer from what() would dangle.
        std::string mensaje;
        const char* esperado;
    };
    const Caso casos[] = {
        {TGrafoException("texto").what(), "texto"},
        {TEmbalseException("E1").what(), "Error en el embalse E1"},
        {TElementoYaExisteException("N1").what(), "El elemento N1 ya existe"},
        {TElementoNoEncontradoException("N1").what(), "El elemento N1 no se encontró"},
        {TArcoDeOtroGrafoException("P1").what(), "El arco P1 pertenece a otro grafo"},
        {TUnionDeOtroGrafoException("N1").what(), "La unión N1 pertenece a otro grafo"},
        {TArcoEnLaMismaUnionException("P1", "N1").what(), "No se puede hacer el arco P1 de la unión N1 hasta sí misma"},
        {TUnionNoPuedeTenerArcosException("N1").what(), "La unión N1 no puede tener arcos"},
        {TArcoNoApuntaAUnionException("P1", "N1").what(), "El arco P1 no apunta a la unión N1"},
        {TArcoConectadoException("P1", "N1").what(), "El arco P1 está conectado a la unión N1"},
        {TRedException("Red1", "falla").what(), "Error en la red Red1\tfalla"},
        {TLaUnionNoEsUnEmbalseException("N1").what(), "La unión N1 no es un embalse"},
        {TLaUnionNoEsUnNodoException("N1").what(), "La unión N1 no es un nodo"},
        {TElArcoNoEsUnTuboException("P1").what(), "El arco P1 no es un tubo"},
        {TNivelTanqueException("T1", 4, "Vacío").what(), "Error en el tanque T1.\nVacío"},
        {TNivelesTanquesException().what(), "Uno o más tanques han violado las restricciones de nivel"},
        {TNodosDesconectadosException({}).what(),
         "Error en el cálculo. Hay dos posibles razones:\n1. Hay uniones sin Tubos.\n"
         "2. Hay uniones con todos sus tubos cerrados"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.mensaje, c.esperado);

    const TEmbalseException embalse("E1");
    // Code that catches TGrafoException by reference therefore receives this one too.
    EXPECT_NE(dynamic_cast<const TGrafoException*>(&embalse), nullptr);
    const TArcoConectadoException conectado("P1", "N1");
    EXPECT_EQ(conectado.GetIDArco(), "P1");
    EXPECT_EQ(conectado.GetIDUnion(), "N1");

    // Collects single tank errors and returns their messages in the order they were added. The
    // time step, 4 here, is kept in the tank exception but does not appear in its message.
    TNivelesTanquesException niveles;
    niveles.Add(TNivelTanqueException("T1", 4, "a"));
    niveles.Add(TNivelTanqueException("T2", 4, "b"));
    EXPECT_EQ(niveles.Count(), 2);
    EXPECT_THAT(niveles.GetMensajes(), ElementsAre("Error en el tanque T1.\na", "Error en el tanque T2.\nb"));
    EXPECT_EQ(TNivelTanqueException("T1", 4, "a").GetPasoTiempo(), 4);
}

TEST(GrafoExcepciones, DisconnectedListTextBreaksEveryFifthId) {
    // Every ID is followed by a separator, the last one included: a tab, or a carriage return
    // after each fifth. Seven IDs thus end in a tab and ten in a carriage return.
    EXPECT_EQ(TNodosDesconectadosException({"1", "2", "3", "4", "5", "6", "7"}).GetListaTexto(),
              "1\t2\t3\t4\t5\r6\t7\t");
    EXPECT_EQ(TNodosDesconectadosException({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}).GetListaTexto(),
              "1\t2\t3\t4\t5\r6\t7\t8\t9\t10\r");
    EXPECT_EQ(TNodosDesconectadosException({}).GetListaTexto(), "");
}

}  // namespace
