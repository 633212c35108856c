/*
 * Joins a series selector with two alternative views of the same selection, tables and a chart.
 * Clicking a radio button, changing the selection or adding series all end in Mostrar, which reads
 * the checked series afresh, fills just the view in use and hides the other. These handlers run
 * inside EjecutarSeguro with the window's message service.
 */
#include "interfaz/calibracion/FrameMostrarSeries.h"

#include <QChart>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLegend>
#include <QRadioButton>
#include <QVBoxLayout>

#include "interfaz/calibracion/FrameElegirSeries.h"
#include "interfaz/calibracion/FrameMostrarDatosSeries.h"
#include "interfaz/calibracion/FrameMostrarGraficaSeries.h"
#include "interfaz/controles/FrameListaChequeoGenerica.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFrameMostrarSeries::TFrameMostrarSeries(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      RadioButtonDatos(new QRadioButton("Datos")),
      RadioButtonGraficas(new QRadioButton("Gráfica")),
      FrameElegirSeries(new TFrameElegirSeries(servicios, this)),
      FrameMostrarDatosSeries(new TFrameMostrarDatosSeries(this)),
      FrameMostrarGraficaSeries(new TFrameMostrarGraficaSeries(this)) {
    setObjectName("FrameMostrarSeries");
    RadioButtonDatos->setObjectName("RadioButtonDatos");
    RadioButtonGraficas->setObjectName("RadioButtonGraficas");
    // The chart is the starting view, which matches the tables being hidden further down; the two
    // must change together.
    RadioButtonGraficas->setChecked(true);
    FrameElegirSeries->setObjectName("FrameElegirSeries");
    FrameElegirSeries->ListaSeries().CargarStrings("Elementos", {});
    // The radio buttons are created without a parent. This group's layout adopts them, and sharing
    // that parent is what makes them mutually exclusive.
    auto* vista = new QGroupBox("Elija el tipo de visualización deseado");
    auto* radios = new QHBoxLayout(vista);
    radios->addWidget(RadioButtonDatos);
    radios->addWidget(RadioButtonGraficas);
    auto* PanelControlSeries = new QWidget(this);
    PanelControlSeries->setObjectName("PanelControlSeries");
    auto* control = new QVBoxLayout(PanelControlSeries);
    control->addWidget(vista);
    control->addWidget(FrameElegirSeries);
    auto* PanelMostrarSerie = new QWidget(this);
    PanelMostrarSerie->setObjectName("PanelMostrarSerie");
    auto* mostrar = new QVBoxLayout(PanelMostrarSerie);
    mostrar->addWidget(FrameMostrarDatosSeries);
    mostrar->addWidget(FrameMostrarGraficaSeries);
    FrameMostrarDatosSeries->hide();
    auto* disposicion = new QHBoxLayout(this);
    disposicion->addWidget(PanelControlSeries);
    disposicion->addWidget(PanelMostrarSerie, 1);

    const auto mostrarSeguro = [this] { EjecutarSeguro(servicios_.mensajes, [this] { Mostrar(); }); };
    // The clicked signal comes once per user click, while toggled would come from both buttons at
    // each change and redraw twice.
    for (QRadioButton* radio : {RadioButtonDatos, RadioButtonGraficas}) connect(radio, &QRadioButton::clicked, this, mostrarSeguro);
    connect(FrameElegirSeries, &TFrameElegirSeries::SeleccionCambiada, this, mostrarSeguro);
    connect(FrameElegirSeries, &TFrameElegirSeries::SeriesAgregadas, this, [this] {
        EjecutarSeguro(servicios_.mensajes, [this] {
            // Mostrar goes last because it reads the checked series from the selector that the two
            // calls before it refresh.
            FrameElegirSeries->LlenarElementos();
            FrameElegirSeries->RefrescarSeries();
            Mostrar();
        });
    });
}

void TFrameMostrarSeries::Inicializar() {
    FrameElegirSeries->Inicializar();
    FrameMostrarGraficaSeries->Chart().legend()->show();
    FrameMostrarGraficaSeries->Chart().setTitle("Series");
}

void TFrameMostrarSeries::Mostrar() {
    const std::vector<std::string> series = FrameElegirSeries->GetSeriesMarcadas();
    const bool datos = RadioButtonDatos->isChecked();
    if (datos) {
        FrameMostrarDatosSeries->Mostrar(series);
    } else {
        FrameMostrarGraficaSeries->Mostrar(series);
        // For a variable "Caudal" in "L/s" the left axis reads "Caudal (L/s)".
        FrameMostrarGraficaSeries->SetTitulosEjes(FrameElegirSeries->GetVariable() + " (" + FrameElegirSeries->GetUnidad() + ")",
                                                  "Minutos");
    }
    // Visibility changes after the filling, so an exception while filling leaves the previously
    // visible view on screen.
    FrameMostrarDatosSeries->setVisible(datos);
    FrameMostrarGraficaSeries->setVisible(!datos);
}
