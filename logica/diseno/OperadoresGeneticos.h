#pragma once
// The genes and individuals of the genetic pipe design: one commercial diameter (m) per arc
// of the network, in arc order, with the results of the individual's hydraulic evaluation.
#include <memory>
#include <vector>

namespace OperadoresGeneticos {

// One arc's diameter (m).
class TAlelo {
public:
    explicit TAlelo(double D = 0) : d_(D) {}
    void AsignarValor(double D) { d_ = D; }
    double DarValor() const { return d_; }
    // The diameter becomes a neighbour of itself in the selected set.
    void Mutar();

private:
    double d_;
};

class TIndividuo {
public:
    // N genes, gene i a neighbour of the diameter arc i + 1 has in the network now.
    TIndividuo(int Generacion, int N);
    // The genes given, as they are.
    TIndividuo(int Generacion, const std::vector<double>& Diametros);
    // N genes, each a diameter of the set at a random index.
    static std::unique_ptr<TIndividuo> CrearAleatorio(int Generacion, int N);
    // A variant of Padre: its N genes, each but gene 0 replaced with probability 0.05 by the
    // neighbour of its arc's network diameter.
    TIndividuo(int Generacion, const TIndividuo& Padre, int N);
    // A child of generation Padre1's + 1: gene j is mutated with probability PMutacion, else
    // Padre1's where Mascara[j] holds and Padre2's where it does not.
    TIndividuo(const TIndividuo& Padre1, const std::vector<bool>& Mascara, double PMutacion, const TIndividuo& Padre2);
    // Every field copied.
    TIndividuo(const TIndividuo&) = default;
    TIndividuo& operator=(const TIndividuo&) = delete;
    std::unique_ptr<TIndividuo> Clonar() const { return std::make_unique<TIndividuo>(*this); }

    void AsignarDiametro(int I, double D);
    double DarDiametro(int I) const;
    void AsignarCosto(double Costo) { costo_ = Costo; }
    double DarCosto() const { return costo_; }
    void AsignarDeficit(double Deficit) { deficit_ = Deficit; }
    double DarDeficit() const { return deficit_; }
    void AsignarCalificacion(double Calificacion) { calificacion_ = Calificacion; }
    double DarCalificacion() const { return calificacion_; }
    void AsignarProbabilidad(double Probabilidad) { probabilidad_ = Probabilidad; }
    double DarProbabilidad() const { return probabilidad_; }
    void AsignarNodosDeficit(int Nodos) { nodosDeficit_ = Nodos; }
    int DarNodosDeficit() const { return nodosDeficit_; }
    void AsignarPresiones(const std::vector<double>& Valores) { fenotipo_ = Valores; }
    void DarFenotipo(std::vector<double>& Destino) const { Destino = fenotipo_; }
    int DarGeneracion() const { return generacion_; }
    int DarLongitud() const { return static_cast<int>(genes_.size()); }
    int DarNumeroPresiones() const { return static_cast<int>(fenotipo_.size()); }

private:
    std::size_t Gen(int I) const;

    int generacion_;
    std::vector<double> fenotipo_;  //!< pressure head of every node (m), in node order
    std::vector<TAlelo> genes_;
    double costo_ = 0;
    double deficit_ = 0;         //!< summed pressure deficit (m)
    double calificacion_ = 0;    //!< fitness, lower is better
    double probabilidad_ = 0;    //!< reproduction probability
    int nodosDeficit_ = 0;       //!< nodes below the minimum pressure
};

}  // namespace OperadoresGeneticos
