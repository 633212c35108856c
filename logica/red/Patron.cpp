/*
 * Evaluates a daily curve given by a list of timed multipliers, and normalizes, loads and saves
 * it. A value at a minute is found by locating its interval and interpolating between that entry
 * and the next, where the entry after the last is the first one a day later. The integral builds
 * on those values, and the normalization on the integral. Nothing here sorts the entries, so they
 * must be added in ascending time.
 */
#include "logica/red/Patron.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/StringUtils.h"

namespace {
// floor(x) mod 1440, keeping the sign of x like an integer remainder.
double MinutoDelDia(double x) { return std::fmod(std::floor(x), kMinutosDia); }
}  // namespace

TPatron::TPatron(std::string ID, const TListaGenericaFabrica* fabrica, std::string nombre)
    : TItem(std::move(ID)),
      fabrica_(fabrica),
      nombre_(std::move(nombre)),
      multiplicadores_(fabrica->CrearLista()) {}

// Each multiplier is cloned, so the two patterns own separate items. The factory is shared and
// must outlive both.
TPatron::TPatron(const TPatron& otro)
    : TItem(otro),
      fabrica_(otro.fabrica_),
      nombre_(otro.nombre_),
      multiplicadores_(fabrica_->CrearLista()) {
    for (int k = 1; k <= otro.GetCount(); ++k) multiplicadores_->Add(otro.En(k).Clone());
}

TPatron::~TPatron() { Clear(); }

void TPatron::AddMultiplicador(const std::string& ID, double tiempo, double valor) {
    multiplicadores_->Add(new TMultiplicador(ID, tiempo, valor));
}

void TPatron::Clear() {
    while (multiplicadores_->Count() > 0) multiplicadores_->DeleteAt(1);
}

// Positions start at 1. The cast is unchecked, so the list may hold nothing but TMultiplicador
// items.
const TMultiplicador& TPatron::En(int posicion) const {
    return static_cast<const TMultiplicador&>(*multiplicadores_->MoveTo(posicion));
}

// Also protects the cyclic getters, which divide by the count.
void TPatron::VerificarNoVacio(const char* metodo) const {
    if (GetCount() == 0)
        throw NalvoError(std::string("[TPatron.") + metodo + "]: El patrón " + GetID() +
                         " no tiene multiplicadores");
}

const std::string& TPatron::GetIDMultiplicador(int k) const { return En(k).GetID(); }

double TPatron::GetTiempo(int k) const {
    VerificarNoVacio("GetTiempo");
    const int n = GetCount();
    // With times 0, 480 and 1080, k = 5 is one full day plus position 2: 1440 + 480 = 1920.
    return ((k - 1) / n) * kMinutosDia + En((k - 1) % n + 1).GetTiempo();
}

std::string TPatron::GetHora(int k) const { return TManejoTiempo::MinutosAHora(GetTiempo(k)); }

double TPatron::GetMultiplicador(int k) const {
    VerificarNoVacio("GetMultiplicador");
    const int n = GetCount();
    return En((k - 1) % n + 1).GetValor();
}

double TPatron::GetTiempoMinimo() const {
    VerificarNoVacio("GetTiempoMinimo");
    double minimo = En(1).GetTiempo();
    for (int k = 2; k <= GetCount(); ++k) minimo = std::min(minimo, En(k).GetTiempo());
    return minimo;
}

double TPatron::GetTiempoMaximo() const {
    VerificarNoVacio("GetTiempoMaximo");
    double maximo = En(1).GetTiempo();
    for (int k = 2; k <= GetCount(); ++k) maximo = std::max(maximo, En(k).GetTiempo());
    return maximo;
}

int TPatron::GetIndiceEnTiempo(double minutos) const {
    VerificarNoVacio("GetIndiceEnTiempo");
    const double m = MinutoDelDia(minutos);
    const int n = GetCount();
    // Intervals exclude their start and include their end. With times 0, 480 and 1080, minute 600
    // gives 2, minute 480 gives 1, and minute 0 gives 3, the interval that runs over midnight.
    if (m <= GetTiempoMinimo() || m > GetTiempoMaximo()) return n;
    for (int k = 1; k <= n; ++k)
        if (En(k).GetTiempo() >= m) return k - 1;
    return n;  // not reached: m <= the largest time
}

