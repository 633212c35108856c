#pragma once
// What the in-cell popups and the time popup decide about the texts typed into them, without
// any window.
#include <optional>
#include <string>

// The text as typed when it is a number above 0; otherwise raises mensajeNoNumerico or
// mensajeNoPositivo.
std::string ValidarMayorACero(const std::string& texto, const std::string& mensajeNoNumerico,
                              const std::string& mensajeNoPositivo);

// The text as a number when it is a number >= 0.
std::optional<double> LeerNoNegativo(const std::string& texto);

// "hh:mm" with hours 0-23 and minutes 0-59, split at ':'; blank positions are not digits.
bool EsHoraValida(const std::string& texto);

// The text of a masked time edit (its blanks dropped) in its stored shape: the hours right-aligned
// in two characters, ':', the minutes left-aligned in two ("  :  " when empty).
std::string TextoHoraDesdeMascara(const std::string& texto);

// Index of the list entry under y pixels from the top: y / alto rounded down; -1 when y is
// below 0 or beyond the last of cuenta entries.
int IndiceEnY(int y, int alto, int cuenta);
