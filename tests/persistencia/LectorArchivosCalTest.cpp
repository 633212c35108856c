/*
 * Writes short .cal texts to a file, reads them and checks the groups and actions that appear in
 * control and the operations the reader hands back. In these texts [PRIMARIO] lines form groups
 * from listed IDs or a condition, [GRUPO] lines combine existing groups, [ACCION] lines pair a
 * group with a change, and [FIN] stops the reading. The reader works on the same network as the
 * fixture, so a test that runs several texts must either rebuild the network or rely on a failed
 * read being undone.
 */
#include "persistencia/LectorArchivosCal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logica/grupos/Accion.h"
#include "logica/grupos/Grupo.h"
#include "logica/red/Tubo.h"
#include "tests/logica/red/ControlRedPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

class LectorCalPrueba : public ControlRedPrueba, protected CarpetaPrivada {
protected:
    // The basic network with base demands N1 0.0015 and N2 0.005.
    LectorCalPrueba() { Construir(); }

    // Also called between cases, since groups made by one text would otherwise still exist when
    // the next is read. The two demands lie on either side of 0.002 so that a range condition can
    // tell the nodes apart.
    void Construir() {
        control.NuevaRed();
        RedBasica();
        control.SetValorVariable("NODO", "DEMANDA_BASE", "N1", 0.0015);
        control.SetValorVariable("NODO", "DEMANDA_BASE", "N2", 0.005);
    }

    // The reader is a temporary that dies within this statement; the caller becomes the owner of
    // the operations.
    std::vector<std::unique_ptr<TOperacion>> LeerCal(const std::string& Texto) {
        return TLectorArchivosCal(Escribir("x.cal", Texto)).GetOperaciones();
    }

    std::vector<std::string> Miembros(const std::string& Grupo) {
        std::vector<std::string> ids;
        for (const auto* m : control.GetGrupo(Grupo).GetMiembros()) ids.push_back(m->GetID());
        return ids;
    }
};

struct CasoGrupo {
    const char* caso;
    const char* texto;
    const char* grupo;
    std::vector<std::string> miembros;
};

