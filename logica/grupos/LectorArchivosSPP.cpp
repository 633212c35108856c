/*
 * Reads and writes tables whose first column is the time and whose other columns are one series
 * each. When reading, the header creates the series and every later line adds one point to each of
 * them. When writing, a row has a single time for all its columns, so the series are first split
 * into groups with equal times and each group goes to its own file.
 */
#include "logica/grupos/LectorArchivosSPP.h"

#include <algorithm>

#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/StringUtils.h"
#include "logica/utilidades/Tokenizer.h"

std::vector<std::unique_ptr<TSerie>> TLectorArchivosSPP::Leer(const std::filesystem::path& Archivo,
                                                              const std::string& TipoElemento,
                                                              const std::string& Variable,
                                                              const std::string& Unidad) const {
    TArchivoTextoLectura lector(Archivo);
    // The header must be read first: the order of the series it creates ties each one to its
    // column in the lines that follow.
    auto series = LeerEncabezado(lector.LeerLinea("el encabezado de las series"), TipoElemento, Variable, Unidad);
    while (!lector.Eof()) LeerLinea(lector.LeerLinea(), series);
    return series;
}

std::vector<std::unique_ptr<TSerie>> TLectorArchivosSPP::LeerEncabezado(std::string_view Linea,
                                                                        const std::string& TipoElemento,
                                                                        const std::string& Variable,
                                                                        const std::string& Unidad) const {
    const TTokenizer campos(Linea, "\t", false);
    std::vector<std::unique_ptr<TSerie>> series;
    // Starts at 1 because field 0 heads the time column; its text is not checked. A header with
    // fields HORA, A and B gives two series.
    for (int k = 1; k < campos.Count(); ++k) {
        const std::string& id = campos.GetToken(k);
        series.push_back(TSerie::CreateCompleto(id, TSerie::GetEscenarioDeIdentificador(id),
                                                TSerie::GetElementoDeIdentificador(id), TipoElemento, Variable,
                                                "Serie importada de archivo .spp", Unidad));
    }
    return series;
}

void TLectorArchivosSPP::LeerLinea(std::string_view Linea, const std::vector<std::unique_ptr<TSerie>>& Series) const {
    const TTokenizer campos(Linea, "\t", false);
    // One field for the time plus one per series: two series need three fields. Checking before
    // the loop means that a line of the wrong width adds no point to any series.
    if (campos.Count() != static_cast<int>(Series.size()) + 1)
        throw NalvoError("La línea \"" + StringUtils::CitarTexto(Linea) + "\" no tiene el mismo número de series que el encabezado");
    for (size_t k = 0; k < Series.size(); ++k)
        Series[k]->AddValor(campos.GetToken(0), LeerReal(campos.GetToken(static_cast<int>(k) + 1)));
}

// The first group with the same times takes the series. If none matches, a new group is built from
// it and numbered by position: Grupo1, then Grupo2.
void TLectorArchivosSPP::AsignarGrupo(std::vector<TGrupoSeriePorHora>& Grupos, TSerie& Serie) const {
    const auto grupo = std::find_if(Grupos.begin(), Grupos.end(),
                                    [&](const TGrupoSeriePorHora& g) { return g.MismasHoras(Serie); });
    if (grupo != Grupos.end()) grupo->AddSerie(Serie);
    else Grupos.emplace_back("Grupo" + std::to_string(Grupos.size() + 1), Serie);
}

std::vector<TGrupoSeriePorHora> TLectorArchivosSPP::AgruparPorHoras(const std::vector<TSerie*>& Series) const {
    std::vector<TGrupoSeriePorHora> grupos;
    for (TSerie* serie : Series) AsignarGrupo(grupos, *serie);
    return grupos;
}

std::filesystem::path TLectorArchivosSPP::NombreArchivoGrupo(const std::string& Archivo,
                                                             const TGrupoSeriePorHora& Grupo) {
    std::string ruta = Archivo;
    // Where the backslash is not a path separator, the folders would otherwise be taken as part of
    // the file name.
    std::replace(ruta.begin(), ruta.end(), '\\', '/');
    const std::filesystem::path camino(ruta);
    // The given extension is dropped: datos\red.txt with the group Grupo2 becomes
    // datos/redGrupo2.spp.
    return camino.parent_path() / (camino.stem().string() + Grupo.GetNombre() + ".spp");
}

void TLectorArchivosSPP::Escribir(const std::string& Archivo, const std::string& Unidad,
                                  const std::vector<TSerie*>& Series) const {
    // The group name is appended even when there is a single group, so red.spp is written as
    // redGrupo1.spp. An empty list of series writes no file.
    for (const auto& grupo : AgruparPorHoras(Series)) grupo.GuardarArchivo(NombreArchivoGrupo(Archivo, grupo), Unidad);
}
