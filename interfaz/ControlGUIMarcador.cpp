// The search marker of the GUI controller: one large point over the map that blinks while the
// search form shows an element.
#include "interfaz/ControlGUI.h"
#include "interfaz/utilidades/EscenaMapa.h"

// Coordinates are kept even while no marker series exists, so the next redraw that finds one uses
// them. As with the other setters here, setting a value never makes a hidden marker visible.
void TControlGUI::SetPosicionMarcador(double X, double Y) {
    xMarcador_ = X;
    yMarcador_ = Y;
    MostrarMarcadorSeleccion();
}

void TControlGUI::SetTamanoMarcador(int Tamano) {
    tamanoMarcador_ = Tamano;
    MostrarMarcadorSeleccion();
}

void TControlGUI::SetFormaMarcador(int Forma) {
    formaMarcador_ = Forma;
    MostrarMarcadorSeleccion();
}

void TControlGUI::SetTiempoIntermitencia(int Segundos) {
    tiempoIntermitencia_ = Segundos;
    MostrarMarcadorSeleccion();
}

void TControlGUI::SetColorCentralMarcador(TColor Color) {
    colorCentralMarcador_ = Color;
    MostrarMarcadorSeleccion();
}

void TControlGUI::SetColorAlrededorMarcador(TColor Color) {
    colorAlrededorMarcador_ = Color;
    MostrarMarcadorSeleccion();
}

void TControlGUI::SetGradienteMarcador(bool Gradiente) {
    gradienteMarcador_ = Gradiente;
    MostrarMarcadorSeleccion();
}

void TControlGUI::EstilizarMarcador() {
    TPuntero& puntero = series_.marcador->puntero;
    puntero.visible = marcadorVisible_;
    // The shape number is cast without conversion, so callers must pass a value that
    // TEstiloPuntero defines.
    puntero.estilo = static_cast<TEstiloPuntero>(formaMarcador_);
    puntero.gradiente = gradienteMarcador_;
    puntero.gradienteInicio = colorCentralMarcador_;
    puntero.gradienteMedio = colorAlrededorMarcador_;
    // Start and end share the central colour, which leaves the surrounding colour only in the
    // middle of the gradient.
    puntero.gradienteFin = colorCentralMarcador_;
    puntero.ancho = puntero.alto = tamanoMarcador_;
}

// With no marker series (stopped, no redraw since) nothing is drawn.
void TControlGUI::MostrarMarcadorSeleccion() {
    if (!series_.marcador) return;
    // Clearing comes before the visibility test: a hidden marker leaves the series empty, and
    // repeated calls never pile up points.
    series_.marcador->Limpiar();
    EstilizarMarcador();
    if (!marcadorVisible_) return;
    if (!GetIntermitenciaIniciada()) {
        if (creadorIntermitencia_)
            intermitencia_ = creadorIntermitencia_();
        else
            intermitenciaSinReloj_ = true;
    }
    // Series and period are handed over on every redraw, so a changed interval also reaches a
    // blinker that is already running.
    if (intermitencia_) {
        intermitencia_->SetSerie(series_.marcador);
        intermitencia_->SetPeriodo(tiempoIntermitencia_);
    }
    series_.marcador->AddXYZ(xMarcador_, yMarcador_, 0, "", colorCentralMarcador_);
}

void TControlGUI::DetenerIntermitencia() {
    marcadorVisible_ = false;
    if (intermitencia_) {
        intermitencia_->Terminate();
        intermitencia_.reset();
    }
    intermitenciaSinReloj_ = false;
    // The map receives the raw pointer, so the series must be withdrawn before the reset below
    // lets go of it.
    if (mapa_ && series_.marcador) mapa_->QuitarSerie(series_.marcador.get());
    series_.marcador.reset();
}
