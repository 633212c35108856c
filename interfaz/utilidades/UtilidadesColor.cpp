/*
 * Splits packed colours into channels, works on the channels separately so that none carries into
 * its neighbour, and packs the result again.
 */
#include "interfaz/utilidades/UtilidadesColor.h"

#include <cmath>

void TColorItem::SetColor(TColor Color) {
    rojo_ = Color % 256;
    verde_ = (Color / 256) % 256;
    azul_ = Color / 65536;
}

TColor TUtilidadesColor::InterpolarColor(TColor A, TColor B, double X) {
    return InterpolarColorItems(TColorItem(A), TColorItem(B), X);
}

TColor TUtilidadesColor::InterpolarColorItems(const TColorItem& A, const TColorItem& B, double X) {
    // Floor rounds down in both directions: halfway from 255 to 0 is 255 + floor(-127.5) = 127,
    // where plain truncation would give 128.
    const auto canal = [X](int a, int b) { return a + static_cast<int>(std::floor((b - a) * X)); };
    return ColorRGB(canal(A.GetRojo(), B.GetRojo()), canal(A.GetVerde(), B.GetVerde()), canal(A.GetAzul(), B.GetAzul()));
}

TColor TUtilidadesColor::Escalar(TColor Color, double Factor) {
    const TColorItem c(Color);
    const auto canal = [Factor](int v) { return static_cast<int>(std::floor(v * Factor)); };
    return ColorRGB(canal(c.GetRojo()), canal(c.GetVerde()), canal(c.GetAzul()));
}
