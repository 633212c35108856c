#pragma once
// Numbers as text, independent of the C and Qt locales: the general floating format
// (15 significant digits), parsing with std::from_chars, and the process decimal separator.
#include <cstdint>
#include <string>
#include <string_view>

// Decimal separator of the whole process ('.' by default).
char GetSeparadorDecimal();
void SetSeparadorDecimal(char separador);

// General format: up to 15 significant digits, no trailing zeros, fixed notation unless the
// decimal exponent is below -5 or at least 15 ("1E-6", "1E20"); "INF", "-INF", "NAN".
std::string FormatearReal(double valor);

// Booleans as text: "-1" and "0".
std::string FormatearBooleano(bool valor);

// Parses a real written with the process separator (or '.'); blanks around it are allowed.
// Non-finite values ("nan", "inf", "1e999") are refused. Failure: MensajeRealInvalido(texto).
double LeerReal(std::string_view texto);
bool IntentarLeerReal(std::string_view texto, double& valor);

// Parses a 32-bit integer. Failure: MensajeEnteroInvalido(texto).
int32_t LeerEntero(std::string_view texto);
bool IntentarLeerEntero(std::string_view texto, int32_t& valor);

// The conversion messages: "'" + texto + "' is not a valid floating point value" (or "integer
// value"), the text quoted by StringUtils::CitarTexto.
std::string MensajeRealInvalido(std::string_view texto);
std::string MensajeEnteroInvalido(std::string_view texto);

// Rounds to n decimals, halves to even.
double RedondearDecimales(double valor, int decimales);
