/*
 * Works for a window type that offers Paginas() and the named buttons: the constructor shows it,
 * and the helpers press buttons and read texts back.
 */
#pragma once
// Fixture of the open-network windows (programs 14 and 15): example, grid cells, results.
#include <QLabel>

#include "PruebaVentanas.h"

template <class TVentana>
class PruebaRedAbierta : public PruebaVentanas {
protected:
    PruebaRedAbierta() { ventana.show(); }

    void Ejemplo() { Pulsar(ventana, "btnEjemplo"); }
    void Calcular() {
        // Cleared first, so the messages checked afterwards come from this calculation only.
        mensajes.Limpiar();
        Pulsar(ventana, "btnCalcular");
    }
    int Pagina() const { return ventana.Paginas().currentIndex(); }
    std::string Estado(const char* nombre) { return Control<QLabel>(ventana, nombre).text().toStdString(); }
    // Rows 1.. of a grid, every column.
    std::vector<std::vector<std::string>> Filas(const char* grilla) {
        auto& g = Control<TGrillaCadenas>(ventana, grilla);
        return g.Filas(g.rowCount() - 1, 0);
    }
    void CalcularConError(const std::string& error) {
        Calcular();
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{error});
    }
    void GuardarPaginas(const std::string& nombre) { GuardarPaginasDe(ventana, nombre); }

    // Built after the base class's servicios and destroyed before them, so the services outlive
    // the window.
    TVentana ventana{servicios, nullptr};
};

