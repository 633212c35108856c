#pragma once
// The process-wide controller of the deterministic pipe design methods: the design settings
// and the methods that change the pipe diameters of a network in place and return the number
// of hydraulic runs they made. A method that fails gives every pipe back the diameter and
// roughness it had when the outermost method started.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logica/diseno/CalculadorCosto.h"
#include "logica/grupos/ControlGrupo.h"

class TArbol;
class TDiameterAproximer;
class TEcuacion2DGenerica;
class TPlanoOptimo;
class TRed;
class TTubo;

class TControlDiseno {
public:
    static TControlDiseno& GetInstance();

    static constexpr const char* kMensajeBombas = "Por favor diseñe redes con bombeo utilizando algoritmos genéticos.";
    static constexpr const char* kMensajeBombasComa =
        "Por favor, diseñe redes con bombeo utilizando algoritmos genéticos.";
    // No pipe to raise, or none to lower at the first greedy step.
    static constexpr const char* kMensajeSinTubo =
        "El diámetro máximo en todas las tuberias\nno puede garantizar la presion mínima\nHay 3 posibles razones:\n"
        "1: El diámetro máximo es muy pequeño\n2: La LGH de los embalses es insuficiente\n"
        "3: La presión mímina es muy grande";

    // ---- Settings ---------------------------------------------------------------------------
    // The factory's curve of that name; an unknown name keeps the selection.
    void SetEcuacion2D(const std::string& Nombre);
    const std::string& GetNombreEcuacion2D() const { return nombreEcuacion_; }
    // The sag of the shared quadratic curve; the selected curve stays selected.
    void SetFlechaEcuacion(double Flecha);
    void SetFlechaOPUS(double Flecha) { flechaOPUS_ = Flecha; }
    void SetPresionMayor(bool B) { presionMayor_ = B; }
    void SetDiametrosDiscretos(bool B) { diametrosDiscretos_ = B; }
    void SetCriterioDOC(const std::string& Criterio) { criterioDOC_ = Criterio; }
    void SetMetodoAproximacion(const std::string& Metodo, double Exponente);
    void SetCriterioAumento(int Criterio) { criterioAumento_ = Criterio; }
    void SetDOCMinimo(bool B) { docMinimo_ = B; }
    bool GetDOCMinimo() const { return docMinimo_; }
    double GetFlechaOPUS() const { return flechaOPUS_; }
    bool GetPresionMayor() const { return presionMayor_; }
    bool GetDiametrosDiscretos() const { return diametrosDiscretos_; }
    const std::string& GetCriterioDOC() const { return criterioDOC_; }
    const std::string& GetMetodoAproximacion() const { return metodoAproximacion_; }
    double GetExponenteAproximacion() const { return exponenteAproximacion_; }
    int GetCriterioAumento() const { return criterioAumento_; }
    // Empty until weights are given.
    const std::optional<std::array<double, 4>>& GetPesosRedondeo() const { return pesos_; }
    double GetPresionMinimaDiseno() const;
    void SetPresionMinimaDiseno(double P);
    const std::string& GetEcuacionFriccion() const { return ecuacionFriccion_; }
    void SetEcuacionFriccion(const std::string& Nombre) { ecuacionFriccion_ = Nombre; }
    bool GetRugosidadDeArchivo() const { return rugosidadDeArchivo_; }
    void SetRugosidadDeArchivo(bool B) { rugosidadDeArchivo_ = B; }
    double GetRugosidadDiseno() const { return rugosidadDiseno_; }
    // Every pipe takes the design roughness, unless the file's roughness is kept.
    void AplicarRugosidadDiseno(TRed& Red);
    void SetRugosidadDiseno(double Rugosidad) { rugosidadDiseno_ = Rugosidad; }
    // 0 "EPANET", 1 "SPARSE_SOLVER", any other "GAUSS" (for the whole process).
    static void SetCalculadora(int Calculadora);
    // W1 cost saving, W2 minimum pressure, W3 dissipation, W4 change of the resilience index.
    void SetPesosRedondeo(double W1, double W2, double W3, double W4) { pesos_ = {W1, W2, W3, W4}; }

