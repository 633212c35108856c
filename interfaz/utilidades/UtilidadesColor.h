#pragma once
// Colours as 24-bit numbers (red in the low byte, green in the middle one, blue in the high one)
// and their linear blends.
#include <cstdint>
#include <vector>

using TColor = int32_t;

constexpr TColor kColorNegro = 0x000000;
constexpr TColor kColorBlanco = 0xFFFFFF;
// No colour: a point of this colour is left undrawn.
constexpr TColor kColorNinguno = 0x1FFFFFFF;

constexpr TColor ColorRGB(int rojo, int verde, int azul) { return rojo + 256 * verde + 65536 * azul; }

constexpr TColor kColorRojo = ColorRGB(255, 0, 0);
constexpr TColor kColorVerde = ColorRGB(0, 128, 0);
constexpr TColor kColorAzul = ColorRGB(0, 0, 255);
constexpr TColor kColorAmarillo = ColorRGB(255, 255, 0);
constexpr TColor kColorAguamarina = ColorRGB(0, 255, 255);

// The three channels of one colour, 0 to 255 each.
class TColorItem {
public:
    explicit TColorItem(TColor Color) { SetColor(Color); }
    void SetColor(TColor Color);
    int GetRojo() const { return rojo_; }
    int GetVerde() const { return verde_; }
    int GetAzul() const { return azul_; }

private:
    int rojo_ = 0;
    int verde_ = 0;
    int azul_ = 0;
};

class TUtilidadesColor {
public:
    static TColorItem CrearColorItem(TColor Color) { return TColorItem(Color); }
    // Channel by channel a + floor((b - a) * x).
    static TColor InterpolarColor(TColor A, TColor B, double X);
    static TColor InterpolarColorItems(const TColorItem& A, const TColorItem& B, double X);
    // Every channel multiplied by the factor (0 to 1), rounded down.
    static TColor Escalar(TColor Color, double Factor);
};
