/*
 * Checks for the picture, builds and shows the window, creates the hidden forms and then loads the
 * network, giving up with a null pointer at the first or last of these steps.
 */
#include "interfaz/principal/ProgramaPrincipal.h"

#include "interfaz/ControlGUI.h"

// The names are passed to the catalogue's CrearInstancias, so each must be spelled as it is
// registered there.
const std::vector<std::string>& FormasSectorizacion() {
    static const std::vector<std::string> clases = {"TFormFractality", "TFormFractalitySec", "TFormFractalityDim",
                                                    "TFormSectorizar", "TFormModularitySec"};
    return clases;
}

std::unique_ptr<TFormaInterfaz1> CrearVentanaPrincipal(const std::vector<std::string>& Argumentos,
                                                       const std::filesystem::path& Carpeta,
                                                       const TServiciosPrincipal& Servicios) {
    // Tested before the window is built, so a failure leaves nothing to undo.
    if (!std::filesystem::exists(Carpeta / "Tanque.bmp")) {
        Servicios.mensajes.Mostrar("Se necesita el archivo Tanque.bmp");
        return nullptr;
    }
    auto ventana = std::make_unique<TFormaInterfaz1>(Servicios, Carpeta / "Log Interfaz");
    ventana->show();
    ventana->Catalogo().CrearInstancias(FormasSectorizacion(), *ventana);
    if (Argumentos.size() == 1) {
        try {
            TControlGUI& gui = TControlGUI::GetInstance();
            gui.LoadFromTextFile(Argumentos.front());
            gui.DibujarRed();
        } catch (const std::exception& e) {
            Servicios.mensajes.MostrarError(e.what());
            // Returning null here also destroys the window already shown, since ventana still owns
            // it.
            return nullptr;
        }
    }
    return ventana;
}
