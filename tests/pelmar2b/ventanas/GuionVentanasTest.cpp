// A project carried from nothing to a saved, reopened and printed design through the menus and
// forms alone, checked against the same steps run on the project directly.
#include <QComboBox>
#include <QTest>
#include <cmath>

#include "PruebaPelmar.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "pelmar2b/HidraUtils.h"
#include "pelmar2b/ventanas/CamposForma.h"

namespace pelmar2b {
namespace {

class GuionVentanas : public PruebaPelmar {
protected:
    // The menu item, then a picture of the main window.
    void Paso(const char* item, const std::string& pantalla) {
        Menu(item);
        QCoreApplication::processEvents();
        GuardarPantalla(Principal(), "pelmar2b_guion_" + pantalla);
    }
    // The node form adds one node.
    void Nodo(const char* id, const char* x) {
        ventanas.Actuar([=](QDialog& d) {
            Teclear(d, "Edit2", id);
            Teclear(d, "Edit3", x);
            Teclear(d, "Edit4", "0");
            Teclear(d, "Edit5", "0");
            Pulsar(d, "BitBtn3");
            Pulsar(d, "BitBtn2");
        });
        Paso("Nodos1", std::string("nodo") + id);
    }
    // The pipe form adds a 2-inch pipe between two positions (from 0 in its lists).
    void Tubo(int inicio, int fin) {
        ventanas.Actuar([=](QDialog& d) {
            Elegir(d, "ComboBox2", inicio);
            Elegir(d, "ComboBox3", fin);
            AgregarTubo(d, "2");
            Pulsar(d, "BitBtn2");
        });
        Paso("Tubos1", "tubo" + std::to_string(inicio + 1));
    }
    // The design form with its 40 m.
    void Disenar(const std::string& pantalla) {
        ventanas.Actuar([](QDialog& d) {
            EXPECT_EQ(Texto(d, "Edit1"), "40");
            Pulsar(d, "BitBtn1");
        });
        Paso("DiseodeNalvo1", pantalla);
    }

