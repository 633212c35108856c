// Action names, the ordered action list and operation keys.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/grupos/Accion.h"
#include "logica/grupos/Operacion.h"

// Checks how actions and operations build the names they are known by, and how the action list
// uses those names. An action joins its type, variable, operation and value into one text, and the
// list sorts, finds, refuses and removes actions by it. An operation joins an action's name to a
// group's name in the same way.
TEST(Accion, NombresConstruidosDeLosCuatroCampos) {
    struct Caso {
        const char* tipo;
        const char* variable;
        const char* operacion;
        double valor;
        const char* nombre;
    } casos[] = {
        {"TUBO", "DIAMETRO", "SUMA", 0.1, "TUBO: DIAMETRO+0.1"},
        {"NODO", "DEMANDA_BASE", "MULTIPLICACION", 1.5, "NODO: DEMANDA_BASE*1.5"},
        {"TUBO", "ESTADO", "CERRAR_TUBO", 0, "TUBO: ESTADO-CERRADO-0"},
        {"TUBO", "ESTADO", "ABRIR_TUBO", 0, "TUBO: ESTADO-ABIERTO-0"},
        {"TUBO", "RUGOSIDAD", "RESTA", 100, "TUBO: RUGOSIDAD-100"},
        {"TUBO", "RUGOSIDAD", "DIVISION", 0.25, "TUBO: RUGOSIDAD/0.25"},
        {"NODO", "Z", "SUSTITUCION", -3, "NODO: Z=-3"},
        {"TUBO", "DIAMETRO", "SUSTITUCION_UNIDAD_LONGITUD", 0.001, "TUBO: DIAMETRO=(/L)0.001"},
        {"TUBO", "DIAMETRO", "OTRA", 2, "TUBO: DIAMETRO2"},
    };
    // The operation becomes a sign between the variable and the value, so SUMA with 0.1 ends in
    // "+0.1" and SUSTITUCION with -3 in "=-3". An operation without a sign of its own, such as
    // OTRA, is not refused: the value follows the variable directly, and GetOperacion still
    // returns the text given.
    for (const auto& c : casos) {
        TAccion a(c.tipo, c.variable, c.operacion, c.valor);
        EXPECT_EQ(a.GetID(), c.nombre);
        EXPECT_EQ(a.GetOperacion(), c.operacion);
        EXPECT_DOUBLE_EQ(a.GetValor(), c.valor);
    }
}

TEST(Accion, ListaOrdenadaPorNombreSinRepetidos) {
    TListaAcciones lista;
    // Added out of alphabetical order, so the order read back below comes from the list and not
    // from the calls.
    lista.Add(std::make_unique<TAccion>("TUBO", "RUGOSIDAD", "SUMA", 1));
    lista.Add(std::make_unique<TAccion>("NODO", "DEMANDA_BASE", "SUMA", 1));
    lista.Add(std::make_unique<TAccion>("TUBO", "DIAMETRO", "SUMA", 1));
    std::vector<std::string> ids;
    for (const auto& a : lista.GetAcciones()) ids.push_back(a->GetID());
    EXPECT_EQ(ids, (std::vector<std::string>{"NODO: DEMANDA_BASE+1", "TUBO: DIAMETRO+1", "TUBO: RUGOSIDAD+1"}));

    try {
        // A new object with the same four fields has the same name, and that is what makes it a
        // duplicate.
        lista.Add(std::make_unique<TAccion>("TUBO", "DIAMETRO", "SUMA", 1));
        // Without this line the test would also pass when the duplicate was accepted and nothing
        // was thrown.
        FAIL();
    } catch (const TAccionException& e) {
        EXPECT_STREQ(e.what(), "Ya existe una acción con el nombre TUBO: DIAMETRO+1");
    }
    EXPECT_EQ(lista.Count(), 3);
    EXPECT_NE(lista.Get("TUBO: DIAMETRO+1"), nullptr);
    // The value is part of the name: "+2" is a different action from "+1", and a name not held
    // gives null instead of an exception.
    EXPECT_EQ(lista.Get("TUBO: DIAMETRO+2"), nullptr);
    // Removing hands the action back to the caller, so a second removal of the same name has
    // nothing to give and returns null.
    EXPECT_NE(lista.Quitar("TUBO: DIAMETRO+1"), nullptr);
    EXPECT_FALSE(lista.Existe("TUBO: DIAMETRO+1"));
    EXPECT_EQ(lista.Quitar("TUBO: DIAMETRO+1"), nullptr);
}

TEST(Operacion, Clave) {
    TOperacion o("TUBO: DIAMETRO+0.1", "G1");
    EXPECT_EQ(o.GetNombre(), "TUBO: DIAMETRO+0.1-EN EL GRUPO-G1");
    // An empty group is accepted and the separator stays, so the key still shows where the
    // action's name ends.
    EXPECT_EQ(TOperacion("A", "").GetNombre(), "A-EN EL GRUPO-");
    EXPECT_EQ(o.GetAccion(), "TUBO: DIAMETRO+0.1");
    EXPECT_EQ(o.GetGrupo(), "G1");
}
