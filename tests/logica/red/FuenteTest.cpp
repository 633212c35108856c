/*
 * Checks how a reservoir answers reads and writes by variable name, how it keeps one head for all
 * time steps and how it is copied, and then how pipes are searched along their intermediate
 * vertices. The reservoir tests start from one reservoir, E1, with head 80 and elevation 50. The
 * vertex tests start from pipe T1 between nodes A and B, and register vertices on it through a
 * helper that also keeps them alive. Refused operations are checked by exception type or by
 * message text.
 */
#include "logica/red/Fuente.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "logica/red/GrafoVertice.h"
#include "logica/red/Vertice.h"
#include "tests/logica/red/RedPrueba.h"

namespace {

class EmbalseTest : public RedPrueba {
protected:
    EmbalseTest() : embalse(Embalse("E1", 80, 50)) {}
    TEmbalse* embalse;
};

TEST_F(EmbalseTest, CadaVariableSeLeeEscribeORefusaSegunSuTabla) {
    // Written and read back; the step is ignored.
    for (const char* nombre : {"LGH", "PRESION", "DEMANDA", "TRAZADOR", "EDAD", "CONCENTRACION", "PROCEDENCIA"}) {
        SCOPED_TRACE(nombre);
        embalse->SetValor(nombre, 7.5);
        EXPECT_EQ(embalse->GetValor(nombre), 7.5);
        EXPECT_EQ(embalse->GetValorEnPaso(nombre, 12), 7.5);
    }
    // LGH_Ideal is a read-only alias of LGH: reading it gives the head, while writing it is
    // refused further down.
    EXPECT_EQ(embalse->GetValor("LGH_Ideal"), embalse->GetValor("LGH"));
    embalse->SetValor("DISTANCIA", 5);
    // The written 5 is stored and GetDistancia returns it, but the read by name stays at 0.
    EXPECT_EQ(embalse->GetValor("DISTANCIA"), 0);  // a source is a distance origin
    EXPECT_EQ(embalse->GetDistancia(), 5);
    // Quality writes go to the union's initial values.
    const std::pair<const char*, double (TUnion::*)() const> iniciales[] = {
        {"CLORO", &TUnion::GetCloro0},
        {"TRIHALOMETANO", &TUnion::GetTHM0},
        {"QUIMICO", &TUnion::GetQuimico0},
        {"EDAD_DINAMICA", &TUnion::GetEdad0},
    };
    for (const auto& [nombre, inicial] : iniciales) {
        embalse->SetValor(nombre, 0.4);
        EXPECT_EQ(std::invoke(inicial, *embalse), 0.4) << nombre;
        EXPECT_EQ(Mensaje([&] { embalse->GetValor(nombre); }),
                  std::string("La variable ") + nombre + " no está definida para TFuente");
    }
    // Other names go to the union.
    embalse->SetValor("X", 3);
    // X is not in the source's table, yet it works because the union knows it. A name that is
    // refused there as well still yields a message that mentions TFuente.
    EXPECT_EQ(embalse->GetValor("X"), 3);
    EXPECT_EQ(Mensaje([&] { embalse->SetValor("LGH_Ideal", 1); }),
              "La variable LGH_Ideal no está definida para TFuente");
    EXPECT_EQ(Mensaje([&] { embalse->GetValor("FOO"); }), "La variable FOO no está definida para TFuente");
    EXPECT_EQ(Mensaje([&] { embalse->SetValor("SECTOR", 1); }), "La variable SECTOR no está definida para TFuente");
    // Every entry of the table is covered above.
    std::set<std::string> tabla;
    // Comparing the whole set makes this test fail when a variable is added to the table or
    // removed from it, a reminder to extend the cases above.
    for (const auto& v : TFuente::GetVariables()) tabla.insert(v.Nombre);
    EXPECT_EQ(tabla, (std::set<std::string>{"LGH", "PRESION", "DEMANDA", "TRAZADOR", "EDAD", "LGH_Ideal", "DISTANCIA",
                                            "CONCENTRACION", "PROCEDENCIA", "CLORO", "TRIHALOMETANO", "QUIMICO",
                                            "EDAD_DINAMICA"}));
}

TEST_F(EmbalseTest, LasOperacionesDeGrupoSonLasDeLaUnion) {
    embalse->AplicarSuma("Z", 5);
    EXPECT_EQ(embalse->GetZ(), 55);
    // The head can be set with SetValor but not changed by a group sum, because the union's rules
    // apply here and not the source's table.
    EXPECT_THROW(embalse->AplicarSuma("LGH", 1), NalvoError);
}

TEST_F(EmbalseTest, LaMismaCargaEnCadaPaso) {
    Reloj(24, 7);
    // The step number is ignored on writing and on reading: a head set at step 5 is also returned
    // for step 0 and for step 100.
    embalse->SetLGHEnPaso(5, 90);
    for (int paso : {0, 5, 23, 100}) EXPECT_EQ(embalse->GetLGHEnPaso(paso), 90);
    EXPECT_EQ(embalse->GetValor("LGH"), 90);
    embalse->SetNumPasos(24);
    EXPECT_EQ(embalse->GetValorTexto("LGH"), "90");
    EXPECT_EQ(embalse->GetValorTexto("ID"), "E1");
    EXPECT_EQ(embalse->GetValorTexto("DEMANDA"), "");
}

TEST_F(EmbalseTest, CopiarEnGrafoYCloneDanEmbalsesIndependientes) {
    embalse->SetValor("CONCENTRACION", 2);
    embalse->SetValor("DISTANCIA", 9);
    TGrafo otro(TListaOrdenadaFabrica::GetInstance());
    // Copy and clone are both taken while the head is 80. The later change to 1 must not reach
    // them, which is what the checks on 80 prove.
    TFuente* copia = embalse->CopiarEnGrafo("E2", &otro);
    otro.AddUnion(copia);
    std::unique_ptr<TItem> clon(embalse->Clone());
    embalse->SetValor("LGH", 1);
    ASSERT_EQ(typeid(*copia), typeid(TEmbalse));
    ASSERT_EQ(typeid(*clon), typeid(TEmbalse));
    EXPECT_EQ(copia->GetOwner(), &otro);
    EXPECT_EQ(copia->GetLGH(), 80);
    EXPECT_EQ(copia->GetZ(), 50);
    EXPECT_EQ(copia->GetConcentracion(), 2);
    // The distance is not carried over: the original holds 9 and the copy starts at 0, unlike the
    // concentration, which is copied.
    EXPECT_EQ(copia->GetDistancia(), 0);
    EXPECT_EQ(static_cast<TEmbalse&>(*clon).GetLGH(), 80);
}

TEST(FuenteCreacionTest, UnErrorAlCrearNombraLaFuente) {
    // The null graph makes the constructor throw. Only the start of the message is compared, as
    // the cause follows it.
    EXPECT_TRUE(EmpiezaCon(Mensaje([] { TEmbalse("E1", nullptr, 0, 0, 0); }), "Error al crear la fuente E1"));
}

// Node A is at (0, 0) and B at (10, 0), so without vertices T1 is the horizontal segment between
// them.
class GrafoVerticeTest : public RedPrueba {
protected:
    GrafoVerticeTest() : vertices(TListaOrdenadaFabrica::GetInstance(), &grafo) {
        Nodo("A", 0, 0, 0);
        Nodo("B", 0, 10, 0);
        Tubo("T1", "A", "B");
    }
    TVertice* Vertice(const std::string& ID, double X, double Y, const std::string& Tubo) {
        propios.push_back(std::make_unique<TVertice>(ID, &grafo, X, Y, 0, Tubo));
        vertices.AddVertice(propios.back().get());
        return propios.back().get();
    }
    // Owns the vertices, while the vertex graph receives plain pointers. It is declared before the
    // graph so that it is destroyed after it, and the pointers stay valid for the graph's whole
    // life.
    std::vector<std::unique_ptr<TVertice>> propios;
    TGrafoVertice vertices;
};

TEST_F(GrafoVerticeTest, ElArcoSeBuscaALoLargoDeSusVertices) {
    // Starts as true so that the false checked below must have been written by the search, even
    // when nothing is found.
    bool sobreUnion = true;
    // Far from the straight line A-B; the vertices are not registered yet.
    EXPECT_EQ(vertices.BuscarArco(sobreUnion, 5, 20.5, 1), -1);
    EXPECT_FALSE(sobreUnion);
    Vertice("V1", 0, 20, "T1");
    Vertice("V2", 10, 20, "T1");
    // T1 now runs (0, 0), (0, 20), (10, 20), (10, 0). The point (5, 20.5) is 0.5 from the middle
    // stretch, within the tolerance of 1, whereas (5, 0) is 5 away from both vertical legs.
    EXPECT_EQ(vertices.BuscarArco(sobreUnion, 5, 20.5, 1), 1);
    EXPECT_FALSE(sobreUnion);
    EXPECT_EQ(vertices.BuscarArco(sobreUnion, 5, 0, 1), -1);  // the straight line no longer counts
    // About 0.54 from node A, so the pipe is found and the flag also reports that the point is on
    // a node.
    EXPECT_EQ(vertices.BuscarArco(sobreUnion, 0.2, 0.5, 1), 1);
    EXPECT_TRUE(sobreUnion);
    // A registered pipe whose vertices are gone is the straight segment again.
    vertices.DelVertice("V1");
    vertices.DelVertice("V2");
    // Deleting its last vertex does not unregister the pipe; TieneVertices tells whether it is
    // registered, not whether vertices remain.
    EXPECT_TRUE(vertices.TieneVertices("T1"));
    EXPECT_EQ(vertices.BuscarArco(sobreUnion, 5, 0.5, 1), 1);
}

TEST_F(GrafoVerticeTest, LaListaDeVerticesDeUnTuboSeRellenaEnCadaLlamada) {
    Nodo("C", 0, 0, 10);
    Tubo("T2", "A", "C");
    Vertice("V1", 1, 1, "T1");
    Vertice("V2", 2, 2, "T2");
    Vertice("V3", 3, 3, "T1");
    // The reference is to one list shared by all calls. Asking for another pipe replaces its
    // contents, so finish with it or copy it before the next call.
    TListaGenerica& lista = vertices.GetVerticesTubo("T1");
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.MoveTo(2)->GetID(), "V3");
    vertices.GetVerticesTubo("T2");
    EXPECT_EQ(lista.Count(), 1);  // the same list, refilled
    EXPECT_EQ(vertices.GetListaTubos().Count(), 2);
    vertices.DelTubo("T2");
    EXPECT_FALSE(vertices.TieneVertices("T2"));
    EXPECT_THROW(vertices.DelTubo("T2"), NalvoError);
    vertices.DelVertice("V1");
    ASSERT_EQ(vertices.GetVerticesTubo("T1").Count(), 1);
    EXPECT_EQ(lista.MoveTo(1)->GetID(), "V3");
    // An unknown pipe gives an empty list, whereas deleting an unknown vertex or pipe throws.
    EXPECT_EQ(vertices.GetVerticesTubo("T9").Count(), 0);
    EXPECT_THROW(vertices.DelVertice("V9"), NalvoError);
    // V1 was removed from the graph above, but the object still exists and keeps its pipe ID:
    // DelVertice unregisters a vertex without destroying it.
    EXPECT_EQ(propios[0]->GetTuboID(), "T1");
    EXPECT_EQ(propios[0]->CountArcos(), 0);
}

}  // namespace
