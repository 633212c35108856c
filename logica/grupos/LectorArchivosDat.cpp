/*
 * Converts between series and tab-separated text with three fields a line: ID, time and value.
 * Leer keeps one series open while lines arrive and moves it to the result when a different ID
 * appears or the file ends. EscribirSerie builds the lines that Escribir places under its two
 * header lines.
 */
#include "logica/grupos/LectorArchivosDat.h"

#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/StringUtils.h"
#include "logica/utilidades/Tokenizer.h"

std::vector<std::unique_ptr<TSerie>> TLectorArchivosDat::Leer(const std::filesystem::path& Archivo,
                                                              const std::string& TipoElemento,
                                                              const std::string& Variable,
                                                              const std::string& Unidad) const {
    std::vector<std::unique_ptr<TSerie>> series;
    // The series being filled. It stays null until the first data line, which therefore must carry
    // an ID.
    std::unique_ptr<TSerie> actual;
    TArchivoTextoLectura lector(Archivo);
    while (!lector.Eof()) {
        const std::string_view linea = lector.LeerLinea();
        if (StringUtils::EsComentario(linea)) continue;
        // A failure in one line abandons the whole read: the error is rethrown with the quoted
        // line in front, and the series read so far are discarded.
        try {
            const TTokenizer campos(linea, "\t", false);
            if (campos.Count() != 3) throw NalvoError("No hay suficientes columnas");
            const std::string& id = campos.GetToken(0);
            if (!actual && id.empty()) throw NalvoError("Falta el ID del elemento de la serie");
            // An empty ID, or the same ID repeated, continues the open series. Finished series are
            // not searched again, so the IDs A, empty, B, A give three series: A with two points,
            // B, and a second A.
            if (!id.empty() && (!actual || id != actual->GetIdElemento())) {
                if (actual) series.push_back(std::move(actual));
                actual = std::make_unique<TSerie>(TSerie::kMedida, id, TipoElemento, Variable,
                                                  "Serie importada desde archivo .dat", Unidad);
            }
            actual->AddValor(campos.GetToken(1), LeerReal(campos.GetToken(2)));
        } catch (const std::exception& e) {
            throw NalvoError("La línea \"" + StringUtils::CitarTexto(linea) + "\", no puede leerse como parte de una serie" + "\r\n" +
                             e.what());
        }
    }
    if (!actual) throw NalvoError("El archivo \"" + Archivo.string() + "\" no contiene ninguna serie");
    // No later ID pushes the last series out, so it is added here.
    series.push_back(std::move(actual));
    return series;
}

std::vector<std::string> TLectorArchivosDat::EscribirSerie(const TSerie& Serie, const std::string& Unidad) const {
    std::vector<std::string> lineas;
    // Only the first point carries the ID; the others start with a tab, which Leer takes as a
    // continuation. A series without points gives no lines, so its ID is not written.
    for (int i = 0; i < Serie.GetCount(); ++i)
        lineas.push_back((i == 0 ? Serie.GetIdElemento() : "") + "\t" + Serie.GetHora(i) + "\t" +
                         FormatearReal(Serie.GetValorEn(i, Unidad)));
    return lineas;
}

void TLectorArchivosDat::Escribir(const std::filesystem::path& Archivo, const std::string& Variable,
                                  const std::string& Unidad, const std::vector<TSerie*>& Series) const {
    TArchivoTextoEscritura escritor(Archivo);
    escritor.EscribirLinea(";" + Variable + " (" + Unidad + ")");
    escritor.EscribirLinea(";ID\tHORA\tVALOR");
    for (const TSerie* serie : Series)
        for (const auto& linea : EscribirSerie(*serie, Unidad)) escritor.EscribirLinea(linea);
    escritor.Cerrar();
}
