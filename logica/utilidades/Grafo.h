#pragma once
// The graph of a network: its unions and arcs in two lists sorted by ID, cursors over them,
// map searches and the three walks that evaluate every union with a pluggable calculator.
#include <memory>
#include <string>
#include <vector>

#include "logica/utilidades/ListaGenerica.h"

class TArco;
class TCalculoARIGenerico;
class TUnion;

class TGrafo {
public:
    explicit TGrafo(const TListaGenericaFabrica* Fabrica);
    TGrafo(const TGrafo&) = delete;
    TGrafo& operator=(const TGrafo&) = delete;
    // The graph owns its elements: the arcs are destroyed first, then the unions.
    virtual ~TGrafo();

    // Both take ownership of the element once it is accepted.
    void AddUnion(TUnion* Union);
    void AddArco(TArco* Arco);
    // Take the element out and destroy it (an arc leaves its ends' arc lists).
    void DelArco(const std::string& ID);
    void DelUnion(const std::string& ID);
    // The element with that ID, which becomes current in its list.
    TArco* GetArco(const std::string& ID);
    TUnion* GetUnion(const std::string& ID);

    void FirstArco();
    void NextArco();
    bool EOFArco() const;
    TArco* GetArcoActual() const;
    void FirstUnion();
    void NextUnion();
    bool EOFUnion() const;
    TUnion* GetUnionActual() const;
    int GetCountArcos() const { return arcos_->Count(); }
    int GetcountUniones() const { return uniones_->Count(); }

    TListaGenerica& GetListaArcos() { return *arcos_; }
    TListaGenerica& GetListaUniones() { return *uniones_; }
    const TListaGenericaFabrica* GetFabrica() const { return fabrica_; }

    bool EsUnionAislada(const std::string& ID);
    void DesmarcarArcos();
    void DesmarcarUniones();
    void MarcarUniones(TListaGenerica& Lista);
    // True when every union of Lista is marked (also for an empty list).
    bool TodasMarcadas(TListaGenerica& Lista);
    // Unions whose calculation value is not 0.
    int GetCountConValor();
    // IDs of the unions whose calculation value is 0, in ID order.
    std::vector<std::string> GetListaSinValor();

    // Map searches. A union at (X, Y) is seen at (X * EscalaX + DesplX, Y * EscalaY + DesplY),
    // the coordinates of the point and the tolerance. Results are 1-based positions in ID
    // order, -1 when nothing lies within the tolerance.
    int BuscarUnion(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                    double EscalaY);
    // SobreUnion tells whether a union is also within reach of the point.
    virtual int BuscarArcoTransformado(bool& SobreUnion, double Px, double Py, double Tolerancia, double DesplX,
                                       double EscalaX, double DesplY, double EscalaY);
    virtual int BuscarArco(bool& SobreUnion, double Px, double Py, double Tolerancia);

    // Directed walk from the sources: a union is evaluated after every union upstream of it.
    void CalcularGrafo(TListaGenerica& Fuentes, TCalculoARIGenerico& Calculador);
    // The same walk against the flow: a union is evaluated after every union downstream of it.
    void CalcularGrafoInverso(TListaGenerica& Fuentes, TCalculoARIGenerico& Calculador);
    // Flood across active arcs in both directions from the seeds.
    void CalcularGrafoNoDirigido(TListaGenerica& Semillas, TCalculoARIGenerico& Calculador);

private:
    TUnion* UnionEn(int Pos) const;
    // Whether the union is in this graph's list, which becomes current there: looked for first
    // where GetUnion last found two unions, as an arc's ends were just found.
    bool EsPropia(const TUnion* Union);
    using Vecinas = std::unique_ptr<TListaGenerica> (TUnion::*)() const;
    void Recorrer(TListaGenerica& Fuentes, TCalculoARIGenerico& Calculador, Vecinas previas);

    const TListaGenericaFabrica* fabrica_;
    std::unique_ptr<TListaGenerica> arcos_;
    std::unique_ptr<TListaGenerica> uniones_;
    // 1-based places of the last two unions GetUnion found, the latest first.
    int halladas_[2] = {0, 0};
};
