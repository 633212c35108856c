// A whole session without windows: data, generation, network, calculation, design, save and
// reopen.
#include <gtest/gtest.h>

#include "AvancePrueba.h"
#include "pelmar2b/CarpetaTrabajo.h"
#include "pelmar2b/Riego.h"

using namespace pelmar2b;

TEST(GuionProyecto, NuevoCalcularDisenarGuardarYReabrir) {
    TAvanceGrabado avance;
    TMensajesGrabados mensajes;
    Riego r;
    // The project is given addresses, so both recorders are declared before r and are destroyed
    // after it.
    r.SetAvance(&avance);
    r.SetNotificador(&mensajes);
    r.SetDatosRLAF(2, 20, 10, 0.5, 0.9, 0.05, 4);
    r.GenerarLaterales(120, 8, 300, 0, 3, 50, 0.0015, 16, 0.0015, 4, 1.5, 90);
    r.GenerarLaterales(80, 4, 300, 200, 1, 40, 0.0015, 16, 0.0015, 4, 2, 0);
    r.AgregarNodoRed(1, 0, 0, 0, 0);
    r.AgregarNodoRed(2, 0, 150, 50, 1);
    r.AgregarTuboRed(1, 2, 2, 0.0015, 0);
    // Ends 3 and 4 are the two generated sub-modules, which are numbered after nodes 1 and 2.
    r.AgregarTuboRed(2, 3, 2, 0.0015, 0);
    r.AgregarTuboRed(2, 4, 2, 0.0015, 0.5);
    r.PrepararRed();

    r.CalcularSubModulos();
    ASSERT_TRUE(r.SubModulosCalculados());
    EXPECT_EQ(r.DisenarRed(30), "Diseño Preliminar Finalizado.");
    ASSERT_TRUE(r.DisenoCorrecto());
    const double necesaria = r.SubModuloCritico();
    // The critical sub-module needs less than the 30 supplied, so the design has head to spare.
    EXPECT_LT(necesaria, 30);
    EXPECT_EQ(mensajes.mensajes.size(), 1u);

    const auto ruta = CarpetaTrabajo() / "guion.pm2";
    // Reading back must use the same separator as writing, here a tab.
    r.GuardarArchivo(ruta, '\t');

    Riego reabierto;
    reabierto.LeerArchivo(ruta, '\t', 2);
    reabierto.PrepararRed();
    // The pump head is set by hand to the 30 used for the design, and the network is then checked
    // rather than designed again, so both projects are compared under equal conditions.
    reabierto.FijarCabezaBomba(30);
    reabierto.ComprobarDiseno();
    ASSERT_EQ(reabierto.NumeroSubModulos(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(reabierto.CabezaSubModulo(i), r.CabezaSubModulo(i), 1e-12);
        EXPECT_NEAR(reabierto.CaudalSubModulo(i), r.CaudalSubModulo(i), 1e-15);
    }
    for (int i = 0; i < r.NumeroTubos(); ++i) {
        EXPECT_EQ(reabierto.DiametroTubo(i), r.DiametroTubo(i));
        EXPECT_NEAR(reabierto.CaudalTubo(i), r.CaudalTubo(i), 1e-15);
    }
    // Positions start at 1 and cover nodes and then sub-modules, hence the sum as the upper limit.
    for (int p = 1; p <= r.NumeroNodos() + r.NumeroSubModulos(); ++p)
        EXPECT_NEAR(reabierto.LGHNodo(p), r.LGHNodo(p), 1e-9) << p;
    EXPECT_NEAR(reabierto.SubModuloCritico(), necesaria, 1e-9);
    EXPECT_EQ(mensajes.mensajes.size(), 1u);  // the reopened project has no notifier of its own

    // Calculating the reopened project again gives the same sub-module results.
    reabierto.CalcularSubModulos();
    // The tolerance is wider than the 1e-12 used after reading, since these heads have just been
    // calculated anew.
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(reabierto.CabezaSubModulo(i), r.CabezaSubModulo(i), 1e-9);
}
