#pragma once
// The design-diameter page below its widget: which list a design uses (the built-in one, a
// typed one or a group saved in "Diametros.txt"), saving a typed list as a group, loading
// saved groups to look at, and the list handed to a design, sorted and in metres.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "vururedu/HidraUtils.h"
#include "vururedu/Persistencia.h"

namespace vururedu {

enum class TFuenteDiametros {
    Programa,   //!< "Diámetros del programa": the built-in list in millimetres
    Guardados,  //!< "Diámetros guardados": a group of the file
    Usuario,    //!< "Especificar diámetros": typed by hand
};

// A diameter list: the unit of its values and the values.
struct TListaDiametros {
    std::string unidad;
    EstructuraVector valores;
};

// The values of the diameter grid's cells (rows 1..): empty cells are dropped; a text that is
// not a number raises the conversion error and a value of 0 or less
// "El diámetro de la fila i debe ser mayor a 0".
EstructuraVector LeerDiametrosTecleados(const std::vector<std::string>& celdas);

// The list of a design, sorted ascending and in metres; "Debe haber al menos un diámetro" when
// it is empty.
EstructuraVector DiametrosParaDiseno(const TListaDiametros& lista);

// The list of a saved group: its unit and values as the file holds them (empty when the group
// is gone from the file, or the file is missing).
TListaDiametros DiametrosGrupo(const std::filesystem::path& archivo, const std::string& grupo);

// Appends the typed values as a new group under the name asked once the values are read,
// creating the file when missing; failures raise "Error al guardar los diámetros" + line feed +
// cause.
void GuardarDiametrosUsuario(const std::filesystem::path& archivo, const std::vector<std::string>& celdas,
                             const std::string& unidad, const std::function<std::string()>& pedirNombre);

// The groups selected, in selection order; failures raise "Error al cargar los diámetros" +
// line feed + cause ("No hay diàmetros guardados" when the file is missing).
GruposDiametros CargarGruposGuardados(const std::filesystem::path& archivo, const std::vector<std::string>& nombres);

// Names of the saved groups; "No hay diámetros para cargar" when the file is missing. Damaged
// lines left out are reported through the notifier.
std::vector<std::string> GruposGuardados(const std::filesystem::path& archivo, TNotificador* avisos = nullptr);

}  // namespace vururedu
