#pragma once
// A vertex of the network graph: coordinates, the arcs attached to it, the flags and the
// calculation value of the graph walks, and the initial water-quality values.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "logica/utilidades/HidraObjeto.h"
#include "logica/utilidades/ListaGenerica.h"

class TArco;
class TGrafo;
class TUnion;

// One variable of a union by keyword; Set is null for a variable that cannot be written.
struct TVariableUnion {
    const char* Nombre;
    double (TUnion::*Get)() const;
    void (TUnion::*Set)(double);
};

class TUnion : public THidraObjeto {
public:
    // Init: Owner must be given; the arc list comes from Owner's factory.
    TUnion(const std::string& ID, TGrafo* Owner, double X, double Y, double Z);
    TUnion* Clone() const override;

    // Destroy's refusal: a union with arcs attached must not be deleted.
    void VerificarDestruccion() const;

    TGrafo* GetOwner() const { return owner_; }
    double GetX() const { return x_; }
    double GetY() const { return y_; }
    double GetZ() const { return z_; }
    void SetX(double X) {
        x_ = X;
        ++cambiosGeometria_;
    }
    void SetY(double Y) {
        y_ = Y;
        ++cambiosGeometria_;
    }
    // Moves of any union and arcs attached to or detached from any union, counted over the
    // process: what keeps map geometry cached compares it.
    static uint64_t GetCambiosGeometria() { return cambiosGeometria_.load(std::memory_order_relaxed); }
    virtual void SetZ(double Z) { z_ = Z; }
    void GetValores(double& X, double& Y, double& Z) const;
    void UpDateValores(double X, double Y, double Z);

    double GetEdad0() const { return edad0_; }
    void SetEdad0(double Valor) { edad0_ = Valor; }
    double GetCloro0() const { return cloro0_; }
    void SetCloro0(double Valor) { cloro0_ = Valor; }
    double GetTHM0() const { return thm0_; }
    void SetTHM0(double Valor) { thm0_ = Valor; }
    double GetQuimico0() const { return quimico0_; }
    void SetQuimico0(double Valor) { quimico0_ = Valor; }

    bool GetMarcada() const { return marcada_; }
    void SetMarcada(bool B) { marcada_ = B; }
    bool GetActiva() const { return activa_; }
    virtual double GetValorCalculo() const { return valorCalculo_; }
    void SetValorCalculo(double V) { valorCalculo_ = V; }

    // Attaches an arc that has this union as an end and belongs to the same graph.
    void AddArco(TArco* Arco);
    // Detaches this very arc (not another with its ID) once it no longer names this union.
    void BorrarArco(TArco* Arco);
    TListaGenerica& GetArcos() { return *arcos_; }
    int CountArcos() const { return arcos_->Count(); }
    void FirstArco() { arcos_->First(); }
    void NextArco() { arcos_->Next(); }
    bool EOFArco() const { return arcos_->Eof(); }
    TArco* GetArco() const;

    // New lists (the caller owns the list, not its items), in the order of the arc list.
    // Only active arcs count; an arc enters when its flow goes towards this union.
    std::unique_ptr<TListaGenerica> GetArcosEntrada() const;
    std::unique_ptr<TListaGenerica> GetArcosSalida() const;
    std::unique_ptr<TListaGenerica> GetUnionesAguasArriba() const;
    std::unique_ptr<TListaGenerica> GetUnionesAguasAbajo() const;
    std::unique_ptr<TListaGenerica> GetUnionesVecinas() const;
    std::unique_ptr<TListaGenerica> GetUnionesVecinasNoMarcadas() const;
    std::unique_ptr<TListaGenerica> GetArcosAbiertos() const;
    // The other ends of the active arcs in a vector, for walks over many unions.
    std::vector<TUnion*> Vecinas() const;
    // The first active arc leaving, else the first entering, with a union of that ID at one end;
    // nullptr when none.
    TArco* ArcoActivoHacia(const std::string& ID) const;
    // Sum of the absolute flows of the arcs whose direction enters, active or not.
    double GetCaudalEntrada() const;

    std::string GetTexto() const override;

    // "X", "Y", "Z", "EDAD0", "CLORO0", "THM0", "QUIMICO0" and the read-only "SECTOR".
    static std::span<const TVariableUnion> GetVariables();
    double GetValor(const std::string& V) override;
    double GetValorEnPaso(const std::string& V, int Paso) override;
    void SetValor(const std::string& V, double Valor) override;

    // Arithmetic on "X", "Y" or "Z".
    void AplicarSuma(const std::string& V, double Valor) override;
    void AplicarResta(const std::string& V, double Valor) override;
    void AplicarMultiplicacion(const std::string& V, double Valor) override;
    void AplicarDivision(const std::string& V, double Valor) override;
    void AplicarSustitucion(const std::string& V, double Valor) override;

protected:
    // Copia: the values of the union, with an arc list of its own that starts empty.
    TUnion(const TUnion& Union);

private:
    friend class TArco;
    friend class TGrafo;

    double GetSectorReal() const { return GetSector(); }
    bool Entra(const TArco& Arco) const;
    TUnion* Opuesta(const TArco& Arco) const;
    // 1-based position of this very arc in the arc list, -1 when absent.
    int PosicionArco(const TArco* Arco) const;
    // Takes this very arc out of the list when it is there; never fails.
    void SoltarArco(const TArco* Arco) noexcept;
    // Empties the arc list at once, for a graph deleting all its arcs.
    void SoltarArcos() noexcept { arcos_->Clear(); }
    // F(arc) for each active arc, in list order.
    template <class F>
    void PorArcoActivo(F f) const;
    template <class Filtro, class Elemento>
    std::unique_ptr<TListaGenerica> Recoger(Filtro filtro, Elemento elemento) const;
    void Aplicar(const std::string& V, double (*operacion)(double, double), double Valor);

    std::unique_ptr<TListaGenerica> arcos_;
    bool marcada_ = false;
    bool activa_ = false;
    double valorCalculo_ = 0;
    double x_;
    double y_;
    double z_;
    TGrafo* owner_;
    double cloro0_ = 0;
    double thm0_ = 0;
    double edad0_ = 0;
    double quimico0_ = 0;
    const TListaGenericaFabrica* fabrica_;
    inline static std::atomic<uint64_t> cambiosGeometria_ = 0;
};
