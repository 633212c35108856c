#pragma once
// Private work folder of the process for the program's side files, so they never land on
// (or overwrite) the user's files in the current directory.
#include <filesystem>

namespace pelmar2b {

// <system temporary folder>/pelmar2b-<pid>-<unique part>, made fresh on the first call and
// removed with its files when the program ends.
const std::filesystem::path& CarpetaTrabajo();

// A bare file name goes into the work folder; a name with a folder stays as given.
std::filesystem::path RutaTrabajo(const std::filesystem::path& nombre);

}  // namespace pelmar2b