    double GetCoeficiente1Costo() const { return calculadorCosto_.GetCoeficiente1(); }
    void SetCoeficiente1Costo(double V) { calculadorCosto_.SetCoeficiente1(V); }
    double GetCoeficiente2Costo() const { return calculadorCosto_.GetCoeficiente2(); }
    void SetCoeficiente2Costo(double V) { calculadorCosto_.SetCoeficiente2(V); }
    double GetConstanteCosto() const { return calculadorCosto_.GetConstante(); }
    void SetConstanteCosto(double V) { calculadorCosto_.SetConstante(V); }
    double GetExponente1Costo() const { return calculadorCosto_.GetExponente1(); }
    void SetExponente1Costo(double V) { calculadorCosto_.SetExponente1(V); }
    double GetExponente2Costo() const { return calculadorCosto_.GetExponente2(); }
    void SetExponente2Costo(double V) { calculadorCosto_.SetExponente2(V); }
    double GetCostoRed(TRed& Red);

    // ---- Diameter sets (forwarded to the approximator) -------------------------------------
    void AddConjuntoDiametros(const std::string& Nombre, const std::string& Unidad, std::vector<double> Diametros);
    void SetDiametrosPorDefecto();
    void SetConjuntoDiametros(const std::string& Nombre);
    std::vector<std::string> GetConjuntosDiametros() const;
    std::string GetConjuntoDiametrosActual() const;
    std::vector<double> GetDiametrosConjunto(const std::string& Nombre) const;
    std::string GetUnidadConjunto(const std::string& Nombre) const;

    // ---- Design methods ---------------------------------------------------------------------
    // "Diseño con OPUS": tree, ideal heads, optimal flows, continuous diameters and, with
    // discrete diameters, rounding, raising by criterion and lowering.
    int DisenoOPUS(TRed& Red);
    // "Superficie de Gradiente Optimo": ideal heads from the optimal plane, then up to five
    // passes sizing every pipe for its ideal loss.
    int DisenoSOGH(TRed& Red);
    // "Diseño Rápido": SOGH, the next commercial size, the raising pass and the lowering pass.
    int DisenoRapido(TRed& Red);
    // Raises the pipe of largest unit loss until the minimum pressure holds.
    int DisenoPrAumentar(TRed& Red);
    // The lowering pass, farthest pipes first.
    int DisenoPrDisminuir(TRed& Red);
    // "Aumentar y Disminuir DIametros": raising by the criterion, then lowering.
    int DisenoAYDD(TRed& Red);
    // Every non-commercial pipe to the nearest commercial size; no run.
    int DisenoAproximarComercial(TRed& Red);
    // From the largest size everywhere, pipes lowered in random order while the pressure holds.
    int DisenoPlanoOptimo(TRed& Red);
    // Random commercial sizes, raised and lowered; the network cost.
    double DisenoAleatorio(TRed& Red);
    // The suggested sag of the optimal head line for the network of the last SetRed; the
    // pipes keep their diameters.
    double CalcularFlechaSugerida();
    // Shuffles the indices with the process-wide random source.
    static void Barajar(std::vector<int>& Indices);
    // Reduces the design to the tree: GetListaArbol then holds the pipes outside it.
    int GenerarArbol(TRed& Red, bool CaudalesEmisores);
    const std::vector<TTubo*>& GetListaArbol() const { return listaArbol_; }

    // ---- Passes on the network of the last SetRed -------------------------------------------
    // The network of the design; the approximator works on its pipes.
    void SetRed(TRed& Red);
    // Raises the pipe chosen by the criterion one size at a time until the minimum pressure
    // holds; the raises go to "TubosAumento.txt", written only when the pass succeeds.
    void AumentarTubosPorCriterio(int Criterio);
    // Lowers pipes one size at a time, farthest first, while the minimum pressure holds.
    void DisminuirDiametros();
    // "Algoritmo Greedy": from the next larger size, the best-scoring lowering one at a time.
    void RedondeoGreedy();

