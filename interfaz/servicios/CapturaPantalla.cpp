#include "interfaz/servicios/CapturaPantalla.h"

#include <QPixmap>

#include "interfaz/servicios/LanzadorProgramas.h"
#include "logica/utilidades/NalvoError.h"

std::filesystem::path CarpetaPantallas() { return NALVO_DIR_PANTALLAS; }

std::filesystem::path GuardarPantalla(QWidget& ventana, const std::string& nombre) {
    Verificar(EsNombreArchivoSimple(nombre), "Nombre de captura no válido: " + nombre);
    std::filesystem::create_directories(CarpetaPantallas());
    const std::filesystem::path ruta = CarpetaPantallas() / (nombre + ".png");
    // A window given a size (by the program, a test or the user) is pictured at that size.
    if (!ventana.testAttribute(Qt::WA_Resized)) ventana.adjustSize();
    const bool guardada = ventana.grab().save(QString::fromStdString(ruta.string()), "PNG");
    Verificar(guardada, "No se pudo guardar la captura " + ruta.string());
    return ruta;
}
