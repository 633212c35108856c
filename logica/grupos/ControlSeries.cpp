/*
 * Stores time series of network elements, both measured and calculated, and selects, compares,
 * imports, exports and saves them. The controller owns the series in series_, and lookups scan
 * that vector by identifier or by a condition. Lists returned as TSerie pointers borrow from it,
 * so they last until the series concerned is deleted or replaced. Comparisons pair a measured
 * series with the calculated ones of the same element, either at the hours they share or by
 * interpolating at the measured times. Files are read in full before their series join the vector.
 */
#include "logica/grupos/ControlSeries.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "logica/grupos/DAOSerie.h"
#include "logica/grupos/LectorArchivosDat.h"
#include "logica/grupos/LectorArchivosSPP.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ManejoTiempo.h"

namespace {

// There is no separate flag: a series is measured when its scenario is the reserved value kMedida,
// and any other scenario makes it calculated.
bool EsMedida(const TSerie& Serie) { return Serie.GetEscenario() == TSerie::kMedida; }

// Value of the calculated series at minute T.
double ValorInterpolado(const TSerie& Calculada, double T) {
    // Tries an exact time, then a straight line between neighbours, then the nearest sample. At
    // least one sample is required, because the last step reads index 0; Interpolar demands two.
    const int n = Calculada.GetCount();
    for (int i = 0; i < n; ++i)
        if (Calculada.GetTiempo(i) == T) return Calculada.GetValor(i);
    for (int i = 0; i + 1 < n; ++i) {
        const double t1 = Calculada.GetTiempo(i), t2 = Calculada.GetTiempo(i + 1);
        // The strict comparisons guarantee t2 > t1, so the division below cannot be by zero. With
        // 10 at minute 60 and 20 at minute 120, minute 75 gives 10 + 15 * 10 / 60 = 12.5.
        if (t1 < T && T < t2) {
            const double v1 = Calculada.GetValor(i), v2 = Calculada.GetValor(i + 1);
            return v1 + (T - t1) * (v2 - v1) / (t2 - t1);
        }
    }
    // Reached when no pair of neighbours encloses T, for instance past the end: with samples at 60
    // and 120, minute 150 takes the value at 120 without extrapolating. On equal distance the
    // earlier index wins.
    int cercano = 0;
    for (int i = 1; i < n; ++i)
        if (std::fabs(Calculada.GetTiempo(i) - T) < std::fabs(Calculada.GetTiempo(cercano) - T)) cercano = i;
    return Calculada.GetValor(cercano);
}

}  // namespace

// Linear search; if an identifier appears twice, the first one is found. The result is -1 when
// there is none and holds only until series_ changes.
int TControlSeries::Indice(const std::string& Identificador) const {
    for (size_t i = 0; i < series_.size(); ++i)
        if (series_[i]->GetIdentificador() == Identificador) return static_cast<int>(i);
    return -1;
}

// Shared base of the selections below. It keeps the order of series_ and returns borrowed
// pointers; no match gives an empty vector.
template <class Condicion>
std::vector<TSerie*> TControlSeries::Filtrar(Condicion C) const {
    std::vector<TSerie*> lista;
    for (const auto& serie : series_)
        if (C(*serie)) lista.push_back(serie.get());
    return lista;
}

template <class Condicion>
std::vector<std::string> TControlSeries::Identificadores(Condicion C) const {
    std::vector<std::string> lista;
    for (const TSerie* serie : Filtrar(C)) lista.push_back(serie->GetIdentificador());
    return lista;
}

void TControlSeries::AddSerie(const std::string& Identificador, const std::string& Escenario,
                              const std::string& IdElemento, const std::string& TipoElemento,
                              const std::string& Variable, const std::string& Descripcion,
                              const std::string& Unidad) {
    // A given identifier that is already taken is refused here, whereas AddSerieCalculada replaces
    // the older series.
    if (ExisteSerie(Identificador))
        throw NalvoError("Ya existe una serie con el mismo identificador " + Identificador);
    series_.push_back(
        TSerie::CreateCompleto(Identificador, Escenario, IdElemento, TipoElemento, Variable, Descripcion, Unidad));
}

