#pragma once
// The windowed start of Nalvo: the tank picture it needs, the main window, and the network file
// named by a single argument.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "interfaz/principal/FormaInterfaz1.h"

// Null when the program must end: no "Tanque.bmp" in Carpeta (its message shown), or the file
// of the single argument could not be opened (its error shown). With none or three or more
// arguments the window starts with an empty network. The log goes below Carpeta.
std::unique_ptr<TFormaInterfaz1> CrearVentanaPrincipal(const std::vector<std::string>& Argumentos,
                                                       const std::filesystem::path& Carpeta,
                                                       const TServiciosPrincipal& Servicios);

// The forms of the other windows of the program, wired into the main window's catalogue.
void RegistrarFormas(TFormaInterfaz1& Ventana);
