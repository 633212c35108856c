/*
 * Keeps named groups of diameters in a text file that is read whole and, for each change,
 * rewritten whole. LeerLineas checks the header and yields the lines, PartirLinea splits them, and
 * saving or deleting edits that vector before GuardarLineas writes it back. A group has no record
 * of its own: it exists through the lines that carry its name. The header written by
 * CrearArchivoDiametros must be there before a group can be listed, added or removed. Between
 * calls only the ID counter is remembered.
 */
#include "vururedu/Persistencia.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Tokenizer.h"
#include "vururedu/CalculoException.h"

namespace vururedu {

namespace {

const char* const kCabecera = "[DIAMETROS]";
const char* const kCampos = "ID\tVALOR\tUNIDADES\tGRUPO";
constexpr int kPrimeraLineaDatos = 2;  // 0-based: lines 1 and 2 are the header

// Not derived from the IDs already in the file. Groups are found by name and PartirLinea does not
// return the ID, so a repeated one changes no reading.
int contadorDiametros = 0;

// A diameter line split at its TABs; nullopt-like empty when it has fewer than four fields.
struct TLineaDiametro {
    bool completa = false;
    std::string valor, unidades, grupo;
};

// The ID counts towards the four fields but is dropped, and fields after the fourth are ignored.
// "7\t50\tMilímetros\tA" gives 50, Milímetros and A; "7\t50" gives completa false and empty texts.
TLineaDiametro PartirLinea(const std::string& linea) {
    const TTokenizer campos(linea, "\t", false);
    if (campos.Count() < 4) return {};
    return {true, campos.GetToken(1), campos.GetToken(2), campos.GetToken(3)};
}

std::string NumeroLinea(size_t indice) { return std::to_string(indice + 1); }

std::string Citado(const std::filesystem::path& archivo) { return "\"" + archivo.string() + "\""; }

// Runs a reading of the file; its failure names the file in front of the message.
template <class F>
decltype(auto) LeyendoArchivo(const std::filesystem::path& archivo, F&& f) {
    return ConPrefijo<TCalculoException>("No se pudo leer el archivo " + Citado(archivo) + ": ", std::forward<F>(f));
}

// Lines of a diameter-group file; refuses a file that does not start with the two header lines.
std::vector<std::string> LeerLineas(const std::filesystem::path& archivo) {
    return LeyendoArchivo(archivo, [&] {
        std::vector<std::string> lineas = PartirLineas(LeerArchivoTexto(archivo));
        // The size is tested first so that lineas[0] and lineas[1] exist when they are compared.
        if (lineas.size() < static_cast<size_t>(kPrimeraLineaDatos) || lineas[0] != kCabecera || lineas[1] != kCampos)
            throw TCalculoException("El archivo no tiene el formato Requerido");
        return lineas;
    });
}

// Group names in the order of the lines; damaged lines are reported and left out.
std::vector<std::string> NombresGrupos(const std::vector<std::string>& lineas, TNotificador* notificador,
                                       const std::filesystem::path& archivo) {
    std::vector<std::string> nombres;
    std::string anterior;
    for (size_t i = kPrimeraLineaDatos; i < lineas.size(); ++i) {
        // Blank lines are passed over here, before the check that would report them as damaged.
        if (lineas[i].empty()) continue;
        const TLineaDiametro l = PartirLinea(lineas[i]);
        if (!l.completa) {
            if (notificador)
                notificador->Notificar("La línea " + NumeroLinea(i) + " del archivo de diámetros " + Citado(archivo) +
                                       " está dañada y se omite: " + lineas[i]);
            continue;
        }
        // Groups A, A, B, A give the names A, B, A. The test for an empty list is needed because
        // anterior starts empty and would hide a first group whose name is empty. A damaged line
        // leaves anterior alone, so it does not split a run.
        if (nombres.empty() || l.grupo != anterior) nombres.push_back(l.grupo);
        anterior = l.grupo;
    }
    return nombres;
}

// Every line, the last one included, ends in CRLF.
void GuardarLineas(const std::filesystem::path& archivo, const std::vector<std::string>& lineas) {
    std::string texto;
    for (const auto& l : lineas) texto += l + "\r\n";
    GuardarArchivoAtomico(archivo, texto);
}

}  // namespace

void ReiniciarContadorDiametros() { contadorDiametros = 0; }

void CrearArchivoDiametros(const std::filesystem::path& archivo) { GuardarLineas(archivo, {kCabecera, kCampos}); }

std::vector<std::string> ListarGruposDiametros(const std::filesystem::path& archivo, TNotificador* notificador) {
    return NombresGrupos(LeerLineas(archivo), notificador, archivo);
}

bool ContieneCadena(const std::vector<std::string>& lista, const std::string& texto) {
    return std::find(lista.begin(), lista.end(), texto) != lista.end();
}

bool ExisteGrupo(const std::string& nombre, const std::vector<std::string>& nombres) {
    return ContieneCadena(nombres, nombre);
}

// Damaged lines are skipped silently here, as there is no notifier to tell.
std::string UnidadesGrupo(const std::string& grupo, const std::filesystem::path& archivo) {
    const std::vector<std::string> lineas = LeerLineas(archivo);
    for (size_t i = kPrimeraLineaDatos; i < lineas.size(); ++i) {
        const TLineaDiametro l = PartirLinea(lineas[i]);
        if (l.completa && l.grupo == grupo) return l.unidades;
    }
    return "";
}

// Gathers the group's lines wherever they stand, so separate runs of one name merge into a single
// group in file order. Values stay in the file's unit.
DiametrosDiseno LeerGrupoDiametros(const std::vector<std::string>& lineas, const std::string& grupo) {
    DiametrosDiseno d;
    for (size_t i = kPrimeraLineaDatos; i < lineas.size(); ++i) {
        const TLineaDiametro l = PartirLinea(lineas[i]);
        if (!l.completa || l.grupo != grupo) continue;
        // A diameter is above 0 and its square (the pipe's area) finite.
        double valor = 0;
        // Written as !(valor > 0) so that NaN is refused too. A value such as 1e200 is finite, but
        // its square overflows and is refused.
        if (!IntentarLeerReal(l.valor, valor) || !(valor > 0) || !std::isfinite(valor * valor))
            throw TCalculoException("La línea " + NumeroLinea(i) + " del grupo \"" + grupo +
                                    "\" está dañada: '" + l.valor + "' no es un diámetro válido");
        // Unit and name are taken from the first line of the group only.
        if (d.valores.empty()) {
            d.unidades = l.unidades;
            d.grupo = l.grupo;
        }
        d.valores.push_back(valor);
    }
    return d;
}

GruposDiametros LeerGruposDiametros(const std::filesystem::path& archivo, const std::vector<std::string>& grupos) {
    // Read outside LeyendoArchivo because LeerLineas already puts the file's name in front of its
    // failures; inside, the name would appear twice.
    const std::vector<std::string> lineas = LeerLineas(archivo);
    return LeyendoArchivo(archivo, [&] {
        GruposDiametros r;
        for (const auto& g : grupos) r.push_back(LeerGrupoDiametros(lineas, g));
        return r;
    });
}

void GuardarGrupoDiametros(const std::filesystem::path& archivo, const std::vector<double>& valores,
                           const std::string& unidad, const std::string& grupo) {
    // A name or unit holding a field or line separator could not be read back.
    const auto legible = [](const std::string& t) { return t.find_first_of("\t\r\n") == std::string::npos; };
    if (grupo.empty()) throw TCalculoException("Debe poner un nombre al grupo");
    if (!legible(grupo) || !legible(unidad))
        throw TCalculoException("El nombre del grupo y las unidades no pueden contener tabuladores ni saltos de línea");
    if (valores.empty()) throw TCalculoException("Debe haber al menos un diámetro");
    std::vector<std::string> lineas = LeerLineas(archivo);
    // The null notifier keeps damaged lines quiet while saving; they are still in lineas and are
    // written back unchanged.
    if (ExisteGrupo(grupo, NombresGrupos(lineas, nullptr, archivo))) throw TCalculoException("Ese grupo ya existe");
    // Reached only after every check has passed, so a refused group uses up no ID and leaves the
    // file untouched.
    for (double v : valores)
        lineas.push_back(std::to_string(contadorDiametros++) + "\t" + FormatearReal(v) + "\t" + unidad + "\t" + grupo);
    GuardarLineas(archivo, lineas);
}

void EliminarGruposDiametros(const std::vector<std::string>& grupos, const std::filesystem::path& archivo) {
    const std::vector<std::string> lineas = LeerLineas(archivo);
    std::vector<std::string> quedan;
    for (size_t i = 0; i < lineas.size(); ++i) {
        // The header lines are treated as incomplete so that they always stay. The field line
        // would otherwise split into four fields with group "GRUPO", and deleting a group of that
        // name would remove it.
        const TLineaDiametro l = i < kPrimeraLineaDatos ? TLineaDiametro{} : PartirLinea(lineas[i]);
        // A name absent from the file matches nothing and raises no error; the same lines are
        // written again.
        if (!l.completa || !ContieneCadena(grupos, l.grupo)) quedan.push_back(lineas[i]);
    }
    GuardarLineas(archivo, quedan);
}

// Five pass and six raise. The message spells out the 5, so it has to change together with
// kMaxGruposVisibles.
void VerificarGruposVisibles(int seleccionados) {
    if (seleccionados > kMaxGruposVisibles) throw TCalculoException("Se pueden ver máximo 5 grupos de diámetros");
}

}  // namespace vururedu