    // Back to the settings of creation (used by tests).
    void Reiniciar();

    TControlDiseno(const TControlDiseno&) = delete;
    TControlDiseno& operator=(const TControlDiseno&) = delete;

private:
    TControlDiseno();

    // Runs the method body; when the outermost method fails every pipe gets back its diameter
    // and roughness of the start.
    template <class F>
    auto Ejecutar(TRed& Red, F Cuerpo);
    // Refuses a network with pumps before anything changes.
    static void RechazarBombas(TRed& Red, const char* Mensaje);
    // SetRed, AplicarRugosidadDiseno and the run counter back to 0.
    void Preparar(TRed& Red);
    void Calcular(int Modo);
    static int GetNumeroCalculos();
    std::vector<TTubo*> Tubos() const;

    // The pipe the criterion raises next; null when there is none.
    TTubo* ElegirTuboAumento(int Criterio);
    // The work group "Tubo_Hdif" of every pipe, after the actual losses are stored.
    TGrupo& GrupoTubos();
    // Passes over the pipes in the order each pass asks for: every pipe not at the smallest
    // size goes one size down and back up unless the minimum pressure holds; it ends after a
    // pass that lowers nothing.
    void DisminuirEnOrden(const std::function<std::vector<TTubo*>()>& Orden);
    void AumentarPorPerdidaUnitaria();
    void DisminuirAleatorio();
    // Ideal heads of the nodes from the plane, with the smallest size and a demand of 0.05 on
    // every node; diameters and demands come back, also on failure.
    void CalcularSuperficieOptima();
    void AjustarDiametrosSOGH();
    int DisenoAleatorioBase(TRed& Red);
    double CalcularDistanciaRelativa();
    double CalcularAsimetriaDemanda();
    void AsignarDiametrosPorDistancia(const std::vector<double>& Distancias);
    // The nodes whose ideal head is above no neighbour's.
    std::unique_ptr<TListaGenerica> GetSumiderosIdeales() const;
    void Redondear();
    // Refuses pumps, prepares the network and grows its design tree.
    std::unique_ptr<TArbol> CrecerArbolDiseno(TRed& Red, bool CaudalesEmisores);
    std::vector<std::string> ExtraerTubosArbol(const std::vector<std::string>& Ramas) const;

    // ---- Greedy rounding ----------------------------------------------------------------------
    struct TCandidatoGreedy {
        TTubo* tubo;
        std::array<double, 4> valores;
    };
    TTubo* ElegirTuboGreedy();
    std::vector<TCandidatoGreedy> EvaluarCandidatosGreedy();
    std::vector<double> PuntuarCandidatos(const std::vector<TCandidatoGreedy>& Candidatos) const;

    std::string ecuacionFriccion_;
    std::string nombreEcuacion_;
    TPlanoOptimo& plano_;
    TRed* red_ = nullptr;
    TDiameterAproximer& aproximador_;
    TEcuacion2DGenerica* ecuacion_ = nullptr;
    TCalculadorCosto calculadorCosto_;
    TControlGrupo grupos_;
    bool rugosidadDeArchivo_ = true;
    double rugosidadDiseno_ = 0;
    int profundidad_ = 0;
    double rangoDistancias_ = 0;

    double flechaOPUS_ = 0;
    bool presionMayor_ = false;
    bool diametrosDiscretos_ = false;
    std::string criterioDOC_;
    std::string metodoAproximacion_;
    double exponenteAproximacion_ = 0;
    int criterioAumento_ = 0;
    bool docMinimo_ = false;
    std::optional<std::array<double, 4>> pesos_;
    std::vector<TTubo*> listaArbol_;
};
