/*
 * Loads Qt's own Spanish texts and installs them, returning null if either step fails.
 */
#include "interfaz/servicios/TraduccionesQt.h"

#include <QLibraryInfo>
#include <QLocale>

QTranslator* InstalarTraduccionesQt(QCoreApplication& Aplicacion, const QString& Carpeta) {
    const QString carpeta = Carpeta.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : Carpeta;
    // The application is the parent and deletes the translator, so the caller does not own it.
    auto* traductor = new QTranslator(&Aplicacion);
    if (!traductor->load(QLocale(QLocale::Spanish, QLocale::Spain), "qtbase", "_", carpeta) ||
        !QCoreApplication::installTranslator(traductor)) {
        delete traductor;
        return nullptr;
    }
    return traductor;
}
