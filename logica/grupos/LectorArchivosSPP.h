#pragma once
// ".spp" files: series side by side, one column a series and one line a time; the writer
// makes one file per set of series with equal times.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "logica/grupos/GrupoSeriePorHora.h"
#include "logica/grupos/Serie.h"

class TLectorArchivosSPP {
public:
    // New series, one per identifier of the header line.
    std::vector<std::unique_ptr<TSerie>> Leer(const std::filesystem::path& Archivo, const std::string& TipoElemento,
                                              const std::string& Variable, const std::string& Unidad) const;
    // Writes Carpeta/Nombre + "Grupo" + n + ".spp" for each group of series with equal times,
    // where Carpeta and Nombre are the folder and the name without extension of Archivo ('\' and
    // '/' both separate); Archivo itself is not written.
    void Escribir(const std::string& Archivo, const std::string& Unidad, const std::vector<TSerie*>& Series) const;

    // The series of the header (none with fewer than two fields).
    std::vector<std::unique_ptr<TSerie>> LeerEncabezado(std::string_view Linea, const std::string& TipoElemento,
                                                        const std::string& Variable,
                                                        const std::string& Unidad) const;
    // One time line: a value for each series.
    void LeerLinea(std::string_view Linea, const std::vector<std::unique_ptr<TSerie>>& Series) const;
    std::vector<TGrupoSeriePorHora> AgruparPorHoras(const std::vector<TSerie*>& Series) const;
    // The first group with the series' times takes it; otherwise a new group is made.
    void AsignarGrupo(std::vector<TGrupoSeriePorHora>& Grupos, TSerie& Serie) const;
    // File of one group for the chosen path.
    static std::filesystem::path NombreArchivoGrupo(const std::string& Archivo, const TGrupoSeriePorHora& Grupo);
};
