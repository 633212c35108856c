#pragma once
// A measured element of the fuzzy-logic calibration: its measured values in file order and
// the calculated values beside them (only the first is ever set). The unit is the one the
// measurements were declared in; the values are held in cubic metres per second (flows) or
// metres of water (pressures).
#include <string>
#include <vector>

#include "logica/utilidades/Item.h"

class TRegistroCalibra : public TItem {
public:
    TRegistroCalibra(const std::string& ID, std::string Unidad) : TItem(ID), unidad_(std::move(Unidad)) {}

    const std::string& GetUnidad() const { return unidad_; }
    void AgregarMedicion(double Valor);
    int GetNumMediciones() const { return static_cast<int>(medidos_.size()); }
    // The first measured and calculated values; an element without measurements fails.
    double GetMedicion() const;
    double GetCalculado() const;
    void SetCalculado(double Valor);
    // Relative error of value I (0-based).
    virtual double GetErrorRelativo(int I) const = 0;

protected:
    double Medido(int I) const;
    double Calculado(int I) const;

private:
    std::string unidad_;
    std::vector<double> medidos_;
    std::vector<double> calculados_;
};

// A pipe with measured flows: a calculated flow against the measured one in the other
// direction counts its whole size as error.
class TTuboCalibra : public TRegistroCalibra {
public:
    using TRegistroCalibra::TRegistroCalibra;
    double GetErrorRelativo(int I) const override;
};

// A junction with measured pressures.
class TNodoCalibra : public TRegistroCalibra {
public:
    using TRegistroCalibra::TRegistroCalibra;
    double GetErrorRelativo(int I) const override;
};
