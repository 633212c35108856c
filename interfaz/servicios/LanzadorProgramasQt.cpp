/*
 * Starts a program by its bare name from one fixed folder: the name is checked, then the file,
 * then the start itself, and the first failure returns false with its own message.
 */
#include "interfaz/servicios/LanzadorProgramasQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <utility>

// The application object must exist already, since Qt works the path out from it.
TLanzadorProgramasQt::TLanzadorProgramasQt()
    : carpeta_(QCoreApplication::applicationDirPath().toStdString()) {}

TLanzadorProgramasQt::TLanzadorProgramasQt(std::string carpeta) : carpeta_(std::move(carpeta)) {}

TResultadoLanzamiento TLanzadorProgramasQt::Lanzar(const std::string& programa,
                                                   const std::vector<std::string>& argumentos) {
    if (!EsNombreArchivoSimple(programa)) return {false, "Nombre de programa no válido: \"" + programa + "\""};
    const QString ruta = QDir(QString::fromStdString(carpeta_)).filePath(QString::fromStdString(programa));
    const QFileInfo archivo(ruta);
    // A folder can carry the execute permission too, so isExecutable alone would let one through.
    if (!archivo.isFile() || !archivo.isExecutable())
        return {false, "No se encontró el programa " + ruta.toStdString()};
    QStringList lista;
    for (const std::string& a : argumentos) lista << QString::fromStdString(a);
    // True means only that the process started; its exit code does not come back here.
    if (!QProcess::startDetached(ruta, lista, archivo.absolutePath()))
        return {false, "No se pudo iniciar el programa " + ruta.toStdString()};
    return {true, ""};
}
