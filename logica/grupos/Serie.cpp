/*
 * Keeps a time series as points whose X is the time in minutes and whose Y is the value, and turns
 * them into tables, filtered copies and converted values. Tables and files both enter through
 * AddValor, which parses the time text; reads by index pass the range check of Punto, and times
 * are written back from the minutes, not from the text first given. Values stay in the unit of the
 * series, and conversion happens only on the way out.
 */
#include "logica/grupos/Serie.h"

#include <algorithm>
#include <utility>

#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/StringUtils.h"
#include "logica/utilidades/Tokenizer.h"
#include "logica/utilidades/UnidadConverter.h"

namespace {

// Both identifier readers pass through this check, so a token index of 0 to 3 is valid afterwards.
// "Base:Presion:Nodo:N1" has four pieces, with "Base" as scenario and "N1" as element; a colon
// inside one of the names would make five and be refused.
TTokenizer PiezasIdentificador(const std::string& Identificador) {
    TTokenizer piezas(Identificador, ":", false);
    if (piezas.Count() != 4)
        throw NalvoError(Identificador + " no es válido como identificador de " +
                         "una serie. El identificador debe ser de la forma " +
                         "NombreEscenario:Variable:TipoElemento:IdElemento");
    return piezas;
}

}  // namespace

// The identifier must be built before the parts are moved from. Members are initialised in the
// order the class declares them, so identificador_ has to stay declared first; below the others it
// would be built from emptied strings.
TSerie::TSerie(std::string Escenario, std::string IdElemento, std::string TipoElemento, std::string Variable,
               std::string Descripcion, std::string Unidad)
    : identificador_(ConstruirIdentificador(Escenario, TipoElemento, IdElemento, Variable)),
      escenario_(std::move(Escenario)),
      idElemento_(std::move(IdElemento)),
      tipoElemento_(std::move(TipoElemento)),
      variable_(std::move(Variable)),
      descripcion_(std::move(Descripcion)),
      unidad_(std::move(Unidad)) {}

std::unique_ptr<TSerie> TSerie::CreateCompleto(std::string Identificador, std::string Escenario,
                                               std::string IdElemento, std::string TipoElemento,
                                               std::string Variable, std::string Descripcion, std::string Unidad) {
    auto serie = std::make_unique<TSerie>(std::move(Escenario), std::move(IdElemento), std::move(TipoElemento),
                                          std::move(Variable), std::move(Descripcion), std::move(Unidad));
    // Replaces the identifier the constructor has just built, so here it may differ from what the
    // parts would give.
    serie->identificador_ = std::move(Identificador);
    return serie;
}

std::string TSerie::ConstruirIdentificador(const std::string& Escenario, const std::string& TipoElemento,
                                           const std::string& IdElemento, const std::string& Variable) {
    return Escenario + ":" + Variable + ":" + TipoElemento + ":" + IdElemento;
}

std::string TSerie::GetEscenarioDeIdentificador(const std::string& Identificador) {
    return PiezasIdentificador(Identificador).GetToken(0);
}

std::string TSerie::GetElementoDeIdentificador(const std::string& Identificador) {
    return PiezasIdentificador(Identificador).GetToken(3);
}

void TSerie::AddValor(const std::string& Hora, double Valor) {
    const double minutos = TManejoTiempo::GetTimeStringAsInteger(Hora);
    // The point's label keeps the time as it was typed, while the minutes are what GetHora and
    // GetTiempo use.
    puntos_.emplace_back(Hora + ", " + FormatearReal(Valor), minutos, Valor);
}

const TPunto& TSerie::Punto(int I) const {
    // The valid range is 0 to GetCount() - 1, so an empty series refuses every index.
    if (I < 0 || I >= GetCount())
        throw NalvoError("[TSerie] La serie " + identificador_ + " no tiene el punto " + std::to_string(I));
    return puntos_[static_cast<size_t>(I)];
}

