#pragma once
// Text files of the suite: written as UTF-8 (atomically, through a temporary file beside the
// target); read as UTF-8, or as Windows-1252 when the bytes are not valid UTF-8.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

bool EsUtf8Valido(std::string_view bytes);
std::string Windows1252AUtf8(std::string_view bytes);

// The whole file as UTF-8 text. Failure: "No se puede abrir el archivo \"" + name + "\""; a file
// with null bytes (UTF-16, binary) is refused naming it.
std::string LeerArchivoTexto(const std::filesystem::path& archivo);

// Lines without their ends; accepts LF and CR LF; a final line end adds no empty line.
std::vector<std::string> PartirLineas(std::string_view texto);
// The same lines as views of the text.
std::vector<std::string_view> VistasLineas(std::string_view texto);

// The temporary name a save of Archivo by this process writes first: "<name>.<pid>.tmp~".
std::filesystem::path NombreTemporal(const std::filesystem::path& Archivo);
// Removes the temporary copies that killed saves of Archivo left beside it (their process gone).
void BorrarCopiasHuerfanas(const std::filesystem::path& Archivo);
// A file that exists and may not be written (no write permission, or marked read-only by its
// permission bits, which the superuser would otherwise ignore) is refused:
// "No se puede crear el archivo \"" + name + "\". El archivo es de solo lectura."
void VerificarEscribible(const std::filesystem::path& Archivo);
// Writes the bytes to a temporary file beside the target and renames it over the target,
// so a failed save leaves the old file intact. A read-only target is refused.
// Failure: "No se puede crear el archivo \"" + name + "\". " + the reason (no space, no permission, ...).
void GuardarArchivoAtomico(const std::filesystem::path& archivo, std::string_view contenido);
// Appends the bytes to the end of the file, created when missing; same failures.
void AgregarArchivoTexto(const std::filesystem::path& archivo, std::string_view contenido);
