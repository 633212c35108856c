/*
 * Splits a single reading of the local clock, so date and time agree at midnight.
 */
#include "interfaz/servicios/ServicioReloj.h"

#include <QDateTime>

TFechaHora TServicioRelojQt::Ahora() {
    const QDateTime ahora = QDateTime::currentDateTime();
    const QDate d = ahora.date();
    const QTime t = ahora.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}
