// "Diametros.txt": the user's diameter sets read when the approximator loads its folder.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/diseno/AproximadorDiametros.h"
#include "logica/red/ControlVariable.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// The approximator is a shared instance, so sets loaded from a file would outlast the test;
// TearDown resets it before handing over to the base class.
class DiametrosArchivoPrueba : public CarpetaTemporal {
protected:
    void TearDown() override {
        TControlVariable::GetInstance().Restablecer();
        ap.Reiniciar();
        CarpetaTemporal::TearDown();
    }
    TDiameterAproximer& ap = TDiameterAproximer::GetInstance();
};

// Holds only the table of sets, so each test decides whether the table of diameters follows. The
// second set repeats a built-in name in lower case, and "Vacio" never gets a diameter.
const std::string kConjuntos =
    "[CONJUNTO_DIAMETROS]\r\n<NOMBRE\tUNIDAD>\r\nPropio\tMilimetros\r\ndiámetros por defecto\tMetros\r\n"
    "Vacio\tPulgadas\r\n[FIN CONJUNTO_DIAMETROS]\r\n\r\n";

TEST_F(DiametrosArchivoPrueba, ConjuntosDelArchivoAntesDeLosPredeterminados) {
    Escribir("Diametros.txt", kConjuntos +
                                  "[LISTA_DIAMETROS]\r\n<NOMBRE\tDIAMETRO>\r\nPropio\t\t110\r\nPropio\t90.5\r\n"
                                  "diámetros por defecto\t0.1\r\npropio\t7\r\n[FIN LISTA_DIAMETROS]\r\n\r\n");
    ap.CargarArchivoDiametros(carpeta_);
    EXPECT_EQ(ap.GetErrorArchivoDiametros(), "");
    // Sets from the file come first, in file order, and the one that differs from a built-in name
    // only in case is not listed.
    EXPECT_EQ(ap.GetNombresConjuntos(),
              (std::vector<std::string>{"Propio", "Vacio", "Diámetros por Defecto", "Benchmarck Hanoi",
                                        "Benchmarck Taichung", "Benchmarck Balerma"}));
    // The double tab before 110 still reads as one separator, while the row for "propio" in lower
    // case adds nothing to "Propio". Values stay in file order and in the set's own unit.
    EXPECT_EQ(ap.GetDiametrosConjunto("Propio"), (std::vector<double>{110, 90.5}));
    EXPECT_EQ(ap.GetUnidadConjunto("Vacio"), "Pulgadas");
    EXPECT_TRUE(ap.GetDiametrosConjunto("Vacio").empty());
    EXPECT_EQ(ap.GetConjunto("Diámetros por Defecto").GetNumDiametros(), 19);
    EXPECT_EQ(ap.GetNombreConjuntoActual(), "Diámetros por Defecto");

    ap.SetConjuntoDiametros("Propio");
    // Selecting the set gives its diameters in metres and ascending order: 90.5 mm becomes 0.0905.
    EXPECT_EQ(ap.GetDiametros(), (std::vector<double>{0.0905, 0.11}));
}

TEST_F(DiametrosArchivoPrueba, ArchivoRotoDejaLosPredeterminadosYSuMensaje) {
    const std::string ruta = Escribir("Diametros.txt", kConjuntos);
    ap.CargarArchivoDiametros(carpeta_);
    // With the table of diameters absent the load is rejected as a whole: even the sets that could
    // be read are left out, and the four built-in ones remain.
    EXPECT_EQ(ap.GetErrorArchivoDiametros(), "[TDiameterAproximer.CargarArchivoDiametros] " + ruta +
                                                 "\nLa tabla LISTA_DIAMETROS no esta en la Base de Datos");
    EXPECT_EQ(ap.GetNombresConjuntos().size(), 4u);
    EXPECT_EQ(ap.GetNombreConjuntoActual(), "Diámetros por Defecto");
}

TEST_F(DiametrosArchivoPrueba, SinArchivoOSinTablaDeConjuntos) {
    ap.CargarArchivoDiametros(carpeta_);
    EXPECT_EQ(ap.GetNombresConjuntos().size(), 4u);
    // A file without the table of sets is no error, unlike one that declares sets but has no table
    // of diameters.
    Escribir("Diametros.txt", "[OTRA]\r\n<A>\r\nx\r\n[FIN OTRA]\r\n\r\n");
    ap.CargarArchivoDiametros(carpeta_);
    EXPECT_EQ(ap.GetErrorArchivoDiametros(), "");
    EXPECT_EQ(ap.GetNombresConjuntos().size(), 4u);
}

}  // namespace
