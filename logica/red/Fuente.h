#pragma once
// A source of the network (reservoir or tank): head, pressure and demand series and the
// quality and analysis values of a source.
#include <span>
#include <string>
#include <vector>

#include "logica/red/VariablesElemento.h"
#include "logica/utilidades/Union.h"

class TFuente : public TUnion {
public:
    // Init and InitCoordenadas: each series holds one entry (the head, 0, 0).
    TFuente(const std::string& ID, TGrafo* Owner, double X, double Y, double Z, double LGH = 0);

    virtual double GetLGH() = 0;
    virtual double GetLGHEnPaso(int Paso) = 0;
    virtual void SetLGH(double H) = 0;
    virtual void SetLGHEnPaso(int Paso, double H) = 0;
    virtual double GetPresion() = 0;
    virtual double GetPresionEnPaso(int Paso) = 0;
    virtual void SetPresion(double P) = 0;
    virtual void SetPresionEnPaso(int Paso, double P) = 0;
    virtual double GetDemanda() = 0;
    virtual double GetDemandaEnPaso(int Paso) = 0;
    virtual void SetDemanda(double Q) = 0;
    virtual void SetDemandaEnPaso(int Paso, double Q) = 0;
    // A source of the same kind in Grafo (the caller adds it).
    virtual TFuente* CopiarEnGrafo(const std::string& NuevoID, TGrafo* Grafo) const = 0;
    virtual void SetNumPasos(int N) = 0;

    // The keyword table (the step is ignored: LeerEnPaso is not used); a null slot is refused.
    // Other names go to the union.
    static std::span<const TVariableElemento<TFuente>> GetVariables();
    double GetValor(const std::string& Variable) override;
    // The same as GetValor: the step is ignored.
    double GetValorEnPaso(const std::string& Variable, int Paso) override;
    void SetValor(const std::string& Variable, double Valor) override;
    // Text of a variable for the group filters; the empty text for other names.
    std::string GetValorTexto(const std::string& Variable);

    double GetConcentracion() const { return concentracion_; }
    void SetConcentracion(double C) { concentracion_ = C; }
    double GetEdad() const { return edad_; }
    void SetEdad(double E) { edad_ = E; }
    double GetTrazador() const { return trazador_; }
    void SetTrazador(double T) { trazador_ = T; }
    double GetProcedencia() const { return procedencia_; }
    void SetProcedencia(double P) { procedencia_ = P; }
    double GetDistancia() const { return distancia_; }
    void SetDistancia(double D) { distancia_ = D; }

protected:
    TFuente(const TFuente&) = default;
    // Copies concentration, age, tracer and provenance into Copia.
    void CopiarCalidadEn(TFuente& Copia) const;

    std::vector<double> lgh_;
    std::vector<double> presion_;
    std::vector<double> demanda_;

private:
    double concentracion_ = 0;
    double edad_ = 0;
    double trazador_ = 0;
    double procedencia_ = 0;
    double distancia_ = 0;
};
