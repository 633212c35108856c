#pragma once
// Genes, individuals and generations of the general genetic algorithm: a gene is one value of
// the calibrated variable for one network element, named after it; lower adaptabilidad is
// better.
#include <memory>
#include <string>
#include <vector>

class TGen {
public:
    TGen(std::string Nombre, double Valor) : nombre_(std::move(Nombre)), valor_(Valor) {}

    double DarValor() const { return valor_; }
    void AsignarValor(double Valor) { valor_ = Valor; }
    const std::string& DarNombre() const { return nombre_; }

private:
    std::string nombre_;
    double valor_;
};

// The genetic design has a class of the same name of its own.
namespace Individuo {

class TIndividuo {
public:
    TIndividuo(std::string Nombre, std::vector<TGen> Genes, int Generacion);
    // Same generation, adaptabilidad and genes under another name.
    TIndividuo(std::string Nombre, const TIndividuo& Individuo);

    // Fails with "El índice " + I + "se sale del tamaño del genotipo".
    TGen& DarGen(int I);
    const TGen& DarGen(int I) const;
    int DarNumeroGenes() const { return static_cast<int>(genes_.size()); }
    const std::vector<TGen>& DarGenes() const { return genes_; }
    const std::string& DarNombre() const { return nombre_; }
    int DarGeneracion() const { return generacion_; }
    void AsignarGeneracion(int Generacion) { generacion_ = Generacion; }
    double DarAdaptabilidad() const { return adaptabilidad_; }
    void AsignarAdaptabilidad(double Adaptabilidad) { adaptabilidad_ = Adaptabilidad; }

private:
    int generacion_;
    std::string nombre_;
    std::vector<TGen> genes_;
    double adaptabilidad_ = 0;
};

}  // namespace Individuo

class TGeneracion {
public:
    TGeneracion(int Numero, int Tamano) : numero_(Numero), tamano_(Tamano) {}

    void AgregarIndividuo(std::unique_ptr<Individuo::TIndividuo> Individuo);
    // Fails with "El índice " + I + "se sale del tamaño de la población" outside the individuals held.
    Individuo::TIndividuo& DarIndividuo(int I) const;
    int DarTamano() const { return tamano_; }
    int DarNumero() const { return numero_; }

private:
    int numero_;
    int tamano_;
    std::vector<std::unique_ptr<Individuo::TIndividuo>> individuos_;
};