std::string TControlSeries::AddSerieCalculada(const std::string& Escenario, const std::string& IdElemento,
                                              const std::string& TipoElemento, const std::string& Variable,
                                              const std::string& Descripcion, const std::string& Unidad) {
    // The identifier is worked out by the series itself, so the object has to be built before an
    // older one with the same identifier can be looked for.
    auto serie = std::make_unique<TSerie>(Escenario, IdElemento, TipoElemento, Variable, Descripcion, Unidad);
    const std::string identificador = serie->GetIdentificador();
    // Recalculating thus replaces the earlier result instead of piling up copies. Pointers to the
    // old series end here, and the new one goes to the end.
    if (ExisteSerie(identificador)) DeleteSerie(identificador);
    series_.push_back(std::move(serie));
    return identificador;
}

std::string TControlSeries::AddSerieMatriz(const std::string& Escenario, const std::string& IdElemento,
                                           const std::string& TipoElemento, const std::string& Variable,
                                           const std::string& Descripcion, const std::string& Unidad,
                                           TMatrizGenerica& Matriz) {
    const std::string identificador =
        AddSerieCalculada(Escenario, IdElemento, TipoElemento, Variable, Descripcion, Unidad);
    // AddSerieCalculada hands back only the identifier, so the new series is fetched through it to
    // receive its values.
    GetSerie(identificador).SetMatriz(Matriz);
    return identificador;
}

// Identifiers are not compared here, which leaves that to the caller; CargarSeries does it while
// reading.
void TControlSeries::AddSeries(std::vector<std::unique_ptr<TSerie>> Lista) {
    for (auto& serie : Lista) series_.push_back(std::move(serie));
}

void TControlSeries::AddValor(const std::string& Identificador, const std::string& Hora, double Valor) {
    // Tested separately from GetSerie so that the error names the series.
    if (!ExisteSerie(Identificador)) throw NalvoError("La serie " + Identificador + " no existe");
    GetSerie(Identificador).AddValor(Hora, Valor);
}

bool TControlSeries::ExisteSerie(const std::string& Identificador) const { return Indice(Identificador) >= 0; }

// The reference survives additions to series_, since the vector holds pointers to the objects, but
// not the deletion of that series.
TSerie& TControlSeries::GetSerie(const std::string& Identificador) const {
    const int i = Indice(Identificador);
    if (i < 0) throw NalvoError("La serie no existe");
    return *series_[static_cast<size_t>(i)];
}

// Compares the four fields directly, so it also finds a series whose identifier was given by hand
// through AddSerie.
bool TControlSeries::ExisteSerieDe(const std::string& Escenario, const std::string& TipoElemento,
                                   const std::string& IdElemento, const std::string& Variable) const {
    return !Filtrar([&](const TSerie& s) {
                return s.GetEscenario() == Escenario && s.GetTipoElemento() == TipoElemento &&
                       s.GetIdElemento() == IdElemento && s.GetVariable() == Variable;
            }).empty();
}

void TControlSeries::DeleteSerie(const std::string& Identificador) {
    // Called only for its exception: without it a missing identifier would give index -1 and erase
    // a position before the beginning.
    GetSerie(Identificador);
    series_.erase(series_.begin() + Indice(Identificador));
}

// Not all or nothing: a missing identifier throws, and the series deleted before it stay deleted.
void TControlSeries::DeleteSeries(const std::vector<std::string>& Identificadores) {
    for (const auto& identificador : Identificadores) DeleteSerie(identificador);
}

std::string TControlSeries::GetTipoElemento(const std::string& Identificador) const {
    return GetSerie(Identificador).GetTipoElemento();
}

std::string TControlSeries::GetVariable(const std::string& Identificador) const {
    return GetSerie(Identificador).GetVariable();
}

std::string TControlSeries::GetIdElemento(const std::string& Identificador) const {
    return GetSerie(Identificador).GetIdElemento();
}

std::unique_ptr<TMatriz> TControlSeries::GetMatrizSerie(const std::string& Identificador,
                                                        const std::string& Unidad) const {
    return GetSerie(Identificador).GetMatrizUnidad(Unidad);
}

