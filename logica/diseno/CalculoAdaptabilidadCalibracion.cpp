/*
 * Rates the current network by simulating it and comparing the outcome with measured series.
 * CalcularAdaptabilidad makes a copy current, writes the genes into it and calls CalcularError.
 * That method and CalcularErrorConSigno both go through Comparar, which runs all time steps once
 * and then averages each series against its calculated counterpart. The network is reached through
 * TControlRed, so whichever one is current at the call is the one rated.
 */
#include "logica/diseno/CalculoAdaptabilidadCalibracion.h"

#include <cmath>
#include <limits>
#include <memory>

#include "logica/calculoHidraulico/CalculadoraToolkit.h"
#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/control/ControlDinamico.h"
#include "logica/red/ControlRed.h"
#include "logica/red/Red.h"
#include "logica/red/RedActual.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// Divisor used for a measured 0: a calculated 0.5 then gives (1e-6 - 0.5) / 1e-6 = -499999.
constexpr double kMedidaCero = 1e-6;

}  // namespace

TCalculoAdaptabilidadCalibracion::TCalculoAdaptabilidadCalibracion(std::string Tipo, std::vector<std::string> Series,
                                                                   std::string Variable)
    : tipo_(std::move(Tipo)), series_(std::move(Series)), variable_(std::move(Variable)) {}

void TCalculoAdaptabilidadCalibracion::ReiniciarCalificaciones() {
    calificaciones_ = 0;
    exitosas_ = 0;
    primerError_.clear();
}

void TCalculoAdaptabilidadCalibracion::CalcularAdaptabilidad(Individuo::TIndividuo& Individuo) {
    TControlRed& control = TControlRed::GetInstance();
    // Counted before anything can throw, so the difference from exitosas_ is the number of
    // failures.
    ++calificaciones_;
    try {
        // Lives to the end of the try block, so the genes and the simulation act on the copy, and
        // unwinding ends it when a step throws.
        TRedActual copia(control, std::shared_ptr<TRed>(control.GetCopiaRed(Individuo.DarNombre())));
        for (const TGen& gen : Individuo.DarGenes())
            control.SetValorVariable(tipo_, variable_, gen.DarNombre(), gen.DarValor());
        Individuo.AsignarAdaptabilidad(CalcularError());
        ++exitosas_;
    } catch (const std::exception& e) {
        // The failed rating is already counted, so the difference is 1 at the first failure and
        // larger at later ones, which leave the message alone.
        if (calificaciones_ - exitosas_ == 1) primerError_ = e.what();
        Individuo.AsignarAdaptabilidad(std::numeric_limits<double>::infinity());
    }
}

void TCalculoAdaptabilidadCalibracion::CorrerPeriodoExtendido() {
    TControlRed& control = TControlRed::GetInstance();
    TControlDinamico& dinamico = TControlDinamico::GetInstance();
    TCalculadoraToolkit toolkit;
    dinamico.SetPatrones(&control.GetPatrones());
    try {
        const int pasos = dinamico.GetNumPasos();
        for (int i = 0; i < pasos; ++i) {
            dinamico.SetPaso(i);
            TControlCalculoHidraulico::GetInstance().Calcular(1, control.GetRed());
        }
    } catch (...) {
        // The step belongs to a shared instance, so it goes back to 0 on failure too before the
        // error reaches the caller.
        dinamico.SetPaso(0);
        throw;
    }
    dinamico.SetPaso(0);
}

bool TCalculoAdaptabilidadCalibracion::ErrorRelativoMedio(TMatrizGenerica& Medida, TMatrizGenerica& Calculada,
                                                          bool ConSigno, double& Media) {
    double suma = 0;
    int cuenta = 0;
    Medida.First();
    Calculada.First();
    // Merge walk: the row with the earlier time is dropped, so both tables must ascend in time.
    // Measured 0:00, 2:00 against calculated 0:00, 1:00, 2:00 makes two pairs.
    while (!Medida.Eof() && !Calculada.Eof()) {
        const int tm = TManejoTiempo::GetTimeStringAsInteger(Medida.GetCelda(1));
        const int tc = TManejoTiempo::GetTimeStringAsInteger(Calculada.GetCelda(1));
        if (tm == tc) {
            double m = LeerReal(Medida.GetCelda(2));
            if (m == 0) m = kMedidaCero;
            // Positive when the calculated value is too low: measured 20 and calculated 22 give
            // -0.1.
            const double e = (m - LeerReal(Calculada.GetCelda(2))) / m;
            suma += ConSigno ? e : std::fabs(e);
            ++cuenta;
            Medida.Next();
            Calculada.Next();
        } else if (tm < tc) {
            Medida.Next();
        } else {
            Calculada.Next();
        }
    }
    if (cuenta == 0) return false;
    Media = suma / cuenta;
    return true;
}

void TCalculoAdaptabilidadCalibracion::Comparar(bool ConSigno, double& Magnitud, double& PresionConSigno) {
    Magnitud = 0;
    PresionConSigno = 0;
    if (series_.empty()) return;
    CorrerPeriodoExtendido();
    TControlRed& control = TControlRed::GetInstance();
    for (const std::string& serie : series_) {
        const std::string tipo = control.GetTipoElementoSerie(serie);
        const std::string variable = control.GetVariableSerie(serie);
        const std::string calculada =
            control.GenerarSerieCalculada(tipo, variable, control.GetIdElementoSerie(serie), control.GetRed());
        const std::unique_ptr<TMatriz> simulada = control.GetMatrizSerie(calculada);
        // The simulated series is working data of the rating only.
        control.DeleteSerie(calculada);
        double media = 0;
        if (!ErrorRelativoMedio(*control.GetMatrizSerie(serie), *simulada, ConSigno, media))
            throw NalvoError(kSinHorasComunes);
        // Magnitudes are added per series, so series cannot cancel each other: means of -0.1 and
        // 0.05 give 0.15 / 2 * 100 = 7.5.
        Magnitud += std::fabs(media);
        if (variable == "PRESION") PresionConSigno += media;
    }
    Magnitud = Magnitud / static_cast<double>(series_.size()) * 100;
}

double TCalculoAdaptabilidadCalibracion::CalcularError() {
    double magnitud = 0;
    double presion = 0;
    Comparar(false, magnitud, presion);
    return magnitud;
}

double TCalculoAdaptabilidadCalibracion::CalcularErrorConSigno() {
    double magnitud = 0;
    double presion = 0;
    Comparar(true, magnitud, presion);
    // Within one series signed errors do cancel: +0.1 and -0.1 give 0 here but 10 in
    // CalcularError. With no pressure series the result is never negative.
    return presion < 0 ? -magnitud : magnitud;
}
