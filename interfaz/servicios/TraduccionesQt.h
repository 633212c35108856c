#pragma once
// Qt's own Spanish texts for the standard dialogs and buttons (file choosers, message boxes,
// colour chooser), as the Debian package of Qt's translations installs them.
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// Installs Qt's Spanish translations of Carpeta (Qt's translations folder when empty) in the
// application, which owns them; null, and nothing installed, when they are not there.
QTranslator* InstalarTraduccionesQt(QCoreApplication& Aplicacion, const QString& Carpeta = {});
