#pragma once
// Quality unions: collect the water and substance that pipes deliver during a sub-step and turn
// them into a concentration. Junctions and reservoirs here; tanks in TanqueGenericoCalAgua.h.
#include <string>
#include <vector>

#include "logica/calculoHidraulico/Segmento.h"
#include "logica/utilidades/Item.h"

class TEmbalse;
class THidraObjeto;
class TNodo;
class TTuboCalAgua;

class TUnionCalAgua : public TItem {
public:
    explicit TUnionCalAgua(std::string ID) : TItem(std::move(ID)) {}

    void LimpiarTubos() { tubos_.clear(); }
    void AddTubo(TTuboCalAgua* Tubo) { tubos_.push_back(Tubo); }
    const std::vector<TTuboCalAgua*>& GetTubos() const { return tubos_; }
    int GetNumTubos() const { return static_cast<int>(tubos_.size()); }

    // Asks the processor for the concentrations, masses and volume ahead of their use.
    void Anticipar() const {
        __builtin_prefetch(concentraciones_, 1);
        __builtin_prefetch(&volumen_, 1);
    }
    void AddVolumen(double Volumen) { volumen_ += Volumen; }
    double GetVolumen() const { return volumen_; }
    void LimpiarVolumen() { volumen_ = 0; }

    virtual void AddMasa(const std::string& Variable, double Masa);
    // The same by the variable's position in kVariablesCalidad (0 to 4).
    void AddMasa(int I, double Masa) { (I == kVariableTrazador ? masaTrazador_ : masas_[I]) += Masa; }
    double GetConcentracion(int I) const { return I == kVariableTrazador ? trazador_ : concentraciones_[I]; }
    virtual double GetMasa(const std::string& Variable) const;
    virtual double GetConcentracion(const std::string& Variable) const;
    // Turns the sub-step's mass and volume into a concentration; Dt in seconds.
    virtual void CalcularConcentracion(const std::string& Variable, double Dt) = 0;
    // Loads the element's initial value of the variable ("TRAZADOR" starts at 0).
    virtual void SetConcentracion(const std::string& Variable);
    virtual void SetVariable(const std::string& Variable, double Valor);
    // Writes the concentration into the element under the variable's keyword.
    virtual void GuardarConcentracion(const std::string& Variable);
    // The sub-step volume and every mass to 0.
    virtual void Limpiar();

    void AddMasaTrazador(double Masa) { masaTrazador_ += Masa; }
    double GetMasaTrazador() const { return masaTrazador_; }
    void CalcularConcentracionTrazador() { trazador_ = volumen_ > 0 ? masaTrazador_ / volumen_ : 0; }
    double GetConcentracionTrazador() const { return trazador_; }
    void SetConcentracionTrazador(double Valor) { trazador_ = Valor; }
    void LimpiarConcentracionTrazador() { trazador_ = 0; }

protected:
    // "[Clase.Operacion]" prefix of this class's messages.
    virtual const char* GetNombreClase() const = 0;
    virtual THidraObjeto& GetElemento() const = 0;
    // Index of the variable (IndiceVariableCalidad); an unknown keyword is refused with the
    // operation's prefix.
    int Indice(const std::string& Variable, const char* Operacion) const;
    // Initial value of the variable read from the element ("CLORO0", "THM0", "EDAD0", "QUIMICO0").
    double LeerValorInicial(const std::string& Variable, const char* Operacion) const;
    // Mass / volume of the sub-step (0 without water) into the variable's concentration.
    void ConcentracionDeMasa(int I);

    double concentraciones_[4] = {0, 0, 0, 0};
    double masas_[4] = {0, 0, 0, 0};

private:
    std::vector<TTuboCalAgua*> tubos_;
    double trazador_ = 0;
    double masaTrazador_ = 0;
    double volumen_ = 0;
};

class TNodoCalAgua : public TUnionCalAgua {
public:
    explicit TNodoCalAgua(TNodo& Nodo);
    void CalcularConcentracion(const std::string& Variable, double Dt) override;
    TNodo& GetNodo() const { return nodo_; }

protected:
    const char* GetNombreClase() const override { return "TNodoCalAgua"; }
    THidraObjeto& GetElemento() const override;

private:
    TNodo& nodo_;
};

// A reservoir keeps its initial concentration; only its tracer follows what flows into it.
class TFuenteCalAgua : public TUnionCalAgua {
public:
    explicit TFuenteCalAgua(TEmbalse& Embalse);
    void CalcularConcentracion(const std::string& Variable, double Dt) override;
    TEmbalse& GetEmbalse() const { return embalse_; }

protected:
    const char* GetNombreClase() const override { return "TFuenteCalAgua"; }
    THidraObjeto& GetElemento() const override;

private:
    TEmbalse& embalse_;
};
