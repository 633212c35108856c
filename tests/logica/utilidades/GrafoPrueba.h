#pragma once
// Small graphs for the graph tests: a concrete arc with a settable flow.
#include <exception>
#include <memory>
#include <string>

#include "logica/utilidades/Arco.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/Union.h"
#include "tests/logica/utilidades/MensajePrueba.h"

class TArcoPrueba : public TArco {
public:
    using TArco::TArco;
    TArcoPrueba(const TArcoPrueba&) = default;
    TArcoPrueba* Clone() const override { return new TArcoPrueba(*this); }
    double GetValor(const std::string&) override { return 0; }
    double GetValorEnPaso(const std::string&, int) override { return 0; }
    void SetValor(const std::string&, double) override {}
    double GetCaudalAbsoluto() const override { return caudal; }

    double caudal = 0;
};

class GrafoPrueba {
public:
    GrafoPrueba() : grafo(TListaOrdenadaFabrica::GetInstance()) {}

    TUnion* U(const std::string& ID, double X = 0, double Y = 0) {
        auto u = std::make_unique<TUnion>(ID, &grafo, X, Y, 0);
        grafo.AddUnion(u.get());
        return u.release();
    }
    // An arc from the union Ini to the union Fin, flow direction Ini -> Fin.
    TArcoPrueba* A(const std::string& ID, const std::string& Ini, const std::string& Fin, double caudal = 0) {
        auto a = std::make_unique<TArcoPrueba>(ID, grafo.GetUnion(Ini), grafo.GetUnion(Fin), &grafo);
        a->caudal = caudal;
        grafo.AddArco(a.get());  // a refused arc is destroyed here, leaving its ends
        return a.release();
    }
    // A new list (insertion order) of the named unions.
    template <class... Ids>
    std::unique_ptr<TListaGenerica> Lista(const Ids&... ids) {
        auto lista = TListaOrdenadaFabrica::GetInstance()->CrearLista();
        (lista->Add(grafo.GetUnion(ids)), ...);
        return lista;
    }

    TGrafo grafo;
};

