#pragma once
// Snapshots, in internal units, of the valves the controller takes out of a network for a run,
// one class per valve kind, and the factory that picks the class by the valve's kind.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logica/control/TuboVO_Item.h"

class TValvula;

class TVO_Valvula : public TElementoVO {
public:
    explicit TVO_Valvula(const TValvula& Valvula);

    virtual std::string GetTipo() const = 0;
    // The kind's own variables with their internal values, in the order they are set back.
    virtual std::vector<std::pair<std::string, double>> GetValoresPropios() const { return {}; }

    const std::string& GetNodoInicial() const { return datos_.NodoInicial; }
    const std::string& GetNodoFinal() const { return datos_.NodoFinal; }
    double GetDiametro() const { return datos_.Diametro; }
    double GetLongitud() const { return datos_.Longitud; }
    double GetRugosidad() const { return datos_.Rugosidad; }
    double GetCoefMenores() const { return datos_.CoefMenores; }
    bool GetAbierto() const { return datos_.Abierto; }
    double GetPosicion() const { return posicion_; }
    double GetZValvula() const { return zValvula_; }

private:
    TDatosTuboVO datos_;
    double posicion_;
    double zValvula_;
};

class TVO_VRP : public TVO_Valvula {
public:
    explicit TVO_VRP(const TValvula& Valvula);
    std::string GetTipo() const override { return "VRP"; }
    std::vector<std::pair<std::string, double>> GetValoresPropios() const override;
    double GetPresionObjetivo() const { return pObjetivo_; }

private:
    double pObjetivo_;
};

class TVO_VCC : public TVO_Valvula {
public:
    explicit TVO_VCC(const TValvula& Valvula);
    std::string GetTipo() const override { return "VCC"; }
    std::vector<std::pair<std::string, double>> GetValoresPropios() const override;
    double GetCaudalObjetivo() const { return qObjetivo_; }

private:
    double qObjetivo_;
};

class TVO_VRC : public TVO_Valvula {
public:
    explicit TVO_VRC(const TValvula& Valvula);
    std::string GetTipo() const override { return "VRC"; }
    std::vector<std::pair<std::string, double>> GetValoresPropios() const override;
    double GetApertura() const { return apertura_; }
    const std::string& GetIdCurva() const { return curva_; }

private:
    double apertura_;
    std::string curva_;
};

class TVO_VPG : public TVO_Valvula {
public:
    explicit TVO_VPG(const TValvula& Valvula);
    std::string GetTipo() const override { return "VPG"; }
    std::vector<std::pair<std::string, double>> GetValoresPropios() const override;
    double GetAlpha() const { return alpha_; }
    double GetBeta() const { return beta_; }
    double GetGamma() const { return gamma_; }

private:
    double alpha_, beta_, gamma_;
};

class TVO_VCheque : public TVO_Valvula {
public:
    using TVO_Valvula::TVO_Valvula;
    std::string GetTipo() const override { return "CHEQUE"; }
};

// Pressure-breaking valve.
class TVO_VBP : public TVO_Valvula {
public:
    explicit TVO_VBP(const TValvula& Valvula);
    std::string GetTipo() const override { return "VBP"; }
    std::vector<std::pair<std::string, double>> GetValoresPropios() const override;
    double GetCaidaPresion() const { return caidaPresion_; }

private:
    double caidaPresion_;
};

class TControlValvulaVO {
public:
    static TControlValvulaVO& GetInstance();
    // The snapshot of the valve's kind; an unknown kind fails with "El tipo de válvula ... no existe".
    std::unique_ptr<TVO_Valvula> CrearVO(const TValvula& Valvula) const;

private:
    TControlValvulaVO() = default;
};
