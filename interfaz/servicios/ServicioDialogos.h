#pragma once
// Open and save file choosers and the colour dialog as seen by the windows. Filters are written
// as the original programs wrote them: "description|patterns|description|patterns", patterns
// separated by ';'; filter indexes start at 1.
#include <optional>
#include <string>
#include <vector>

#include "interfaz/utilidades/UtilidadesColor.h"

struct TPeticionArchivo {
    std::string titulo;
    std::string filtro;
    int indiceFiltro = 1;
    std::string carpetaInicial;
    std::string nombreArchivo;
    std::string extensionPorDefecto;  // without the dot
};

struct TArchivoElegido {
    std::string ruta;
    int indiceFiltro = 1;
};

// Several files chosen at once under one filter.
struct TArchivosElegidos {
    std::vector<std::string> rutas;
    int indiceFiltro = 1;
};

class IServicioDialogos {
public:
    virtual ~IServicioDialogos() = default;
    // An existing file to read; nothing when the user cancels.
    virtual std::optional<TArchivoElegido> AbrirArchivo(const TPeticionArchivo& peticion) = 0;
    // Existing files to read, one or more; nothing when the user cancels. Unless a service
    // offers more, the one file of AbrirArchivo.
    virtual std::optional<TArchivosElegidos> AbrirArchivos(const TPeticionArchivo& peticion);
    // A file to write; nothing when the user cancels.
    virtual std::optional<TArchivoElegido> GuardarArchivo(const TPeticionArchivo& peticion) = 0;
    // A colour from the colour dialog, which opens at the given one; nothing when the user cancels.
    virtual std::optional<TColor> ElegirColor(TColor inicial) = 0;
};

// One filter of a chooser: its description and its patterns.
struct TFiltroArchivo {
    std::string descripcion;
    std::vector<std::string> patrones;
};

// Splits "description|patterns|..." into filters; an odd last description gets the pattern "*",
// an empty one left by a closing "|" is dropped.
std::vector<TFiltroArchivo> PartirFiltro(const std::string& filtro);

// The filter as a Qt name filter: "description (pattern pattern)", the description alone when it
// already ends with its patterns in brackets.
std::string FiltroQt(const TFiltroArchivo& filtro);