// Keeps the order and the repeats of the request; one missing identifier fails the whole call.
std::vector<TSerie*> TControlSeries::GetSeriesLista(const std::vector<std::string>& Identificadores) const {
    std::vector<TSerie*> lista;
    for (const auto& identificador : Identificadores) lista.push_back(&GetSerie(identificador));
    return lista;
}

std::vector<std::string> TControlSeries::GetSeriesPorTipoVariable(const std::string& TipoElemento,
                                                                  const std::string& Variable) const {
    return Identificadores(
        [&](const TSerie& s) { return s.GetTipoElemento() == TipoElemento && s.GetVariable() == Variable; });
}

std::vector<std::string> TControlSeries::GetSeriesPorElemento(const std::string& TipoElemento,
                                                              const std::string& Variable,
                                                              const std::string& IdElemento) const {
    return Identificadores([&](const TSerie& s) {
        return s.GetTipoElemento() == TipoElemento && s.GetVariable() == Variable && s.GetIdElemento() == IdElemento;
    });
}

std::vector<std::string> TControlSeries::GetSeriesMedidas() const { return Identificadores(EsMedida); }

// Gives one entry per matching series, so an element measured by two series appears twice.
std::vector<std::string> TControlSeries::GetElementosMedidos(const std::string& TipoElemento,
                                                             const std::string& Variable) const {
    std::vector<std::string> elementos;
    for (const TSerie* serie : Filtrar([&](const TSerie& s) {
             return EsMedida(s) && s.GetTipoElemento() == TipoElemento && s.GetVariable() == Variable;
         }))
        elementos.push_back(serie->GetIdElemento());
    return elementos;
}

// Calculated series are dropped silently, but an identifier that does not exist still fails
// through GetSeriesLista.
std::vector<TSerie*> TControlSeries::GetMedidasLista(const std::vector<std::string>& Identificadores) const {
    std::vector<TSerie*> lista;
    for (TSerie* serie : GetSeriesLista(Identificadores))
        if (EsMedida(*serie)) lista.push_back(serie);
    return lista;
}

std::vector<TSerie*> TControlSeries::GetSeriesElemento(const std::string& IdElemento) const {
    return Filtrar([&](const TSerie& s) { return s.GetIdElemento() == IdElemento; });
}

std::vector<TSerie*> TControlSeries::GetCalculadasElemento(const std::string& IdElemento) const {
    return Filtrar([&](const TSerie& s) { return s.GetIdElemento() == IdElemento && !EsMedida(s); });
}

std::vector<std::string> TControlSeries::GetHorasComunes(const std::string& IdElemento) const {
    const auto series = GetSeriesElemento(IdElemento);
    std::vector<std::string> horas;
    if (series.empty()) return horas;
    // An hour common to all must be in the first series, so only its hours are tried against the
    // rest. With hours 1, 2, 3 in one series and 2, 3, 4 in another, the result is 2, 3. If the
    // element has a single series, the test over an empty range holds and all its hours are
    // returned.
    for (int i = 0; i < series.front()->GetCount(); ++i) {
        const std::string hora = series.front()->GetHora(i);
        if (std::all_of(series.begin() + 1, series.end(), [&](const TSerie* s) { return s->TieneHora(hora); }))
            horas.push_back(hora);
    }
    return horas;
}

void TControlSeries::ImportarSerieMedida(const std::filesystem::path& Archivo, const std::string& IdElemento,
                                         const std::string& TipoElemento, const std::string& Variable,
                                         const std::string& Descripcion, const std::string& Unidad) {
    auto serie = std::make_unique<TSerie>(TSerie::kMedida, IdElemento, TipoElemento, Variable, Descripcion, Unidad);
    // The file is loaded before the older series is deleted, so a failed read leaves that series
    // untouched.
    serie->CargarArchivo(Archivo);
    if (ExisteSerie(serie->GetIdentificador())) DeleteSerie(serie->GetIdentificador());
    series_.push_back(std::move(serie));
}

