#pragma once
// Snapshots, in internal units, of the pipes and pumps the controller takes out of a network for
// a run: what it needs to put each back as it was. They hold no reference to the element.
#include <string>
#include <vector>

#include "logica/utilidades/Item.h"

class TBomba;
class TTubo;

// Base of the snapshots: the groups the element belonged to, filled by whoever takes it out.
class TElementoVO : public TItem {
public:
    using TItem::TItem;
    std::vector<std::string> Grupos;
};

// The link data a pipe and a valve share.
struct TDatosTuboVO {
    explicit TDatosTuboVO(const TTubo& Tubo);
    std::string NodoInicial, NodoFinal;
    double Diametro, Longitud, Rugosidad, CoefMenores;
    bool Abierto;
};

class TTuboVO_Item : public TElementoVO {
public:
    explicit TTuboVO_Item(TTubo& Tubo);

    struct TVerticeVO {
        std::string ID;
        double X, Y, Z;
    };

    TDatosTuboVO Datos;
    // What the pipe had besides its data.
    double Kb, Kw;
    std::vector<TVerticeVO> Vertices;
};

class TBombaVO_Item : public TElementoVO {
public:
    explicit TBombaVO_Item(const TBomba& Bomba);
    double H1, H2, H3, Q1, Q2, Q3;
};
