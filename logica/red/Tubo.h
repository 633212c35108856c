#pragma once
// A pipe of the network: an arc with diameter, length, roughness and minor-loss coefficient,
// an open flag, its flow at every time step, the vertices of its polyline, and the values
// that design, water hammer and rehabilitation record on it. Valves and pumps derive from it.
#include <cmath>
#include <memory>
#include <typeinfo>
#include <span>
#include <string>
#include <vector>

#include "logica/red/VariablesElemento.h"
#include "logica/utilidades/Arco.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/SerieCorta.h"

class THidraulica;
class TVertice;

class TTubo : public TArco {
public:
    // Init: both unions are found in Owner by ID; open, one step, no vertices.
    TTubo(const std::string& ID, TGrafo* Owner, const std::string& UnionIni, const std::string& UnionFin);
    // Copia: the arc's copy, the data, the open and active flags, the area and the flows.
    TTubo(const TTubo& Tubo);
    TTubo* Clone() const override { return new TTubo(*this); }
    // The arc seen as T (a valve or pump kind), or null; a plain pipe answers null without a
    // cast, which keeps the solvers' per-arc loops cheap.
    template <class T>
    T* Como() {
        return EsTuboSimple() ? nullptr : dynamic_cast<T*>(this);
    }
    // A plain pipe, neither valve nor pump.
    bool EsTuboSimple() const { return typeid(*this) == typeid(TTubo); }

    // A plain pipe with the new ID between the unions of Grafo with this pipe's end IDs; the
    // caller adds it to Grafo.
    virtual TTubo* CopiarEnGrafo(const std::string& NuevoID, TGrafo* Grafo) const;

    double GetDiametro() const { return diametro_; }
    double GetLongitud() const { return longitud_; }
    double GetRugosidad() const { return rugosidad_; }
    double GetCoefMenores() const { return coefMenores_; }
    void GetValores(double& D, double& L, double& Rugosidad, double& K) const;
    // Also recomputes the area.
    void SetDiametro(double D);
    void SetValores(double D, double L, double Rugosidad, double K);
    double CalcularArea();
    double GetArea() const;

    bool GetAbierto() const { return abierto_; }
    // Also sets the arc's active flag.
    void SetAbierto(bool Abierto);
    void Cerrar() { SetAbierto(false); }

    // Flow at the current step; a stored 0 or NaN becomes +0 first.
    double GetCaudal();
    // Q as GetCaudal reads it: 0 and NaN as +0.
    static double CaudalLeido(double Q) { return Q == 0 || std::isnan(Q) ? +0.0 : Q; }
    double GetCaudalAbsoluto() const override;
    void SetCaudal(int Paso, double Q);
    int GetNumPasos() const { return static_cast<int>(caudal_.size()); }
    // A different count rebuilds the flows with zeros.
    virtual void SetNumPasos(int N);

    double GetKb() const { return kb_; }
    void SetKb(double K) { kb_ = K; }
    double GetKw() const { return kw_; }
    void SetKw(double K) { kw_ = K; }

    // Keyword table: a null read is refused by an assertion, a null write too.
    static std::span<const TVariableElemento<TTubo>> GetVariables();
    double GetValor(const std::string& Variable) override;
    double GetValorEnPaso(const std::string& Variable, int Paso) override;
    void SetValor(const std::string& Variable, double Valor) override;

    void AplicarSuma(const std::string& Variable, double Valor) override;
    void AplicarResta(const std::string& Variable, double Valor) override;
    void AplicarMultiplicacion(const std::string& Variable, double Valor) override;
    void AplicarDivision(const std::string& Variable, double Valor) override;
    void AplicarSustitucion(const std::string& Variable, double Valor) override;

    // Design support and analyses.
    double GetPerdidaIdeal() const { return perdidaIdeal_; }
    void SetPerdidaIdeal(double H) { perdidaIdeal_ = H; }
    double GetPerdidaReal() const { return perdidaReal_; }
    void SetPerdidaReal(double H) { perdidaReal_ = H; }
    double GetDistMinPromedio() const { return distMinPromedio_; }
    void SetDistMinPromedio(double D) { distMinPromedio_ = D; }
    double GetCosto() const { return costo_; }
    void SetCosto(double C) { costo_ = C; }