double TPatron::GetValorEnTiempo(double minutos) const {
    VerificarNoVacio("GetValorEnTiempo");
    double x = minutos;
    if (x > kMinutosDia) x = MinutoDelDia(x);
    const int k = GetIndiceEnTiempo(x);
    const double t1 = GetTiempo(k), v1 = GetMultiplicador(k);
    const double t2 = GetTiempo(k + 1), v2 = GetMultiplicador(k + 1);
    // Up to the first entry the minute belongs to the interval begun the day before. With 1 at 360
    // and 3 at 1080, minute 0 becomes 1440, halfway between 1080 and 1800, and yields 2.
    const double xp = x > GetTiempoMinimo() ? x : x + kMinutosDia;
    // Two entries for one instant (0:00 and 24:00) leave no interval to interpolate in.
    if (t2 == t1) return v1;
    return v1 + (v2 - v1) / (t2 - t1) * (xp - t1);
}

double TPatron::GetValorEnHora(const std::string& hora) const {
    return GetValorEnTiempo(TManejoTiempo::GetTimeStringAsInteger(hora));
}

// The first and last pieces are cut at midnight, with the value there interpolated. For 1 at 360
// and 3 at 1080 the areas are 540, 1440 and 900, in total 2880.
double TPatron::GetAreaIntervalo(int k) const {
    VerificarNoVacio("GetAreaIntervalo");
    const int n = GetCount();
    double t1, v1, t2, v2;
    if (k == 0) {
        t1 = 0;
        t2 = GetTiempoMinimo();
        v1 = GetValorEnTiempo(t1);
        v2 = GetValorEnTiempo(t2);
    } else if (k == n) {
        t1 = GetTiempoMaximo();
        t2 = kMinutosDia;
        v1 = GetValorEnTiempo(t1);
        v2 = GetValorEnTiempo(t2);
    } else {
        t1 = GetTiempo(k);
        v1 = GetMultiplicador(k);
        t2 = GetTiempo(k + 1);
        v2 = GetMultiplicador(k + 1);
    }
    return (v1 + v2) / 2 * (t2 - t1);
}

double TPatron::GetIntegral() const {
    VerificarNoVacio("GetIntegral");
    double integral = 0;
    for (int k = 0; k <= GetCount(); ++k) integral += GetAreaIntervalo(k);
    return integral;
}

void TPatron::Normalizar() {
    // Taken before any value changes, since the integral depends on them. An integral of 2880
    // gives mean 2, so values 1 and 3 become 0.5 and 1.5.
    const double media = GetIntegral() / kMinutosDia;
    if (media == 0)
        throw NalvoError("[TPatron.Normalizar]: El patrón " + GetID() +
                         " tiene integral 0 y no se puede normalizar");
    for (int k = 1; k <= GetCount(); ++k) {
        auto& m = static_cast<TMultiplicador&>(*multiplicadores_->MoveTo(k));
        m.SetValor(m.GetValor() / media);
    }
}

void TPatron::LoadFromFile(const std::filesystem::path& archivo) {
    struct TLinea {
        double tiempo, valor;
    };
    std::vector<TLinea> leidas;
    int numero = 0;
    for (const auto& linea : PartirLineas(LeerArchivoTexto(archivo))) {
        ++numero;
        ConPrefijo(archivo.string() + ", línea " + std::to_string(numero) + ": ", [&] {
            const double tiempo =
                TManejoTiempo::GetTimeStringAsInteger(StringUtils::GetCampo(linea, "\t", 1));
            leidas.push_back({tiempo, LeerReal(StringUtils::GetCampo(linea, "\t", 2))});
        });
    }
    // Entries go after those present without sorting; call Clear first to replace the pattern.
    for (const TLinea& l : leidas) AddMultiplicador(multiplicadores_->GetSiguienteID(), l.tiempo, l.valor);
}

// IDs are not written, so a reloaded multiplier gets a new one.
void TPatron::SaveToFile(const std::filesystem::path& archivo) const {
    std::string texto;
    for (int k = 1; k <= GetCount(); ++k) {
        const auto& m = En(k);
        texto += TManejoTiempo::MinutosAHora(m.GetTiempo()) + "\t" + FormatearReal(m.GetValor()) + "\n";
    }
    GuardarArchivoAtomico(archivo, texto);
}
