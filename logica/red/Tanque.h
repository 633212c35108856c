#pragma once
// A storage tank: a source whose level changes from step to step by a volume balance of the
// flows of its pipes and its base inflow, with a kind, a plan shape, level limits and the
// settings of the quality model's mixing.
#include <span>
#include <string>
#include <vector>

#include "logica/red/Fuente.h"

class TPatron;

class TTanque : public TFuente {
public:
    // Init: levels 2.5 / 5 / 0, a cylinder of diameter 10, head Z + 2.5, one step.
    TTanque(const std::string& ID, TGrafo* Owner, double X, double Y, double Z, const std::string& Tipo);
    // InitCompleto: at X = Y = Z = 0 with the given levels and base flow.
    TTanque(const std::string& ID, const std::string& Tipo, TGrafo* Owner, double NivelIni, double NivelMax,
            double NivelMin, double CaudalBase);
    TTanque(const TTanque&) = default;
    TTanque* Clone() const override { return new TTanque(*this); }
    // Same kind, levels, shape, dimensions, base flow, pattern and mixing; its head at step 0 is
    // this tank's head at the current step; one step.
    TTanque* CopiarEnGrafo(const std::string& NuevoID, TGrafo* Grafo) const override;

    double GetLGH() override;
    double GetLGHEnPaso(int Paso) override;
    void SetLGH(double H) override;
    void SetLGHEnPaso(int Paso, double H) override;
    // The stored pressure; at a given step it follows the head.
    double GetPresion() override;
    double GetPresionEnPaso(int Paso) override;
    void SetPresion(double P) override;
    void SetPresionEnPaso(int Paso, double P) override;
    // The net outflow, 0 while the tank fills; reading it writes nothing.
    double GetDemanda() override;
    double GetDemandaEnPaso(int Paso) override;
    void SetDemanda(double Q) override;
    void SetDemandaEnPaso(int Paso, double Q) override;
    // Every step series to N entries, keeping its values.
    void SetNumPasos(int N) override;
    int GetNumPasos() const { return static_cast<int>(lgh_.size()); }

    // Keyword table; a null slot hands the name on to the source.
    static std::span<const TVariableElemento<TTanque>> GetVariables();
    double GetValor(const std::string& Variable) override;
    double GetValorEnPaso(const std::string& Variable, int Paso) override;
    void SetValor(const std::string& Variable, double Valor) override;

    const std::string& GetTipo() const { return tipo_; }
    // "ENTRADA", "SALIDA" or "COMPENSACION".
    void SetTipo(const std::string& Tipo);
    const std::string& GetForma() const { return forma_; }
    // "CILINDRO" or "PRISMA_PLANO"; recomputes the area.
    void SetForma(const std::string& Forma);
    double GetDiametro() const { return diametro_; }
    double GetAncho() const { return ancho_; }
    double GetLargo() const { return largo_; }
    // Each recomputes the area when the shape uses the dimension.
    void SetDiametro(double D);
    void SetDimensiones(double Ancho, double Largo);
    double CalcularArea();
    double GetArea() const { return area_; }
    double GetDiametroEquivalente() const;

    double GetNivelIni() const { return nivelIni_; }
    double GetNivelMax() const { return nivelMax_; }
    double GetNivelMin() const { return nivelMin_; }
    // Also the head at step 0 := Z + level.
    void SetNivelIni(double Nivel);
    void SetNivelMax(double Nivel) { nivelMax_ = Nivel; }
    void SetNivelMin(double Nivel) { nivelMin_ = Nivel; }

    double GetCaudalBase() const { return caudalBase_; }
    void SetCaudalBase(double Q) { caudalBase_ = Q; }
    // The pattern's ID; empty while none is set.
    std::string GetPatron() const;
    TPatron* GetPatronObjeto() const { return patron_; }
    void SetPatron(TPatron* Patron) { patron_ = Patron; }

    double GetCaudalEntrada(int Paso) const;
    double GetCaudalSalida(int Paso) const;
    void SetCaudalEntrada(int Paso, double Q);
    void SetCaudalSalida(int Paso, double Q);
    double GetCaudalEntradaActual() const;
    double GetCaudalSalidaActual() const;
    void SetCaudalEntradaActual(double Q);
    void SetCaudalSalidaActual(double Q);
    // Base inflow at step k := base flow x multiplier k; it enters the balance of every step.
    void AplicarPatron(const std::vector<double>& Multiplicadores);
    // Clears the inflow together with the base inflow.
    void LimpiarCaudalEntrada();
    void LimpiarCaudalSalida();

    // Inflow and outflow at the current step: the base inflow plus the flows of the pipes.
    void CalcularCaudales();
    // Level balance over Dt minutes into the head of the next step, within the limits.
    void CalcularLGHSiguiente(double Dt);

    double GetVolumen(int Paso);
    double GetVolumenActual();
    double GetVolumenMaximo() const { return area_ * nivelMax_; }

    // Level checks, each raising a TNivelTanqueException.
    void VerificarNivelMaximo();
    void VerificarNivelMinimo();
    void VerificarNivelEnPaso(int Paso);

    const std::string& GetModeloMezcla() const { return modeloMezcla_; }
    void SetModeloMezcla(const std::string& Modelo) { modeloMezcla_ = Modelo; }
    double GetFraccionMezcla() const { return fraccionMezcla_; }
    void SetFraccionMezcla(double F) { fraccionMezcla_ = F; }
    double GetKb() const { return kb_; }
    void SetKb(double Kb) { kb_ = Kb; }
    void Vacio() {}
    void VerificarClase() {}

private:
    struct TCaudales {
        double Entrada = 0;
        double Salida = 0;
    };
    TCaudales CaudalesEnPaso(int Paso);
    int PasoActual() const;

    std::string tipo_;
    std::string forma_ = "CILINDRO";
    double nivelIni_ = 2.5;
    double nivelMax_ = 5.0;
    double nivelMin_ = 0;
    double diametro_ = 10;
    double ancho_ = 8;
    double largo_ = 10;
    double area_ = 0;
    double caudalBase_ = 0;
    TPatron* patron_ = nullptr;
    std::vector<double> entrada_;
    std::vector<double> salida_;
    std::vector<double> entradaBase_;
    std::vector<double> cloro_;
    std::vector<double> trihalometano_;
    std::vector<double> edadDinamica_;
    std::vector<double> quimico_;
    std::vector<double> trazador_;
    std::string modeloMezcla_;
    double fraccionMezcla_ = 0;
    double kb_ = 0;
};