    // Rehabilitation ranking.
    double GetIndiceFugas() const { return indiceFugas_; }
    void SetIndiceFugas(double V) { indiceFugas_ = V; }
    double GetDesviacionPresion() const { return desviacionPresion_; }
    void SetDesviacionPresion(double V) { desviacionPresion_ = V; }
    double GetPrioridad() const { return prioridad_; }
    void SetPrioridad(double V) { prioridad_ = V; }
    int GetNumRehabilitaciones() const { return rehabilitaciones_; }
    void IncrementarRehabilitaciones() { ++rehabilitaciones_; }

    // Vertices of the polyline, from the start union towards the end union (not owned).
    void AddVertice(TVertice* Vertice);
    bool TieneVertices() const { return CountVertices() > 0; }
    TListaGenerica& GetVertices();
    // Takes over the list.
    void SetVertices(std::unique_ptr<TListaGenerica> Lista);

    // Length along the polyline in 3D; stored and answered.
    double CalcularLongitud();
    // Each vertex's Z interpolated by plan distance along the polyline between the end unions.
    void InterpolarCotasVertices();
    double GetDistanciaUniones() const;
    double GetXMedio() const;
    double GetYMedio() const;

    // Water hammer: R = f L / (19.612 D A^2), B = a / (9.806 A), the characteristic
    // coefficients of the current step and the flow series "Caudal Inicial" and "Caudal Final".
    void CalcularResistenciaAriete();
    void SetCeleridad(double Celeridad);
    double GetResistenciaAriete() const { return resistenciaAriete_; }
    double GetImpedanciaAriete() const { return impedanciaAriete_; }
    double GetCP() const { return cp_; }
    void SetCP(double V) { cp_ = V; }
    double GetBP() const { return bp_; }
    void SetBP(double V) { bp_ = V; }
    double GetCM() const { return cm_; }
    void SetCM(double V) { cm_ = V; }
    double GetBM() const { return bm_; }
    void SetBM(double V) { bm_ = V; }
    void SetNumPasosAriete(int N);
    bool GetDimensionadoAriete() const { return dimensionadoAriete_; }
    double GetValorAriete(const std::string& Variable, int Paso);
    void SetValorAriete(const std::string& Variable, int Paso, double Valor);

protected:
    // The pipe part of a copy: data, area, open flag, Kb, Kw, steps and flows.
    void CopiarDatosTuboEn(TTubo& Copia) const;
    static void AplicarGrupo(TTubo& Tubo, const TOperacionGrupo& Operacion, const std::string& Variable,
                             double Valor);
    THidraulica& hidraulica_;

private:
    double Velocidad(int Paso);
    double PerdidaMenor(int Paso);
    std::vector<double>& SerieAriete(const std::string& Variable);
    int CountVertices() const { return vertices_ ? vertices_->Count() : 0; }

    double diametro_ = 0;
    double longitud_ = 0;
    double rugosidad_ = 0;
    double coefMenores_ = 0;
    double area_ = 0;
    bool abierto_ = true;
    double kb_ = 0;
    double kw_ = 0;
    TSerieCorta caudal_;
    std::unique_ptr<TListaGenerica> vertices_;
    double perdidaIdeal_ = 0;
    double perdidaReal_ = 0;
    double distMinPromedio_ = 0;
    double costo_ = 0;
    double resistenciaAriete_ = 0;
    double impedanciaAriete_ = 0;
    double cp_ = 0;
    double bp_ = 0;
    double cm_ = 0;
    double bm_ = 0;
    std::vector<double> caudalInicial_;
    std::vector<double> caudalFinal_;
    bool dimensionadoAriete_ = false;
    double indiceFugas_ = 0;
    double desviacionPresion_ = 0;
    double prioridad_ = 0;
    int rehabilitaciones_ = 0;
};
