/*
 * Renders a widget into a pixmap and saves it as PNG, either alone or as part of a screen of a
 * given size. Both public functions end in Guardar, which checks the name, creates the folder if
 * needed and answers the path.
 */
#include "interfaz/servicios/CapturaPantalla.h"

#include <QMainWindow>
#include <QPainter>
#include <QPixmap>

#include "interfaz/servicios/LanzadorProgramas.h"
#include "logica/utilidades/NalvoError.h"

std::filesystem::path CarpetaPantallas() { return NALVO_DIR_PANTALLAS; }

namespace {

std::filesystem::path Guardar(const QPixmap& imagen, const std::string& nombre) {
    // The name is checked before it becomes part of a path: "a/b" is refused, as it would point
    // into another folder.
    Verificar(EsNombreArchivoSimple(nombre), "Nombre de captura no válido: " + nombre);
    std::filesystem::create_directories(CarpetaPantallas());
    const std::filesystem::path ruta = CarpetaPantallas() / (nombre + ".png");
    const bool guardada = imagen.save(QString::fromStdString(ruta.string()), "PNG");
    Verificar(guardada, "No se pudo guardar la captura " + ruta.string());
    return ruta;
}

}  // namespace

std::filesystem::path GuardarPantalla(QWidget& ventana, const std::string& nombre) {
    // A window given a size (by the program, a test or the user) is pictured at that size.
    if (!ventana.testAttribute(Qt::WA_Resized)) ventana.adjustSize();
    return Guardar(ventana.grab(), nombre);
}

std::filesystem::path GuardarPantallaEn(QWidget& ventana, const std::string& nombre, QSize Pantalla) {
    if (qobject_cast<QMainWindow*>(&ventana)) {
        ventana.resize(Pantalla);
        return Guardar(ventana.grab(), nombre);
    }
    ventana.adjustSize();
    QPixmap pantalla(Pantalla);
    // A new pixmap has undefined contents, so the background must be filled before the window is
    // drawn.
    pantalla.fill(QColor(0x3a, 0x6e, 0xa5));
    const QPixmap imagen = ventana.grab();
    QPainter pintor(&pantalla);
    // On an 800 by 600 screen a 300 by 200 picture goes to (250, 200). A picture larger than the
    // screen gets negative offsets and loses its edges evenly.
    pintor.drawPixmap((Pantalla.width() - imagen.width()) / 2, (Pantalla.height() - imagen.height()) / 2, imagen);
    pintor.end();
    return Guardar(pantalla, nombre);
}
