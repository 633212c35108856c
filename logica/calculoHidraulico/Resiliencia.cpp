#include "logica/calculoHidraulico/Resiliencia.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "logica/red/Fuente.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

double SumaAbsoluta(TListaGenerica& Arcos) {
    double suma = 0;
    for (TItem* item : RedAuxiliar::Elementos(Arcos)) suma += std::fabs(static_cast<TTubo*>(item)->GetCaudal());
    return suma;
}

double Carga(TUnion& Union) {
    if (auto* fuente = dynamic_cast<TFuente*>(&Union)) return fuente->GetLGH();
    return Union.GetValor("LGH");
}

// Sum k=1..N of ((1 + g) / (1 + e))^k.
double SerieDescontada(double g, double e, int N) {
    double suma = 0;
    for (int k = 1; k <= N; ++k) suma += std::pow((1 + g) / (1 + e), k);
    return suma;
}

constexpr double kSinRetorno = -10000;

}  // namespace

TResiliencia& TResiliencia::GetInstance() {
    static TResiliencia instancia;
    return instancia;
}

TRed& TResiliencia::Red() const {
    Verificar(red_ != nullptr, "[TResiliencia] No hay red asignada.");
    return *red_;
}

double TResiliencia::GetIndiceResiliencia() const {
    TRed& red = Red();
    double consumo = 0;
    double numerador = 0;
    double minimo = 0;
    for (TItem* item : RedAuxiliar::Elementos(red.GetListaNodos())) {
        auto* nodo = static_cast<TNodo*>(item);
        double q = nodo->GetDemandaBase() + nodo->GetValor("CAUDAL_EMISOR");
        consumo += q;
        numerador += q * (nodo->GetValor("LGH") - (nodo->GetZ() + presionObjetivo_));
        minimo += q * (nodo->GetZ() + presionObjetivo_);
    }
    double suministro = 0;
    double potencia = 0;
    for (TItem* item : RedAuxiliar::Elementos(red.GetListaFuentes())) {
        auto* fuente = static_cast<TFuente*>(item);
        double qs = SumaAbsoluta(*fuente->GetArcosSalida()) + SumaAbsoluta(*fuente->GetArcosEntrada());
        suministro += qs;
        potencia += qs * fuente->GetLGH();
    }
    // Sources that deliver less than is consumed are scaled up to the consumption.
    if (suministro < consumo) potencia *= TUtilidadesNumericas::Dividir(consumo, suministro);
    return TUtilidadesNumericas::Dividir(numerador, potencia - minimo);
}

double TResiliencia::CalcularIANC() const {
    double Qe = Red().GetCaudalEmisorTotal();
    return TUtilidadesNumericas::Dividir(Qe, Qe + Red().GetDemandaTotal());
}

double TResiliencia::CalcularPotenciaEntrada() const {
    double potencia = 0;
    for (TItem* item : RedAuxiliar::Elementos(Red().GetListaFuentes())) {
        auto* fuente = static_cast<TFuente*>(item);
        potencia += fuente->GetLGH() * SumaAbsoluta(*fuente->GetArcosSalida());
    }
    return potencia;
}

double TResiliencia::CalcularPotenciaDisipada() const {
    double potencia = 0;
    for (TItem* item : RedAuxiliar::Elementos(Red().GetListaTubos())) {
        auto* tubo = static_cast<TTubo*>(item);
        potencia += std::fabs(tubo->GetCaudal()) * std::fabs(Carga(*tubo->GetUnionIni()) - Carga(*tubo->GetUnionFin()));
    }
    return potencia;
}

double TResiliencia::CalcularTasaRetorno(double Costo, double Ahorro, double g, int N) {
    if (Ahorro == 0) return kSinRetorno;
    double a = Costo / Ahorro;
    double e = a >= SerieDescontada(g, 0, N) ? -0.9 : 0.9;
    bool positiva = e > 0;
    double paso = e * 0.1;
    int c = 1;
    double d = a - SerieDescontada(g, e, N);
    int pasos = 0;
    for (; std::fabs(d) > 0.00005 && pasos < 100; ++pasos) {
        e += d < 0 ? std::fabs(paso) : -std::fabs(paso);
        double nueva = a - SerieDescontada(g, e, N);
        if (std::isnan(nueva)) throw NalvoError("[TResiliencia.CalcularTasaRetorno] La tasa de retorno no es un número.");
        if ((nueva < 0) != (d < 0)) ++c;
        d = nueva;
        paso = e * std::pow(0.1, c);
    }
    if (positiva && pasos == 100 && std::fabs(d) > 0.00005) return kSinRetorno;
    return e;
}

std::vector<double> TResiliencia::Presiones() const {
    std::vector<double> presiones;
    for (TItem* item : RedAuxiliar::Elementos(Red().GetListaNodos())) {
        auto* nodo = static_cast<TNodo*>(item);
        presiones.push_back(nodo->GetValor("LGH") - nodo->GetZ());
    }
    Verificar(!presiones.empty(), "[TResiliencia] La red no tiene nudos.");
    return presiones;
}

double TResiliencia::CalcularUniformidad() const {
    std::vector<double> p = Presiones();
    double n = static_cast<double>(p.size());
    double exceso = *std::max_element(p.begin(), p.end()) - presionObjetivo_;
    if (exceso == 0) return 0;
    return (std::accumulate(p.begin(), p.end(), 0.0) - n * presionObjetivo_) / (n * exceso);
}

double TResiliencia::CalcularDesviacionPresiones() const {
    std::vector<double> p = Presiones();
    if (p.size() < 2) return 0;
    double media = std::accumulate(p.begin(), p.end(), 0.0) / static_cast<double>(p.size());
    double suma = 0;
    for (double valor : p) suma += (valor - media) * (valor - media);
    return std::sqrt(suma / static_cast<double>(p.size() - 1));
}

double TResiliencia::CalcularRangoPresiones() const {
    std::vector<double> p = Presiones();
    auto [menor, mayor] = std::minmax_element(p.begin(), p.end());
    return *mayor - *menor;
}
