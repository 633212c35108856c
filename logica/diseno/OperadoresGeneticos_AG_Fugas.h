#pragma once
// The individuals of the leak-location genetic algorithm: one emitter coefficient per
// calibrated node, in the set's order, with the computed water-hammer pressure series at the
// calibration node and its fitness.
#include <vector>

class TIndividuo_AG_Fugas {
public:
    // N genes, gene i a perturbation of node i's coefficient.
    TIndividuo_AG_Fugas(int Generacion, int N);
    // The genes given, as they are.
    TIndividuo_AG_Fugas(int Generacion, const std::vector<double>& Coeficientes);
    // A variant of Base: its N genes, each but gene 0 replaced with probability 0.05 by a
    // perturbation.
    TIndividuo_AG_Fugas(int Generacion, const TIndividuo_AG_Fugas& Base, int N);
    // A child of generation Padre1's + 1: gene j is perturbed with probability PMutacion,
    // else Padre1's where Mascara[j] holds and Padre2's where it does not.
    TIndividuo_AG_Fugas(const TIndividuo_AG_Fugas& Padre1, const std::vector<bool>& Mascara, double PMutacion,
                        const TIndividuo_AG_Fugas& Padre2);
    TIndividuo_AG_Fugas(const TIndividuo_AG_Fugas&) = default;
    TIndividuo_AG_Fugas& operator=(const TIndividuo_AG_Fugas&) = delete;

    double DarCoeficiente(int I) const;
    int DarGeneracion() const { return generacion_; }
    int DarLongitud() const { return static_cast<int>(genes_.size()); }
    void AsignarCalificacion(double Calificacion) { calificacion_ = Calificacion; }
    double DarCalificacion() const { return calificacion_; }
    void AsignarProbabilidad(double Probabilidad) { probabilidad_ = Probabilidad; }
    double DarProbabilidad() const { return probabilidad_; }
    void AsignarFenotipo(const std::vector<double>& Valores) { fenotipo_ = Valores; }
    const std::vector<double>& DarFenotipo() const { return fenotipo_; }

private:
    int generacion_;
    double calificacion_ = 0;  //!< mean squared deviation from the signal, lower is better
    double probabilidad_ = 0;
    std::vector<double> fenotipo_;  //!< "Presion_Ariete" at the calibration node, every step
    std::vector<double> genes_;
};
