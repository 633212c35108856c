/*
 * Holds a text mark and tests whether a point touches it, by the point's distance to a horizontal
 * segment whose length follows the label.
 */
#include "logica/utilidades/Marca.h"

#include "logica/utilidades/UtilidadesDistancia.h"

TMarca::TMarca(std::string ID, double X, double Y, std::string Texto)
    : TItem(std::move(ID)), x_(X), y_(Y), etiqueta_(std::move(Texto)) {}

bool TMarca::ContienePunto(double Px, double Py, double DesplX, double EscalaX, double DesplY, double EscalaY,
                           double Tolerancia) const {
    // Characters of the UTF-8 label (continuation bytes do not count).
    int caracteres = 0;
    // "año" takes 4 bytes but counts 3 characters, so n is 9 and the segment spans 18 map units.
    for (unsigned char c : etiqueta_)
        if ((c & 0xC0) != 0x80) ++caracteres;
    const double n = 3.0 * caracteres;
    const double y = y_ * EscalaY + DesplY;
    const double distancia = TUtilidadesDistancia::DistanciaPuntoSegmento(
        (x_ - n) * EscalaX + DesplX, y, (x_ + n) * EscalaX + DesplX, y, Px, Py);
    return 2 * Tolerancia > distancia;
}
