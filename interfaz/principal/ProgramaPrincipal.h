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
// arguments the window starts with an empty network. The log goes below Carpeta. The
// sectorisation forms are made hidden after the window, one of each.
std::unique_ptr<TFormaInterfaz1> CrearVentanaPrincipal(const std::vector<std::string>& Argumentos,
                                                       const std::filesystem::path& Carpeta,
                                                       const TServiciosPrincipal& Servicios);

// The sectorisation forms made hidden at start-up, in their order.
const std::vector<std::string>& FormasSectorizacion();

// The forms of the other windows of the program, wired into the main window's catalogue.
void RegistrarFormas(TFormaInterfaz1& Ventana);
