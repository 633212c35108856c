/*
 * Splits a text file into lines and walks them with one cursor that the reads and the searches
 * share. Loading replaces the lines, the index and the cursor together; a search then leaves the
 * cursor where GetLinea and Siguiente carry on. The searches scan the lines themselves and do not
 * consult the index.
 */
#include "logica/utilidades/LorvanFile.h"

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/StringUtils.h"

const TIndexLine& TIndexTable::Get(int I) const {
    if (I < 0 || I >= Count()) throw NalvoError(MensajeIndiceLista(I));
    return lineas_[static_cast<size_t>(I)];
}

bool LorvanFile::EsSeccion(const std::string& Linea) {
    const size_t inicio = Linea.find_first_not_of(" \t");
    return inicio != std::string::npos && Linea[inicio] == '[';
}

void LorvanFile::LoadFromFile(const std::filesystem::path& Nombre) {
    // The lines and the index are built in locals, so a failed read leaves the previous content
    // and cursor untouched.
    auto lineas = ConPrefijo("[LorvanFile.LoadFromFile] : ", [&] { return PartirLineas(LeerArchivoTexto(Nombre)); });
    TIndexTable indice;
    for (size_t i = 0; i < lineas.size(); ++i)
        if (EsSeccion(lineas[i])) indice.Add({static_cast<int32_t>(i), lineas[i]});
    nombre_ = Nombre;
    lineas_ = std::move(lineas);
    indice_ = std::move(indice);
    cursor_ = 0;
}

const std::string& LorvanFile::GetLinea() const {
    if (cursor_ < 0 || cursor_ >= Count()) throw NalvoError(MensajeIndiceLista(cursor_));
    return lineas_[static_cast<size_t>(cursor_)];
}

bool LorvanFile::EsEtiqueta() const { return EsSeccion(GetLinea()); }

bool LorvanFile::SiguienteEtiqueta() {
    if (cursor_ < 0) cursor_ = 0;
    for (; cursor_ < Count(); ++cursor_)
        if (EsSeccion(lineas_[static_cast<size_t>(cursor_)])) return true;
    return false;
}

bool LorvanFile::BuscarEtiqueta(const std::string& Etiqueta) {
    for (cursor_ = 0; cursor_ < Count(); ++cursor_) {
        const std::string& linea = lineas_[static_cast<size_t>(cursor_)];
        if (EsSeccion(linea) && StringUtils::GetLabel(linea, '[', ']') == Etiqueta) {
            // If the label is on the last line, the cursor now equals Count: the result is true,
            // yet Eof holds.
            ++cursor_;
            return true;
        }
    }
    return false;
}
