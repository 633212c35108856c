#pragma once
// Number format of the calculators' results: n significant figures in the ordinary or the
// scientific form, and amounts with thousands separators. Decimal separator: the process one.
#include <string>

namespace vururedu {

class TFormato {
public:
    static TFormato& GetInstance();

    struct TMantisaExponente {
        double mantisa = 0;  // 1 <= |mantisa| < 10, rounded to n - 1 decimals
        int exponente = 0;
    };

    // x to n decimals, ties to even.
    double Redondear(int n, double x) const;
    TMantisaExponente MantisaExponente(int n, double x) const;
    // Mantissa + " E" + exponent, for example "1.235 E4" or "5 E-2".
    std::string FormatoCientifico(int n, double x) const;
    // n significant figures: scientific from 10^n up and below 0.1, else rounded.
    std::string Formatear(int n, double x) const;
    // Two decimals, blank before the hundreds and an acute accent before the millions:
    // 1234567.891 gives "1´234 567.89".
    std::string FormatearMiles(double x) const;

private:
    TFormato() = default;
};

}  // namespace vururedu
