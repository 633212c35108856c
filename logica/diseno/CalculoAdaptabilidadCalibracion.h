#pragma once
// Rates a calibration by the mean relative error, in percent, between measured series and the
// series an extended-period toolkit run of the network gives for the same elements.
#include <string>
#include <vector>

#include "logica/diseno/MetodoSeleccion.h"

class TMatrizGenerica;

class TCalculoAdaptabilidadCalibracion : public TCalculoAdaptabilidad {
public:
    TCalculoAdaptabilidadCalibracion(std::string Tipo, std::vector<std::string> Series, std::string Variable);
    TCalculoAdaptabilidadCalibracion(std::string Tipo, std::string Variable)
        : TCalculoAdaptabilidadCalibracion(std::move(Tipo), {}, std::move(Variable)) {}

    // Rates the individual on a copy of the current network, named after it, holding its
    // genes; plus infinity when anything fails. The current network stays current.
    void CalcularAdaptabilidad(Individuo::TIndividuo& Individuo) override;
    // Of the current network; 0 with no measured series. A series whose times never meet the
    // calculated ones fails with kSinHorasComunes.
    double CalcularError();
    // The same magnitude, negative when the pressure series' signed errors add up below 0.
    double CalcularErrorConSigno();

    void SetListaSeries(std::vector<std::string> Series) { series_ = std::move(Series); }
    const std::vector<std::string>& GetListaSeries() const { return series_; }

    // Ratings since the last Reiniciar, those that succeeded, and the message of the first
    // that failed.
    void ReiniciarCalificaciones();
    int GetCalificaciones() const { return calificaciones_; }
    int GetCalificacionesExitosas() const { return exitosas_; }
    const std::string& GetPrimerError() const { return primerError_; }

    static constexpr const char* kSinHorasComunes = "Las series medidas no tienen horas comunes con las calculadas";
    // Mean over the common times of (m - c) / m, or of its absolute value; m is a measured
    // value (1e-6 for 0), c the calculated one. Tables of "hh:mm" in column 1 and the value in
    // column 2; times meet by their minutes. False when no time is common.
    static bool ErrorRelativoMedio(TMatrizGenerica& Medida, TMatrizGenerica& Calculada, bool ConSigno, double& Media);

private:
    // Extended-period run of the current network with the toolkit, then the mean error of
    // every series (signed or absolute): Magnitud the percent mean of their magnitudes,
    // PresionConSigno the sum over the pressure series.
    void Comparar(bool ConSigno, double& Magnitud, double& PresionConSigno);
    void CorrerPeriodoExtendido();

    std::string tipo_;
    std::vector<std::string> series_;
    std::string variable_;
    int calificaciones_ = 0;
    int exitosas_ = 0;
    std::string primerError_;
};
