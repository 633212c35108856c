#pragma once
// Quality union of a tank: stores its water as one or two segments or a stack of segments and
// mixes the inflow of every sub-step by its model ("MEZCLA_COMPLETA", "DOBLE_COMPARTIMIENTO",
// "MEZCLA_FIFO", "MEZCLA_LIFO").
#include <deque>
#include <string>

#include "logica/calculoHidraulico/UnionCalAgua.h"

class TConcentracionCalculadorGenerico;
class TPoolSegementos;
class TSegmento;
class TTanque;

class TTanqueGenericoCalAgua : public TUnionCalAgua {
public:
    explicit TTanqueGenericoCalAgua(TTanque& Tanque, TPoolSegementos& Pool);

    void SetCalculador(TConcentracionCalculadorGenerico* Calculador) { calculador_ = Calculador; }
    // Reads and checks the mixing keyword, loads the initial value, sets V and makes the segments.
    void SetConcentracion(const std::string& Variable) override;
    // Inflow concentration of the sub-step (when water came in), then the mixing model.
    void CalcularConcentracion(const std::string& Variable, double Dt) override;
    void Mezclar(double Dt);
    void CrearSegmentos(const std::string& Variable);

    // q t (cx - c0) / v, the share q t / v kept within 0..1 (all of it for an empty tank).
    static double CalcularIncremento(double V, double C0, double Cx, double Q, double T);

    TTanque& GetTanque() const { return tanque_; }
    const std::string& GetModeloMezcla() const { return modelo_; }
    double GetVolumenTanque() const { return volumen_; }
    const std::deque<TSegmento*>& GetSegmentos() const { return segmentos_; }

protected:
    const char* GetNombreClase() const override { return "TTanqueGenericoCalAgua"; }
    THidraObjeto& GetElemento() const override;

private:
    void Reaccionar(TSegmento& Segmento, double Dt);
    TSegmento* NuevoSegmento(const std::string& Variable, double Volumen, double C);
    void MezclaCompleta(const std::string& Variable, double Dt);
    void MezclaPila(const std::string& Variable, double Dt, bool Fifo);
    void DobleCompartimiento(const std::string& Variable, double Dt);

    TTanque& tanque_;
    TPoolSegementos& pool_;
    TConcentracionCalculadorGenerico* calculador_ = nullptr;
    std::string modelo_;
    std::deque<TSegmento*> segmentos_;  // oldest first
    double volumen_ = 0;
    double kb_ = 0;
};
