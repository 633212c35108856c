#pragma once
// The pipe materials of the program with their absolute roughness, kept in byte order of their
// names.
#include <memory>
#include <string>
#include <vector>

#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaGenerica.h"

class TMatrizGenerica;

class TMaterial : public TItem {
public:
    TMaterial(const std::string& Nombre, double Rugosidad) : TItem(Nombre), rugosidad_(Rugosidad) {}
    double GetRugosidad() const { return rugosidad_; }  // mm

private:
    double rugosidad_;
};

class TControlMaterial {
public:
    static TControlMaterial& GetInstance();

    void AddMaterial(const std::string& Nombre, double Rugosidad);
    void CargarMateriales();
    // Millimetres; the name compares exactly.
    double GetRugosidad(const std::string& Nombre) const;
    // One row a material: column 1 the name, column 2 the roughness.
    void GetTablaMateriales(TMatrizGenerica& Matriz) const;

    TControlMaterial(const TControlMaterial&) = delete;
    TControlMaterial& operator=(const TControlMaterial&) = delete;

private:
    TControlMaterial();

    std::unique_ptr<TListaGenerica> lista_;
    std::vector<std::unique_ptr<TMaterial>> materiales_;
};