TEST_F(LectorCalPrueba, LineasQueFormanGrupos) {
    // The texts cover the tolerated forms: comment lines, a section mark with spaces before it and
    // words after it, and an empty field between two IDs, which is skipped. ENTRE 0.001 and 0.002
    // takes N1 with 0.0015 and leaves out N2 with 0.005. In a UNION line the second field may hold
    // any text.
    const CasoGrupo casos[] = {
        {"comentarios y marcas con texto alrededor",
         "// grupos de prueba\r\n//otro\r\n   [PRIMARIO] tubos\r\nG1,TUBOS,VALORES,T1,,T2,\r\n", "G1", {"T1", "T2"}},
        {"condicion ENTRE", "[PRIMARIO]\nG2,NODOS,CONDICION,DEMANDA,ENTRE,0.001,0.002\n", "G2", {"N1"}},
        {"condicion TODOS sin valor", "[PRIMARIO]\nG3,TUBOS,CONDICION,DIAMETRO,TODOS\n", "G3", {"T1", "T2", "T3"}},
        {"union de grupos", "[PRIMARIO]\nG1,TUBOS,VALORES,T1\nG2,TUBOS,VALORES,T3\n[GRUPO]\nG4,lo que sea,UNION,G1,G2\n",
         "G4", {"T1", "T3"}},
        {"embalses", "[PRIMARIO]\nG5,EMBALSES,VALORES,E1\n", "G5", {"E1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Construir();
        EXPECT_TRUE(LeerCal(c.texto).empty());
        ASSERT_TRUE(control.ExisteGrupo(c.grupo));
        EXPECT_EQ(Miembros(c.grupo), c.miembros);
    }
}

TEST_F(LectorCalPrueba, FinEnMedioYTiposIgnorados) {
    // A type the reader does not handle and a line without a group name are passed over without an
    // error, and G1 after them is still read. G9 comes after [FIN], so it must not exist even
    // though its section is well formed.
    LeerCal("[PRIMARIO]\nG5,VALVULAS,VALORES,T1\n,TUBOS,VALORES,T1\nG1,TUBOS,VALORES,T1\n[FIN]\n[PRIMARIO]\n"
            "G9,TUBOS,VALORES,T3\n");
    EXPECT_TRUE(control.ExisteGrupo("G1"));
    EXPECT_FALSE(control.ExisteGrupo("G5"));
    EXPECT_FALSE(control.ExisteGrupo("G9"));
    EXPECT_FALSE(control.ExisteGrupo(""));
}

TEST_F(LectorCalPrueba, AccionMultiplicarDaUnaOperacion) {
    const auto operaciones = LeerCal("[PRIMARIO]\nG1,TUBOS,VALORES,T1\n[ACCION]\nG1,LONGITUD,MULTIPLICAR,1.5\n");
    // The file says MULTIPLICAR but the action is stored as MULTIPLICACION. Its description serves
    // as its identifier, so the expected text is built with the same function.
    const std::string accion = TAccion::Describir("TUBO", "LONGITUD", "MULTIPLICACION", 1.5);
    EXPECT_EQ(control.GetListaAcciones(), std::vector<std::string>{accion});
    ASSERT_EQ(operaciones.size(), 1u);
    EXPECT_EQ(operaciones[0]->GetAccion(), accion);
    EXPECT_EQ(operaciones[0]->GetGrupo(), "G1");
    EXPECT_EQ(control.GetOperacionAccion(accion), "MULTIPLICACION");
}

// Each file first replaces the group G3 and adds G1 with an action, then fails.
TEST_F(LectorCalPrueba, LineaFallidaNombraSuNumeroYNoDejaNada) {
    struct Caso {
        const char* caso;
        const char* resto;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"dos campos", "[PRIMARIO]\nG6,TUBOS\n", "Línea: 7: \" G6,TUBOS\""},
        {"línea vacía", "[PRIMARIO]\nG2,TUBOS,VALORES,T1\n\nG5,TUBOS,VALORES,T2\n", "Línea: 8: \" \""},
        {"número que no se lee", "G1,LONGITUD,SUMAR,abc\n", "Línea: 6: \" G1,LONGITUD,SUMAR,abc\""},
        {"ID que no es del tipo", "[PRIMARIO]\nG2,TUBOS,VALORES,N1\n", "Línea: 7: \" G2,TUBOS,VALORES,N1\""},
        {"grupo vacío en una operación", "[GRUPO]\nG4,x,UNION,G1,,G3\n", "Línea: 7: \" G4,x,UNION,G1,,G3\""},
        {"grupo que no existe", "[GRUPO]\nG4,x,INTER,G1,G8\n", "Línea: 7: \" G4,x,INTER,G1,G8\""},
    };
    const std::string previa = TAccion::Describir("TUBO", "DIAMETRO", "SUMA", 1);
    control.NewGrupo("G3", "previo", "TUBO", "DIAMETRO", "TODOS", "", 0, 0);
    control.GetGrupo("G3").Remove(control.GetTubo("T1"));
    control.AddAccion("TUBO", "DIAMETRO", "SUMA", 1);
    // The network is not rebuilt between cases, so a case also depends on the previous failure
    // having been undone completely.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string texto = std::string("[PRIMARIO]\nG3,TUBOS,CONDICION,DIAMETRO,TODOS\nG1,TUBOS,VALORES,T1\n") +
                                  "[ACCION]\nG1,LONGITUD,SUMAR,2\n" + c.resto;
        EXPECT_EQ(Mensaje([&] { LeerCal(texto); }), c.mensaje);
        EXPECT_EQ(Miembros("G3"), (std::vector<std::string>{"T2", "T3"}));
        EXPECT_EQ(control.GetDescripcionGrupo("G3"), "previo");
        for (const char* grupo : {"G1", "G2", "G4", "G6"}) EXPECT_FALSE(control.ExisteGrupo(grupo)) << grupo;
        EXPECT_EQ(control.GetListaAcciones(), std::vector<std::string>{previa});
    }
}

TEST_F(LectorCalPrueba, ArchivoQueNoExiste) {
    // The constructor itself must raise the error, as no other call is made on the reader.
    EXPECT_NE(Mensaje([&] { TLectorArchivosCal(Ruta("falta.cal")); }), "(sin error)");
}

}  // namespace
