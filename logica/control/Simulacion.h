#pragma once
// Settings of an extended-period simulation: start, duration and hydraulic time step, in
// minutes, with their "hh:mm" text forms.
#include <memory>
#include <string>

#include "logica/red/ListaIDs.h"
#include "logica/utilidades/ListaGenerica.h"

class TSimulacion {
public:
    static TSimulacion& GetInstance();

    double GetInicio() const { return inicio_; }
    double GetPaso() const { return paso_; }

    std::string GetInicioTexto() const;
    std::string GetDuracionTexto() const;
    std::string GetPasoTexto() const;

    void SetInicioTexto(const std::string& texto);
    void SetDuracionTexto(const std::string& texto);
    // A step of 0 minutes is refused.
    void SetPasoTexto(const std::string& texto);
    void SetDuracion(double minutos) { duracion_ = minutos; }

    // floor(duration / step) + 1.
    int GetNumPasos() const;
    // Items named "hh:mm" for every step from the start to the end of the duration.
    TListaIDs GetListaHoras() const;

    // Back to the defaults: start 0, duration 1439, step 30.
    void Reiniciar();

    TSimulacion(const TSimulacion&) = delete;
    TSimulacion& operator=(const TSimulacion&) = delete;

private:
    TSimulacion();

    const TListaGenericaFabrica* fabrica_;
    double inicio_;
    double duracion_;
    double paso_;
};

// The clock's step times of GetListaHoras.
class THorasSimulacion {
public:
    THorasSimulacion() : horas_(TSimulacion::GetInstance().GetListaHoras()) {}
    int Count() const { return horas_->Count(); }
    // The "hh:mm" text of step Paso, from 0.
    std::string Hora(int Paso) const { return horas_->MoveTo(Paso + 1)->GetID(); }

private:
    TListaIDs horas_;
};
