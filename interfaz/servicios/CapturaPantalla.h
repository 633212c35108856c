#pragma once
// Pictures of windows for anyone to look at: saved as PNG under the build folder's screens/.
#include <QWidget>
#include <filesystem>
#include <string>

// Saves window.grab() as screens/<nombre>.png and answers the file's path. A window never
// resized is first fitted to its contents; one that was keeps its size.
std::filesystem::path GuardarPantalla(QWidget& ventana, const std::string& nombre);

// The window as a screen of that size shows it, saved as screens/<nombre>.png: a main window
// fills the screen, any other window sits in its middle at its own size.
std::filesystem::path GuardarPantallaEn(QWidget& ventana, const std::string& nombre, QSize Pantalla);

// The folder the pictures go to.
std::filesystem::path CarpetaPantallas();
