/*
 * Keeps a set of series that share one list of times and writes them as a tab-separated table,
 * with a row per time and a column per series. The times come only from the series given to the
 * constructor. AddSerie compares nothing, so callers check MismasHoras before adding another
 * series. The group stores plain pointers, so the series must outlive it.
 */
#include "logica/grupos/GrupoSeriePorHora.h"

#include <algorithm>

#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ManejoTiempo.h"

namespace {

// Value in Unidad of the series' first point at that time; the members all have every time.
double ValorEn(const TSerie& Serie, double Minutos, const std::string& Unidad) {
    // Searches by exact time instead of using the row index, so the order of the points inside a
    // series does not matter.
    for (int i = 0; i < Serie.GetCount(); ++i)
        if (Serie.GetTiempo(i) == Minutos) return Serie.GetValorEn(i, Unidad);
    throw NalvoError("[TGrupoSeriePorHora] La serie " + Serie.GetIdentificador() + " no tiene la hora " +
                     TManejoTiempo::MinutosAHora(Minutos));
}

}  // namespace

TGrupoSeriePorHora::TGrupoSeriePorHora(std::string Nombre) : nombre_(std::move(Nombre)) {}

TGrupoSeriePorHora::TGrupoSeriePorHora(std::string Nombre, TSerie& Serie) : nombre_(std::move(Nombre)) {
    for (int i = 0; i < Serie.GetCount(); ++i) minutos_.push_back(Serie.GetTiempo(i));
    std::sort(minutos_.begin(), minutos_.end());
    // std::unique drops only adjacent repeats, hence the sort before it: 60, 0, 60 becomes 0, 60.
    minutos_.erase(std::unique(minutos_.begin(), minutos_.end()), minutos_.end());
    AddSerie(Serie);
}

bool TGrupoSeriePorHora::MismasHoras(const TSerie& Serie) const {
    // Equal counts keep the index valid for both sides in the loop below.
    if (Serie.GetCount() != GetNumHoras()) return false;
    for (int i = 0; i < GetNumHoras(); ++i)
        if (GetTiempo(i) != Serie.GetTiempo(i)) return false;
    return true;
}

double TGrupoSeriePorHora::GetTiempo(int I) const {
    if (I < 0 || I >= GetNumHoras())
        throw NalvoError("[TGrupoSeriePorHora] El grupo " + nombre_ + " no tiene la hora " + std::to_string(I));
    return minutos_[static_cast<size_t>(I)];
}

void TGrupoSeriePorHora::GuardarArchivo(const std::filesystem::path& Archivo, const std::string& Unidad) const {
    TArchivoTextoEscritura escritor(Archivo);
    if (GetNumHoras() > 0) {
        std::string encabezado = "HORA";
        for (const TSerie* serie : series_) encabezado += "\t" + serie->GetIdentificador();
        escritor.EscribirLinea(encabezado);
    }
    for (double minutos : minutos_) {
        std::string linea = TManejoTiempo::MinutosAHora(minutos);
        for (const TSerie* serie : series_)
            linea += "\t" + FormatearReal(ValorEn(*serie, minutos, Unidad));
        escritor.EscribirLinea(linea);
    }
    escritor.Cerrar();
}
