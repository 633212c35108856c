// The windowed start: the tank picture, and none, one or three arguments.
#include "interfaz/principal/ProgramaPrincipal.h"
#include "tests/interfaz/principal/PruebaPrincipal.h"

// Starts the program through CrearVentanaPrincipal and checks each outcome: a null window with a
// message when the picture or the requested network is missing, and a visible window otherwise.
// The constructor puts Tanque.bmp into carpeta_ before a test body runs, so the test that wants it
// absent removes it before calling Arrancar. Arrancar leaves the result in ventana, which the
// tests read together with gui and the recorded messages.
class ArranquePrueba : public PruebaPrincipal {
protected:
    // The source path is relative, so the tests must run from a directory that holds Tanque.bmp.
    // copy_file throws if the source is missing or the target already exists.
    ArranquePrueba() { std::filesystem::copy_file("Tanque.bmp", carpeta_ / "Tanque.bmp"); }

    void Arrancar(const std::vector<std::string>& Argumentos) {
        ventana = CrearVentanaPrincipal(Argumentos, carpeta_, servicios);
    }
};

TEST_F(ArranquePrueba, SinTanqueSoloElMensaje) {
    std::filesystem::remove(carpeta_ / "Tanque.bmp");
    Arrancar({});
    EXPECT_EQ(ventana, nullptr);
    EXPECT_EQ(Textos(), std::vector<std::string>{"Se necesita el archivo Tanque.bmp"});
    // A refused start must leave no log folder behind, unlike the accepted starts in the next
    // test.
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "Log Interfaz"));
}

TEST_F(ArranquePrueba, SinArgumentosYConTresLaRedVacia) {
    // a.red is not created here. With one argument a missing file ends in an error, as the last
    // test shows, so the empty message list means the three arguments were ignored.
    for (const std::vector<std::string>& argumentos : {std::vector<std::string>{}, {"a.red", "b", "c"}}) {
        Arrancar(argumentos);
        ASSERT_NE(ventana, nullptr);
        EXPECT_TRUE(ventana->isVisible());
        EXPECT_EQ(gui.GetNumeroNodos(), 0);
        EXPECT_TRUE(mensajes.Mensajes().empty());
        EXPECT_TRUE(std::filesystem::exists(carpeta_ / "Log Interfaz" / "log_12-15-2026.txt"));
    }
}

// The five sectorisation forms are made at start-up, hidden, one of each, owned by the main
// window; the buttons still open a new chooser each time.
TEST_F(ArranquePrueba, LasFormasDeSectorizacionSeCreanOcultasAlArrancar) {
    Arrancar({});
    ASSERT_NE(ventana, nullptr);
    const char* objetos[] = {"FormFractality", "FormFractalitySec", "FormFractalityDim", "FormSectorizar",
                             "FormModularitySec"};
    // The two lists are paired by index below, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(FormasSectorizacion().size(), std::size(objetos));
    for (std::size_t i = 0; i < std::size(objetos); ++i) {
        const std::string& clase = FormasSectorizacion()[i];
        QDialog* forma = ventana->Catalogo().Instancia(clase);
        ASSERT_NE(forma, nullptr) << clase;
        EXPECT_STREQ(forma->metaObject()->className(), clase.c_str());
        EXPECT_EQ(forma->parentWidget(), ventana.get()) << clase;
        EXPECT_FALSE(forma->isVisible()) << clase;
        EXPECT_EQ(ventana->findChildren<QDialog*>(objetos[i]).size(), 1) << clase;
    }
}

TEST_F(ArranquePrueba, UnArgumentoAbreYDibujaLaRedSinNombreEnElTitulo) {
    gui.AddEmbalse("E1", false, 0, 0, 90, 100);
    gui.AddNodo("N1", false, 100, 0, 10, 1);
    gui.AddTubo("T1", "E1", "N1", 0.3, 100, 0.0001, 0, false);
    gui.SaveToTextFile(Ruta("x.red"));
    // Clearing gui after saving means the junction counted after the start must have come from the
    // file.
    gui.NuevaRed();
    Arrancar({Ruta("x.red")});
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(gui.GetNumeroNodos(), 1);
    EXPECT_EQ(gui.GetSeriesMapa().nodos->Puntos().size(), 1u);
    EXPECT_EQ(ventana->windowTitle(), "Nalvo 2019");
    Pantalla("principal_arranque_red");
}

TEST_F(ArranquePrueba, UnArgumentoQueNoAbreTerminaConSuError) {
    Arrancar({Ruta("falta.red")});
    EXPECT_EQ(ventana, nullptr);
    EXPECT_EQ(Errores().size(), 1u);
}
