/*
 * Builds a map symbol by laying two point series with different pointer shapes over the same
 * positions. Colours and points go to both series alike, and the derived classes choose the two
 * shapes and how a size is split between them.
 */
#include "interfaz/utilidades/SimboloSerieGrafica.h"

TSimboloSerieGrafica::TSimboloSerieGrafica(TEscenaGrafica* Chart, TEstiloPuntero Primera, TEstiloPuntero Segunda)
    : primera_(std::make_shared<TSeriePuntos>()), segunda_(std::make_shared<TSeriePuntos>()) {
    primera_->puntero.estilo = Primera;
    segunda_->puntero.estilo = Segunda;
    // Without a chart the series can still be filled, and SetChart puts them on one later.
    if (Chart) SetChart(*Chart);
}

void TSimboloSerieGrafica::SetColorTexto(TColor Color) {
    primera_->marcas.colorTexto = Color;
    segunda_->marcas.colorTexto = Color;
}

void TSimboloSerieGrafica::SetColorFondoMarcas(TColor Color) {
    primera_->marcas.colorFondo = Color;
    segunda_->marcas.colorFondo = Color;
}

void TSimboloSerieGrafica::SetChart(TEscenaGrafica& Chart) {
    Chart.AgregarSerie(primera_);
    Chart.AgregarSerie(segunda_);
}

void TSimboloSerieGrafica::Agregar(const std::string& Etiqueta, TColor Color, double X, double Y, double Z) {
    // Both series get the same point in the same call, so an index refers to the same symbol in
    // either of them.
    primera_->AddXYZ(X, Y, Z, Etiqueta, Color);
    segunda_->AddXYZ(X, Y, Z, Etiqueta, Color);
}

TValvulaSerieGrafica::TValvulaSerieGrafica(TEscenaGrafica* Chart)
    : TSimboloSerieGrafica(Chart, TEstiloPuntero::TrianguloIzquierda, TEstiloPuntero::TrianguloDerecha) {}

void TValvulaSerieGrafica::SetTamano(int Ancho, int Alto) {
    primera_->puntero.ancho = segunda_->puntero.ancho = Ancho;
    primera_->puntero.alto = segunda_->puntero.alto = Alto;
}

TBombaSerieGrafica::TBombaSerieGrafica(TEscenaGrafica* Chart)
    : TSimboloSerieGrafica(Chart, TEstiloPuntero::Circulo, TEstiloPuntero::Rectangulo) {}

void TBombaSerieGrafica::SetTamano(int Ancho, int Alto) {
    primera_->puntero.ancho = segunda_->puntero.ancho = Ancho;
    primera_->puntero.alto = Alto;
    // Integer division: an Alto of 15 gives a circle 15 high and a rectangle 7 high.
    segunda_->puntero.alto = Alto / 2;
}