void TControlSeries::ImportarDat(const std::filesystem::path& Archivo, const std::string& TipoElemento,
                                 const std::string& Variable, const std::string& Unidad) {
    // Leer finishes before AddSeries starts, so an error while reading adds nothing.
    AddSeries(TLectorArchivosDat().Leer(Archivo, TipoElemento, Variable, Unidad));
}

void TControlSeries::ImportarSpp(const std::filesystem::path& Archivo, const std::string& TipoElemento,
                                 const std::string& Variable, const std::string& Unidad) {
    AddSeries(TLectorArchivosSPP().Leer(Archivo, TipoElemento, Variable, Unidad));
}

void TControlSeries::ExportarDat(const std::filesystem::path& Archivo, const std::string& Variable,
                                 const std::string& Unidad, const std::vector<std::string>& Identificadores) const {
    // The identifiers are resolved before Escribir is entered, so a missing series fails before
    // the writer is asked to write.
    TLectorArchivosDat().Escribir(Archivo, Variable, Unidad, GetSeriesLista(Identificadores));
}

// The two unnamed parameters have no effect on the output.
void TControlSeries::ExportarSpp(const std::string& Archivo, const std::string&, const std::string&,
                                 const std::string& Unidad, const std::vector<std::string>& Identificadores) const {
    TLectorArchivosSPP().Escribir(Archivo, Unidad, GetSeriesLista(Identificadores));
}

void TControlSeries::ExportarComparacionSpp(const std::string& Archivo, const std::string&, const std::string&,
                                            const std::string& Unidad, std::vector<std::string>& Identificadores,
                                            bool HorasComunes) const {
    TSeriesComparadas coleccion;
    // GetMedidasLista returns its own vector, which allows the body to erase from Identificadores
    // during the loop. That erasing is visible to the caller, whose list ends up holding only the
    // identifiers no comparison covered.
    for (TSerie* medida : GetMedidasLista(Identificadores)) {
        TSeriesComparadas comparacion = HorasComunes ? CompararHorasComunes(*medida) : CompararInterpolando(*medida);
        for (const TSerie* serie : comparacion.GetSeries()) {
            // Series already present in a comparison are struck off so that the loop further down
            // does not add them again. If M1, C1 and C2 are requested and M1's comparison contains
            // M1 and C1, only C2 remains.
            const auto it = std::find(Identificadores.begin(), Identificadores.end(), serie->GetIdentificador());
            if (it != Identificadores.end()) Identificadores.erase(it);
        }
        // The comparison is moved from, so this has to follow the loop that reads its series.
        coleccion.Agregar(std::move(comparacion));
    }
    // What remains was not part of a comparison and goes in with all its values, as a reference to
    // the stored series.
    for (const auto& identificador : Identificadores) coleccion.AgregarReferencia(GetSerie(identificador));
    TLectorArchivosSPP().Escribir(Archivo, Unidad, coleccion.GetSeries());
}

void TControlSeries::GuardarSeries(const std::string& Archivo, const std::vector<std::string>& Identificadores) const {
    // The data access object is a shared instance that works on the series last set, so SetSeries
    // must come before the file is written.
    TDAOSerie& dao = TDAOSerie::GetInstance();
    dao.SetSeries(GetSeriesLista(Identificadores));
    dao.NuevaTextoPlano(Archivo);
}

