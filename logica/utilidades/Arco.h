#pragma once
// An edge of the network graph between two unions, with its flow direction, active flag and
// the mark and calculation value of the graph walks.
#include <string>

#include "logica/utilidades/HidraObjeto.h"

class TGrafo;
class TUnion;

class TArco : public THidraObjeto {
public:
    // Init: sets the owner and both ends (attaching the arc to them); active, direction true.
    TArco(const std::string& ID, TUnion* UnionIni, TUnion* UnionFin, TGrafo* Owner);
    // Destroy: the arc leaves the arc lists of its ends.
    ~TArco() override;
    TArco* Clone() const override = 0;

    // Clears both ends, then each former end detaches the arc.
    void Desconectar();
    void SetUnionIni(TUnion* U);
    void SetUnionFin(TUnion* U);
    void SetUniones(TUnion* Ini, TUnion* Fin);
    TUnion* GetUnionIni() const { return unionIni_; }
    TUnion* GetUnionFin() const { return unionFin_; }
    TGrafo* GetOwner() const { return owner_; }

    // True: the flow goes from UnionIni to UnionFin.
    bool GetSentido() const { return sentido_; }
    void SetSentido(bool B) { sentido_ = B; }
    // An inactive arc is closed and left out of every neighbour list.
    bool GetActivo() const { return activo_; }
    void SetActivo(bool B) { activo_ = B; }
    bool GetMarcado() const { return marcado_; }
    void SetMarcado(bool B) { marcado_ = B; }
    virtual double GetValorCalculo() const { return valorCalculo_; }
    void SetValorCalculo(double V) { valorCalculo_ = V; }
    // Absolute flow at the current time step; 0 for a bare arc.
    virtual double GetCaudalAbsoluto() const { return 0; }

    // Group operations have no effect on a bare arc.
    void AplicarSuma(const std::string&, double) override {}
    void AplicarResta(const std::string&, double) override {}
    void AplicarMultiplicacion(const std::string&, double) override {}
    void AplicarDivision(const std::string&, double) override {}
    void AplicarSustitucion(const std::string&, double) override {}

protected:
    // Copia: item part, owner, both ends (not entered in their arc lists), mark and
    // direction; inactive, calculation value 0.
    TArco(const TArco& Arco);

private:
    friend class TGrafo;

    // Checks that U can be an end of this arc.
    void VerificarUnion(const TUnion* U) const;
    // Moves one end (UnionIni or UnionFin) to U.
    void CambiarExtremo(TUnion*& extremo, TUnion* otro, TUnion* U);
    // Takes the arc out of its ends' lists without checks; never fails.
    void SoltarExtremos() noexcept;
    // Forgets both ends without touching them: the graph's teardown, once every union has let
    // go of its arcs.
    void OlvidarExtremos() noexcept {
        unionIni_ = nullptr;
        unionFin_ = nullptr;
    }

    TUnion* unionIni_ = nullptr;
    TUnion* unionFin_ = nullptr;
    bool sentido_ = true;
    bool marcado_ = false;
    double valorCalculo_ = 0;
    TGrafo* owner_;
    bool activo_ = true;
};
