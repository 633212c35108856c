#pragma once
// The diameter-group file of the design calculators ("Diametros.txt"): a header line
// "[DIAMETROS]", the field line "ID\tVALOR\tUNIDADES\tGRUPO" and one diameter a line, TAB
// separated, the values as typed in the group's unit. Written whole and atomically.
#include <filesystem>
#include <string>
#include <vector>

#include "vururedu/Notificador.h"

namespace vururedu {

inline constexpr const char* kArchivoDiametros = "Diametros.txt";
// Groups the design page shows side by side.
inline constexpr int kMaxGruposVisibles = 5;

struct DiametrosDiseno {
    std::vector<double> valores;
    std::string unidades;
    std::string grupo;
};
using GruposDiametros = std::vector<DiametrosDiseno>;

// A file with the two header lines only (replacing any file of that name).
void CrearArchivoDiametros(const std::filesystem::path& archivo);
// Group names in file order, one per run of lines of the same group. A damaged line (fewer
// than four fields) is left out and reported through the notifier. Every refusal of a file
// names it: "No se pudo leer el archivo \"" + file + "\": " + the reason; a file must start with
// both header lines.
std::vector<std::string> ListarGruposDiametros(const std::filesystem::path& archivo,
                                               TNotificador* notificador = nullptr);
bool ExisteGrupo(const std::string& nombre, const std::vector<std::string>& nombres);
bool ContieneCadena(const std::vector<std::string>& lista, const std::string& texto);
// Unit of the first line of the group; empty when the group is absent.
std::string UnidadesGrupo(const std::string& grupo, const std::filesystem::path& archivo);
// The group from the file's lines (header included); an empty group when absent. A value of
// the group that is not a number above 0 with a finite square is refused with its line.
DiametrosDiseno LeerGrupoDiametros(const std::vector<std::string>& lineas, const std::string& grupo);
GruposDiametros LeerGruposDiametros(const std::filesystem::path& archivo, const std::vector<std::string>& grupos);
// Appends a new group; "Ese grupo ya existe" for a name in use.
void GuardarGrupoDiametros(const std::filesystem::path& archivo, const std::vector<double>& valores,
                           const std::string& unidad, const std::string& grupo);
// Rewrites the file without the lines of those groups; other lines, damaged ones included,
// stay as they were.
void EliminarGruposDiametros(const std::vector<std::string>& grupos, const std::filesystem::path& archivo);
// "Se pueden ver máximo 5 grupos de diámetros" beyond kMaxGruposVisibles.
void VerificarGruposVisibles(int seleccionados);

// The running ID of the diameter lines starts at 0 with the program; tests restart it.
void ReiniciarContadorDiametros();

}  // namespace vururedu