void TControlSeries::CargarSeries(const std::string& Archivo) {
    // The file's series are read whole, values included, before any joins the list.
    std::vector<std::unique_ptr<TSerie>> leidas;
    // Errors raised inside the block gain the file's name as a prefix. They also leave series_
    // untouched, because the block only fills leidas.
    ConPrefijo("No se pudieron cargar las series del archivo \"" + Archivo + "\": ", [&] {
        TDAOSerie& dao = TDAOSerie::GetInstance();
        dao.AbrirTextoPlano(Archivo);
        std::map<std::string, TSerie*> porIdentificador;
        auto series = dao.GetTabla("SERIE");
        for (series->First(); !series->Eof(); series->Next()) {
            // Eight places for seven columns: index 0 stays unused so that c[k] matches column k.
            std::vector<std::string> c(8);
            try {
                // A column that cannot be read means that the table has another layout, and the
                // low-level error is replaced by one saying so.
                for (int k = 1; k <= 7; ++k) c[static_cast<size_t>(k)] = series->GetCelda(k);
            } catch (const std::exception&) {
                throw NalvoError("La matriz de series no tiene el formato requerido");
            }
            // Checked against the stored series and against those already read from this file,
            // because the latter are not in series_ yet.
            if (ExisteSerie(c[1]) || porIdentificador.contains(c[1]))
                throw NalvoError("Ya existe una serie con el mismo identificador " + c[1]);
            // The description is the second column of the table but the sixth argument, hence the
            // jump from c[6] to c[2].
            leidas.push_back(TSerie::CreateCompleto(c[1], c[3], c[4], c[5], c[6], c[2], c[7]));
            // The pointer remains good while leidas grows, because only the owning pointers are
            // relocated and not the series.
            porIdentificador[c[1]] = leidas.back().get();
        }
        auto valores = dao.GetTabla("SERIE_VALOR");
        for (valores->First(); !valores->Eof(); valores->Next()) {
            // Values are matched just to series read from this same file; a value row naming one
            // that is merely stored in the controller fails.
            const auto serie = porIdentificador.find(valores->GetCelda(1));
            if (serie == porIdentificador.end())
                throw NalvoError("La serie " + valores->GetCelda(1) + " no existe");
            serie->second->AddValor(valores->GetCelda(2), LeerReal(valores->GetCelda(3)));
        }
    });
    // Reached only when both tables were read without error; the identifiers were already checked
    // above.
    AddSeries(std::move(leidas));
}

std::unique_ptr<TSerie> TControlSeries::Interpolar(const TSerie& Medida, const TSerie& Calculada) const {
    // Placed outside the try so that this message reaches the caller instead of the general one
    // below.
    if (Calculada.GetCount() < 2) throw NalvoError("No se puede interpolar, la serie tiene menos de 2 datos");
    try {
        auto serie = std::make_unique<TSerie>(Calculada.GetEscenario(), Calculada.GetIdElemento(),
                                              Calculada.GetTipoElemento(), Calculada.GetVariable(),
                                              "Serie " + Calculada.GetEscenario() + "con algunos valores interpolados",
                                              Calculada.GetUnidad());
        // The result has one value for each time of the measured series, under the calculated
        // series' scenario, element and variable, so the two can be set side by side. An empty
        // measured series gives an empty result.
        for (int i = 0; i < Medida.GetCount(); ++i) {
            const double t = Medida.GetTiempo(i);
            // Times are handled in minutes for the arithmetic and turned back into an hour, the
            // form AddValor takes.
            serie->AddValor(TManejoTiempo::MinutosAHora(t), ValorInterpolado(Calculada, t));
        }
        return serie;
    } catch (const std::exception&) {
        throw NalvoError("No se pudieron interplar los datos");
    }
}

// The same list of hours filters the measured series and the calculated ones, so their values line
// up. With no common hour, every series is filtered by an empty list.
TSeriesComparadas TControlSeries::CompararHorasComunes(const TSerie& Medida) const {
    const auto horas = GetHorasComunes(Medida.GetIdElemento());
    TSeriesComparadas resultado;
    resultado.Agregar(Medida.FiltrarHoras(horas));
    for (const TSerie* calculada : GetCalculadasElemento(Medida.GetIdElemento()))
        resultado.Agregar(calculada->FiltrarHoras(horas));
    return resultado;
}

// The measured series goes in first, by reference and with all its values, while each calculated
// one is a new series made by Interpolar. A calculated series with fewer than two values makes the
// whole comparison fail.
TSeriesComparadas TControlSeries::CompararInterpolando(TSerie& Medida) const {
    TSeriesComparadas resultado;
    resultado.AgregarReferencia(Medida);
    for (const TSerie* calculada : GetCalculadasElemento(Medida.GetIdElemento()))
        resultado.Agregar(Interpolar(Medida, *calculada));
    return resultado;
}
