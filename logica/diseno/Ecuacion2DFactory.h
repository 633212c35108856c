#pragma once
// The process-wide factory of the six head-line curves, handed out by display name. Every
// caller gets the factory's own instance, so a sag set on the quadratic holds for all.
#include <memory>
#include <string>
#include <vector>

#include "logica/diseno/Ecuacion2DGenerica.h"

class TEcuacion2DFactory {
public:
    static TEcuacion2DFactory& GetInstance();

    // Exact name, accents included; any other fails naming the count of curves.
    TEcuacion2DGenerica& GetEcuacion2D(const std::string& Nombre) const;
    TEcuacionCuadratica& GetCuadratica() const { return *cuadratica_; }
    // The display names, sorted.
    const std::vector<std::string>& GetNombres() const { return nombres_; }

    TEcuacion2DFactory(const TEcuacion2DFactory&) = delete;
    TEcuacion2DFactory& operator=(const TEcuacion2DFactory&) = delete;

private:
    TEcuacion2DFactory();

    struct TEntrada {
        std::string nombre;
        std::unique_ptr<TEcuacion2DGenerica> ecuacion;
    };
    TEcuacionCuadratica* cuadratica_;
    std::vector<TEntrada> ecuaciones_;
    std::vector<std::string> nombres_;
};
