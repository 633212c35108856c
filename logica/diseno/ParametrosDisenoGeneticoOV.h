#pragma once
// The settings of a genetic pipe design, as the design form or the batch command fills them.
class TParametrosDisenoGeneticoOV {
public:
    TParametrosDisenoGeneticoOV() { SetValoresPredeterminados(); }

    // Every field back to its default.
    void SetValoresPredeterminados() { v_ = TValores{}; }

    int GetTamanoPoblacion() const { return v_.tamanoPoblacion; }
    void SetTamanoPoblacion(int V) { v_.tamanoPoblacion = V; }
    int GetNumeroGeneraciones() const { return v_.numeroGeneraciones; }
    void SetNumeroGeneraciones(int V) { v_.numeroGeneraciones = V; }
    double GetProbabilidadMutacion() const { return v_.probabilidadMutacion; }
    void SetProbabilidadMutacion(double V) { v_.probabilidadMutacion = V; }
    double GetPesoCostoDeficitPresion() const { return v_.pesoCostoDeficitPresion; }
    void SetPesoCostoDeficitPresion(double V) { v_.pesoCostoDeficitPresion = V; }
    // True "Sin Escalar", false "Escalada".
    bool GetProbabilidadesSinEscalar() const { return v_.probabilidadesSinEscalar; }
    void SetProbabilidadesSinEscalar(bool V) { v_.probabilidadesSinEscalar = V; }
    // True "Estándar", false "Hiperplanar": both the one-cut crossover.
    bool GetRecombinacionEstandar() const { return v_.recombinacionEstandar; }
    void SetRecombinacionEstandar(bool V) { v_.recombinacionEstandar = V; }
    // True "Configuración Aleatoria", false "Configuración Actual".
    bool GetVectorInicialAleatorio() const { return v_.vectorInicialAleatorio; }
    void SetVectorInicialAleatorio(bool V) { v_.vectorInicialAleatorio = V; }
    double GetConstanteReproduccion() const { return v_.constanteReproduccion; }
    void SetConstanteReproduccion(double V) { v_.constanteReproduccion = V; }
    int GetTamanoElite() const { return v_.tamanoElite; }
    double GetPresionMinima() const { return v_.presionMinima; }
    void SetPresionMinima(double V) { v_.presionMinima = V; }

private:
    struct TValores {
        int tamanoPoblacion = 50;
        int numeroGeneraciones = 100;
        double probabilidadMutacion = 0.05;
        double pesoCostoDeficitPresion = 100;
        bool probabilidadesSinEscalar = true;
        bool recombinacionEstandar = true;
        bool vectorInicialAleatorio = true;
        double constanteReproduccion = 6.0;
        int tamanoElite = 10;
        double presionMinima = 15;
    };
    TValores v_;
};
