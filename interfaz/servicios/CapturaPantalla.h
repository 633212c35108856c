#pragma once
// Pictures of windows for anyone to look at: saved as PNG under the build folder's screens/.
#include <QWidget>
#include <filesystem>
#include <string>

// Saves window.grab() as screens/<nombre>.png and answers the file's path. A window never
// resized is first fitted to its contents; one that was keeps its size.
std::filesystem::path GuardarPantalla(QWidget& ventana, const std::string& nombre);

// The folder the pictures go to.
std::filesystem::path CarpetaPantallas();