    // The same steps on a project without windows: defaults, the generated sub-module at the
    // form's first values, station 1 and node 2, two 2-inch pipes, calculation, design with 40 m.
    static void Referencia(Riego& r) {
        r.SetDatosRLAF(r.Ne(), r.T(), r.Hm(), r.X(), r.CU(), r.CV(), r.Qm());
        r.GenerarLaterales(400, 16, 0, 0, 0, 25.4, 0.0015, 25.4, 0.0015, 5, 5, 0);
        r.AgregarNodoRed(1, 0, -100, 0, 0);
        r.AgregarNodoRed(2, 0, -50, 0, 0);
        r.AgregarTuboRed(1, 2, 2, 0.0015, 0);
        r.AgregarTuboRed(2, 3, 2, 0.0015, 0);
        r.PrepararRed();
        r.CalcularSubModulos();
        r.DisenarRed(40);
    }
};

TEST_F(GuionVentanas, FromNothingToASavedReopenedAndPrintedDesign) {
    Principal().show();
    Riego ref;
    Referencia(ref);
    const double necesaria = ref.SubModuloCritico();
    EXPECT_NEAR(ref.CabezaSubModulo(0), 34.97, 0.01);
    EXPECT_NEAR(ref.CaudalSubModulo(0) * 1000, 2.442, 0.001);
    EXPECT_EQ(ref.DiametroTubo(0), 2);
    EXPECT_EQ(ref.DiametroTubo(1), 2);
    EXPECT_NEAR(necesaria, 37.98, 0.01);

    // 1. New, the RLAF data as they are, a generated sub-module.
    Paso("Nuevo1", "nuevo");
    ventanas.Actuar([](QDialog& d) { Pulsar(d, "BitBtn1"); });
    Paso("Uniformidad1", "uniformidad");
    ventanas.Actuar([](QDialog& d) {
        Pulsar(d, "BitBtn6");
        Pulsar(d, "BitBtn4");
    });
    Paso("Submodulos1", "submodulos");
    ASSERT_EQ(Proyecto().NumeroSubModulos(), 1);
    EXPECT_EQ(Proyecto().NumeroLaterales(0), 16);

    // 2. The network.
    Nodo("1", "-100");
    Nodo("2", "-50");
    Tubo(0, 1);
    Tubo(1, 2);
    ASSERT_EQ(Proyecto().NumeroTubos(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Proyecto().DatosTubo(i), ref.DatosTubo(i)) << i;
    EXPECT_TRUE(mensajes.Textos().empty()) << mensajes.Textos().front();

    // 3. The sub-module calculation with its progress window.
    Paso("Submodulos2", "calculo");
    EXPECT_EQ(ventanas.Ultima(), &app.Avance());
    EXPECT_FALSE(app.Avance().isVisible());
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Proceso de Cálculo Exitoso."});
    EXPECT_NEAR(Proyecto().CabezaSubModulo(0), ref.CabezaSubModulo(0), 1e-9);

    // 4. Design with 40 m and the pump head.
    mensajes.Limpiar();
    Disenar("diseno");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Diseño Preliminar Finalizado."});
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Proyecto().DiametroTubo(i), ref.DiametroTubo(i));
    mensajes.Limpiar();
    ventanas.Actuar([](QDialog& d) { Pulsar(d, "BitBtn1"); });
    Paso("CalcularBomba1", "bomba");
    ASSERT_FALSE(mensajes.Textos().empty());
    EXPECT_EQ(mensajes.Textos()[0].rfind("Submódulo Crítico = 1\n", 0), 0u) << mensajes.Textos()[0];
    EXPECT_EQ(ventanas.Ultima(), &app.Bomba());
    EXPECT_NEAR(std::get<0>(Proyecto().DatosBomba()), necesaria, 1e-9);
    EXPECT_NEAR(Proyecto().LGHNodo(1), necesaria, 1e-9);

    // 5. The charts.
    for (const auto& [item, forma] : {std::pair<const char*, QWidget*>{"Laterales1", &app.GraficaLaterales()},
                                      {"Mltiples1", &app.GraficaMultiples()},
                                      {"Grfica3D1", &app.Grafica3D()}}) {
        Menu(item);
        EXPECT_EQ(ventanas.Ultima(), forma) << item;
        GuardarPantalla(*forma, std::string("pelmar2b_guion_") + item);
        forma->hide();
    }
    EXPECT_EQ(Texto(app.GraficaMultiples(), "Edit2"), FormatearReal(HidraUtils::Redondear(2, ref.CabezaSubModulo(0))));

    // 6. Saved in a folder whose path has no other dot.
    const std::string ruta = Ruta("proyecto.pm2");
    ASSERT_EQ(ruta.find('.'), ruta.rfind('.')) << ruta;
    dialogos.Responder(TArchivoElegido{ruta, 1});
    Paso("Guardarcomo1", "guardado");
    ASSERT_TRUE(std::filesystem::exists(ruta));

    // 7. New, then the saved project again: the forms show what was saved.
    Paso("Nuevo1", "nuevo_otra_vez");
    EXPECT_EQ(Proyecto().NumeroSubModulos(), 0);
    Elegir(ruta);
    Paso("Abrir1", "abierto");
    ASSERT_EQ(Proyecto().NumeroSubModulos(), 1);
    ventanas.Actuar([&](QDialog& d) {
        Elegir(d, "ComboBox1", 0);
        EXPECT_EQ(Texto(d, "Edit14"), TextoReal(ref.CabezaSubModulo(0)).toStdString());
        EXPECT_EQ(Texto(d, "Edit13"), TextoReal(ref.CaudalSubModulo(0) * 1000).toStdString());
        Pulsar(d, "BitBtn4");
    });
    Paso("Submodulos1", "submodulos_abierto");
    ventanas.Actuar([&](QDialog& d) {
        for (int i = 0; i < 2; ++i) {
            Elegir(d, "ComboBox1", i);
            const auto [inicio, fin, D, ks, Km] = ref.DatosTubo(i);
            EXPECT_EQ(Texto(d, "Edit4"), TextoReal(D).toStdString()) << i;
            EXPECT_EQ(Texto(d, "Edit2"), std::to_string(inicio)) << i;
            EXPECT_EQ(Texto(d, "Edit3"), std::to_string(fin)) << i;
        }
        Pulsar(d, "BitBtn2");
    });
    Paso("Tubos1", "tubos_abierto");
    mensajes.Limpiar();
    Disenar("diseno_abierto");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Diseño Preliminar Finalizado."});
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Proyecto().DiametroTubo(i), ref.DiametroTubo(i));
    for (int p = 1; p <= 3; ++p) EXPECT_NEAR(Proyecto().LGHNodo(p), ref.LGHNodo(p), 1e-9) << p;

    // 8. The network printed on one page.
    Paso("Red1", "impreso");
    EXPECT_EQ(impresion.Impresiones(), 1);
    const std::string pdf = Leer(Ruta("red.pdf"));
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << "one page";
    EXPECT_TRUE(mensajes.Errores().empty());
}

}  // namespace
}  // namespace pelmar2b
