#pragma once
// Colour scales: named lists of colours, a value's fraction picking a blend of two neighbours,
// and the one scale assigned to each drawing target of the map and the 3D view.
#include <memory>
#include <string>
#include <vector>

#include "interfaz/utilidades/UtilidadesColor.h"
#include "logica/utilidades/IntegerList.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaGenerica.h"

// A named list of at least one colour, from fraction 0 to fraction 1.
class TEscala : public TItem {
public:
    explicit TEscala(std::string Nombre) : TItem(std::move(Nombre)) {}
    TItem* Clone() const override { return new TEscala(*this); }

    void AddColor(TColor Color) { colores_.Add(Color); }
    const TIntegerList& GetColores() const { return colores_; }
    void SetColores(TIntegerList Colores) { colores_ = std::move(Colores); }
    int GetNumColores() const { return colores_.Count(); }
    // The blend of the two colours around (n - 1) x; a fraction outside 0..1 fails with the
    // list's "La posición ... no existe".
    TColor GetColor(double X) const;

private:
    TIntegerList colores_;
};

// A two-colour blend, as the scale forms show it.
class TEscalaItem : public TItem {
public:
    TEscalaItem(std::string Nombre, TColor Color0, TColor Color1)
        : TItem(std::move(Nombre)), color0_(Color0), color1_(Color1) {}
    TItem* Clone() const override { return new TEscalaItem(*this); }
    TColor GetColor(double X) const { return TUtilidadesColor::InterpolarColor(color0_, color1_, X); }

private:
    TColor color0_;
    TColor color1_;
};

class TControlColor {
public:
    // The drawing targets, in the order the forms list them.
    static const std::vector<std::string>& Destinos();

    static TControlColor& GetInstance();
    // Back to the built-in scales and the start assignments.
    void Reiniciar();

    // A name already present is refused: "La escala " + name + " ya existe".
    void AddEscala(const std::string& Nombre, const TIntegerList& Colores);
    // The last scale is refused; targets of the removed scale take the first one by name.
    void EliminarEscala(const std::string& Nombre);
    bool ExisteEscala(const std::string& Nombre) const;
    // A name not present: "La escala " + name + " no existe".
    TEscala& GetEscala(const std::string& Nombre) const;
    const TIntegerList& GetColoresEscala(const std::string& Nombre) const { return GetEscala(Nombre).GetColores(); }
    void SetColoresEscala(const std::string& Nombre, const TIntegerList& Colores);
    std::vector<std::string> GetNombresEscalas() const;
    int GetNumEscalas() const { return lista_->Count(); }

    // An unknown target: "No se puede asignar escala a " + target + ".".
    void AsignarEscala(const std::string& Escala, const std::string& Destino);
    std::string GetEscalaAsignada(const std::string& Destino) const;
    // An unknown target: "No existe una escala para " + target + ".".
    TColor GetColor(const std::string& Destino, double X) const;
    const TIntegerList& GetColoresDestino(const std::string& Destino) const;

private:
    TControlColor() { Reiniciar(); }
    void CrearEscalasPredeterminadas();
    size_t IndiceDestino(const std::string& Destino, const std::string& Mensaje) const;
    size_t IndiceAsignable(const std::string& Destino) const;
    size_t IndiceConEscala(const std::string& Destino) const;

    std::unique_ptr<TListaGenerica> lista_;  //!< the scales sorted by name
    std::vector<std::unique_ptr<TEscala>> escalas_;
    std::vector<std::string> asignadas_;  //!< scale name of each target, in the order of Destinos()
};

// The colour strip of a scale over N cells: anchors at k (N - 1) / (K - 1) + 1 rounded (ties to
// even), the last one past the strip, cells between two anchors blended from one colour to the next.
std::vector<TColor> CalcularColoresFranja(const TIntegerList& Colores, int N);
