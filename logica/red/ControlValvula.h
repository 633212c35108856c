#pragma once
// Makes a valve of a kind from its kind keyword.
#include <span>
#include <string>

class TGrafo;
class TValvula;

class TControlValvula {
public:
    // One kind keyword and the maker of its valve.
    struct TTipoValvula {
        const char* Tipo;
        TValvula* (*Crear)(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                           double Posicion, double Z, double Diametro, double Longitud, double Rugosidad,
                           double CoefMenores, TGrafo* Owner);
    };

    static TControlValvula& GetInstance();
    static std::span<const TTipoValvula> GetTipos();

    // A new valve of the kind (the caller owns it and adds it to the graph). Equal union IDs and
    // an unknown kind are refused.
    TValvula* CrearValvula(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                           const std::string& UnionFin, double Posicion, double Z, double Diametro,
                           double Longitud, double Rugosidad, double CoefMenores, TGrafo* Owner) const;

    TControlValvula(const TControlValvula&) = delete;
    TControlValvula& operator=(const TControlValvula&) = delete;

private:
    TControlValvula() = default;
};