std::string TSerie::GetHora(int I) const { return TManejoTiempo::MinutosAHora(GetTiempo(I)); }
double TSerie::GetTiempo(int I) const { return Punto(I).GetX(); }
double TSerie::GetValor(int I) const { return Punto(I).GetY(); }

double TSerie::GetValorEn(int I, const std::string& Unidad) const {
    const double valor = GetValor(I);
    // Equal unit names return before the converter is asked, so the value comes back exactly as
    // stored.
    if (Unidad == unidad_) return valor;
    return TUnidadConverter::GetInstance().ConvertirPorNombre(unidad_, Unidad, valor);
}

// Compares text, not minutes: Hora must be spelled the way MinutosAHora writes it, or an equal
// time is not found.
bool TSerie::TieneHora(const std::string& Hora) const {
    for (int i = 0; i < GetCount(); ++i)
        if (GetHora(i) == Hora) return true;
    return false;
}

std::unique_ptr<TMatriz> TSerie::Matriz(const std::string* Unidad) const {
    auto matriz = std::make_unique<TMatriz>();
    matriz->SetNumColumnas(2);
    matriz->SetNumFilas(GetCount());
    for (int i = 0; i < GetCount(); ++i) {
        const double valor = Unidad ? GetValorEn(i, *Unidad) : GetValor(i);
        // Table cells are addressed as column, then row, both from 1, while points count from 0:
        // point 0 fills row 1. Rounding comes after the conversion, so 1.23456 in the target unit
        // is written from 1.235.
        matriz->SetCelda(1, i + 1, GetHora(i));
        matriz->SetCelda(2, i + 1, FormatearReal(RedondearDecimales(valor, 3)));
    }
    return matriz;
}

std::unique_ptr<TMatriz> TSerie::GetMatriz() const { return Matriz(nullptr); }

std::unique_ptr<TMatriz> TSerie::GetMatrizUnidad(const std::string& Unidad) const { return Matriz(&Unidad); }

void TSerie::SetMatriz(TMatrizGenerica& Matriz) {
    if (Matriz.GetNumColumnas() != 2) throw NalvoError("La matriz debe tener dos columnas, hora (hh:mm) y valor");
    // Rows are appended as they are read, after the points already present. A cell that is not
    // numeric stops the load, and the rows before it stay in the series.
    for (Matriz.First(); !Matriz.Eof(); Matriz.Next()) {
        const std::string celda = Matriz.GetCelda(2);
        double valor = 0;
        if (!IntentarLeerReal(celda, valor)) throw NalvoError("El valor " + StringUtils::CitarTexto(celda) + " debe ser numérico");
        AddValor(Matriz.GetCelda(1), valor);
    }
}

std::unique_ptr<TSerie> TSerie::FiltrarHoras(const std::vector<std::string>& Horas) const {
    auto copia = CreateCompleto(identificador_, escenario_, idElemento_, tipoElemento_, variable_, descripcion_,
                                unidad_);
    // Points are copied whole, with label and minutes, in their present order. Repeated times are
    // all kept, and an empty Horas gives a series without points.
    for (int i = 0; i < GetCount(); ++i)
        if (std::find(Horas.begin(), Horas.end(), GetHora(i)) != Horas.end()) copia->puntos_.push_back(Punto(i));
    return copia;
}

void TSerie::CargarArchivo(const std::filesystem::path& Archivo) {
    TArchivoTextoLectura lector(Archivo);
    for (int n = 1; !lector.Eof(); ++n) {
        const std::string_view linea = lector.LeerLinea();
        if (StringUtils::EsComentario(linea)) continue;
        try {
            const TTokenizer campos(linea, "\t", false);
            // The value is read before the point is added, so a line with a bad number adds
            // nothing.
            const double valor = LeerReal(campos.GetToken(1));
            AddValor(campos.GetToken(0), valor);
        } catch (const std::exception&) {
            throw NalvoError("La línea " + std::to_string(n) + " no es válida");
        }
    }
}
