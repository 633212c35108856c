/*
 * Prepares the diameter list of a design and moves lists between the grid and the file of saved
 * groups. Typed cells are parsed and checked here, while the file format is left to the
 * persistence functions. Whatever the source, a list keeps its own unit until it is converted for
 * the design.
 */
#include "vururedu/ventanas/DiametrosPagina.h"

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/CalculoException.h"
#include "vururedu/NumericUtils.h"

namespace vururedu {

EstructuraVector LeerDiametrosTecleados(const std::vector<std::string>& celdas) {
    EstructuraVector valores;
    for (std::size_t i = 0; i < celdas.size(); ++i) {
        // Blank rows are skipped but still counted: for "", "50", "0" the error names row 3.
        if (celdas[i].empty()) continue;
        const double valor = LeerReal(celdas[i]);
        // The negated test also refuses a NaN, which valor <= 0 would let through.
        if (!(valor > 0))
            throw TCalculoException("El diámetro de la fila " + std::to_string(i + 1) + " debe ser mayor a 0");
        valores.push_back(valor);
    }
    return valores;
}

EstructuraVector DiametrosParaDiseno(const TListaDiametros& lista) {
    if (lista.valores.empty()) throw TCalculoException("Debe haber al menos un diámetro");
    return ConvertirVectorASI(lista.valores, lista.unidad);
}

TListaDiametros DiametrosGrupo(const std::filesystem::path& archivo, const std::string& grupo) {
    // A missing file gives an empty list rather than an error; DiametrosParaDiseno then refuses
    // it.
    if (!std::filesystem::exists(archivo)) return {};
    const DiametrosDiseno d = LeerGruposDiametros(archivo, {grupo}).front();
    return {d.unidades, d.valores};
}

void GuardarDiametrosUsuario(const std::filesystem::path& archivo, const std::vector<std::string>& celdas,
                             const std::string& unidad, const std::function<std::string()>& pedirNombre) {
    ConPrefijo<TCalculoException>("Error al guardar los diámetros\n", [&] {
        if (!std::filesystem::exists(archivo)) CrearArchivoDiametros(archivo);
        const EstructuraVector valores = LeerDiametrosTecleados(celdas);
        if (valores.empty()) throw TCalculoException("Debe haber al menos un diámetro");
        // The name is asked for only here, after the list has been read and found not empty, so a
        // bad list never prompts the user.
        GuardarGrupoDiametros(archivo, valores, unidad, pedirNombre());
    });
}

GruposDiametros CargarGruposGuardados(const std::filesystem::path& archivo, const std::vector<std::string>& nombres) {
    return ConPrefijo<TCalculoException>("Error al cargar los diámetros\n", [&] {
        if (!std::filesystem::exists(archivo)) throw TCalculoException("No hay diàmetros guardados");
        return LeerGruposDiametros(archivo, nombres);
    });
}

std::vector<std::string> GruposGuardados(const std::filesystem::path& archivo, TNotificador* avisos) {
    if (!std::filesystem::exists(archivo)) throw TCalculoException("No hay diámetros para cargar");
    return ListarGruposDiametros(archivo, avisos);
}

}  // namespace vururedu
