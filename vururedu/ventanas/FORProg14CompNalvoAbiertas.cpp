/*
 * Checks a given open network fed by reservoirs: the user enters the diameters, and the result is
 * the head at the nodes and the flow in the pipes. The base class runs the pages and calls back
 * into this class to ask whether the pipe page may open and to calculate. The constructor supplies
 * texts, grid headers and object names.
 */
#include "vururedu/ventanas/FORProg14CompNalvoAbiertas.h"

namespace vururedu {

// The list fills one structure by position, mixing object names, titles, headers and messages. A
// string added or dropped shifts those after it.
TFORProg14CompNalvoAbiertas::TFORProg14CompNalvoAbiertas(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormRedAbierta(
          servicios, padre, "TFORProg14CompNalvoAbiertas", "Comprobación de redes abiertas",
          {"tabResultados",
           "BIENVENIDO. Este programa está diseñado para comprobar el diseño de una red abierta con un embalse "
           "alimentador",
           "Cargar Ejemplo 6.1",
           "stgTuberiasEmbalses",
           {"Del Nodo", "Al Embalse", "Diámetro", "Longitud", "Rugosidad", "Coef. menores", "Altura embalse"},
           "stgTuberiasNodos",
           {"Nodo inicial", "Nodo final", "Diámetro", "Longitud", "Rugosidad", "Coef. menores"},
           "stgResultadoZu",
           "Alturas de los nodos",
           "(mca)",
           "stgResultadoCaudal",
           "Caudal a través de las tuberías",
           "(l/s)",
           {"Desde", "Hasta", "Caudal"},
           "Número de Iteraciones: ",
           "Error al leer número de embalses. Probablemente no los ha escrito en la página anterior ",
           "Error al mostrar la ventana ",
           "Error al volver a la primera hoja "}) {
    AgregarUnidad(UnidadesTubos(), "Diámetro", "cmbDiametro", "Diámetro");
    AgregarUnidad(UnidadesTubos(), "Longitud", "cmbLongitud", "Longitud");
    AgregarUnidad(UnidadesTubos(), "Rugosidad", "cmbKs", "Rugosidad");
    AgregarUnidad(UnidadesTubos(), "Atura", "cmbCotaEmbalse", "Altura");
}

bool TFORProg14CompNalvoAbiertas::AbrirPaginaTubos() {
    const TGrillasRedAbierta g = Grillas();
    // Nodes occupy rows 1 to NumNodos(). The loop stops at the first empty count, so several gaps
    // give one warning; a typed 0 is not empty and passes.
    for (int i = 1; i <= g.NumNodos(); ++i) {
        if (!TGrillasRedAbierta::Celda(g.nodos, i, kNoEmbalses).empty()) continue;
        servicios_.mensajes.Mostrar("Tiene que ingresar el número de embalses por nodo antes de pasar a ingresar los "
                                    "datos de las tuberías");
        Paginas().setCurrentIndex(2);
        return false;
    }
    return true;
}

TResultadosRedAbierta TFORProg14CompNalvoAbiertas::Calcular() {
    TGrillasRedAbierta g = Grillas();
    // The units are put into a local copy of the grids. The roughness combo is cmbKs here but
    // cmbRugosidad in the design window, so each class reads its own.
    g.unidadDiametro = Unidad("cmbDiametro");
    g.unidadRugosidad = Unidad("cmbKs");
    return CalcularCompRedAbierta(g);
}

}  // namespace vururedu
