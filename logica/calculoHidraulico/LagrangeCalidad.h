#pragma once
// Lagrangian water-quality method: moves the segments of every quality pipe with the flows of
// the hydraulic step, reacts them, mixes what reaches each union and releases new segments.
#include <cstddef>
#include <string>
#include <vector>

class TConcentracionCalculadorGenerico;
class TGrafoCalidad;
class TPoolSegementos;
class TSegmento;
class TTuboCalAgua;
class TUnionCalAgua;

class TMetodoCalidadGenerico {
public:
    virtual ~TMetodoCalidadGenerico() = default;
    virtual void Inicializar() = 0;
    // Advances one hydraulic step of Minutos minutes.
    virtual void Avanzar(double Minutos) = 0;
    virtual void RegistrarResultados() = 0;
    virtual void Finalizar() = 0;
};

class TLagrangeCalidad : public TMetodoCalidadGenerico {
public:
    static TLagrangeCalidad& GetInstance();
    TLagrangeCalidad(const TLagrangeCalidad&) = delete;
    TLagrangeCalidad& operator=(const TLagrangeCalidad&) = delete;

    void SetGrafo(TGrafoCalidad& Grafo);
    void SetCalculador(TConcentracionCalculadorGenerico& Calculador);
    TConcentracionCalculadorGenerico& GetCalculador() const { return *calculador_; }
    void SetTolerancia(double Tolerancia) { tolerancia_ = Tolerancia; }
    double GetTolerancia() const { return tolerancia_; }
    // The tracer source union, looked up here (with a graph) and at Inicializar.
    void SetNodoFuente(const std::string& ID);
    // Sub-step length in seconds of the current run (the quality step read at Inicializar).
    double GetSubPaso() const { return subPaso_; }

    // Reads the quality step, orients the pipes, loads the initial values and fills every pipe
    // with one segment.
    void Inicializar() override;
    void Avanzar(double Minutos) override;
    void RegistrarResultados() override;
    void Finalizar() override {}
    // Empties every train and gives all segments back to the pool.
    void LimpiarTubos();

private:
    TLagrangeCalidad();
    void Reaccionar(double Dt);
    // Fetches ahead the train ends of the pipes after position I of the pipe list.
    void AnticiparExtremos(std::size_t I) const;
    void Transportar(TTuboCalAgua& Tubo, double Dt);
    void Mezclar(double Dt);
    void Liberar(TTuboCalAgua& Tubo, double Dt);
    void BuscarFuente();
    void FijarFuente();
    TSegmento* NuevoSegmento(TTuboCalAgua& Tubo, double Volumen, double C);

    TGrafoCalidad* grafo_ = nullptr;
    TPoolSegementos& pool_;
    TConcentracionCalculadorGenerico* calculador_;
    std::string variable_;
    int indice_ = 0;  // variable_ in kVariablesCalidad
    double subPaso_ = 300;
    double tolerancia_ = 0.01;
    std::string nodoFuente_;
    TUnionCalAgua* fuente_ = nullptr;  // the union of nodoFuente_ in the graph, if any
};
