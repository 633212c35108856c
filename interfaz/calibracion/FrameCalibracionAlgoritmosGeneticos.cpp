/*
 * Joins the parameters, fitness and results tabs of the genetic calibration and routes their
 * buttons to slots. A run takes the series chosen in the fitness tab, starts the algorithm through
 * the parameters tab, then fetches the result table from TControlGUI and brings the results tab to
 * the front. Assigning goes the other way: the individual selected in the results is applied by
 * name through TControlGUI. The slots do their work inside EjecutarSeguro, which gets the message
 * service.
 */
#include "interfaz/calibracion/FrameCalibracionAlgoritmosGeneticos.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/calibracion/FrameAdaptabilidadCalibracionAG.h"
#include "interfaz/calibracion/FrameAlgoritmoGenetico.h"
#include "interfaz/calibracion/FrameParametrosCalibracionAlgoritmosGeneticos.h"
#include "interfaz/calibracion/FrameResultadosAlgoritmoGenetico.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/Matriz.h"

// The parameters and fitness frames are created without a parent, because addTab gives them one.
// TabSheetResultados has to be declared before the two buttons and the results frame, which take
// it as parent while members are initialised in declaration order.
TFrameCalibracionAlgoritmosGeneticos::TFrameCalibracionAlgoritmosGeneticos(TServiciosInterfaz& servicios,
                                                                           IServicioPortapapeles& portapapeles,
                                                                           QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      portapapeles_(portapapeles),
      PageControl(new QTabWidget(this)),
      FrameParametros(new TFrameParametrosCalibracionAlgoritmosGeneticos(servicios)),
      FrameAdaptabilidadCalibracionAG1(new TFrameAdaptabilidadCalibracionAG(servicios)),
      TabSheetResultados(new QWidget),
      BtnAsignar(new QPushButton("Asignar", TabSheetResultados)),
      FrameResultadosAlgoritmoGenetico(new TFrameResultadosAlgoritmoGenetico(TabSheetResultados)),
      BtnCopiar(new QPushButton(TabSheetResultados)) {
    setObjectName("FrameCalibracionAlgoritmosGeneticos");
    PageControl->setObjectName("PageControl");
    TabSheetResultados->setObjectName("TabSheetResultados");
    BtnAsignar->setObjectName("BtnAsignar");
    BtnCopiar->setObjectName("BtnCopiar");
    BtnCopiar->setToolTip("Copiar al Portapapeles");
    BtnCopiar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    auto* botones = new QHBoxLayout;
    botones->addWidget(BtnAsignar);
    botones->addStretch();
    botones->addWidget(BtnCopiar);
    auto* resultados = new QVBoxLayout(TabSheetResultados);
    resultados->addLayout(botones);
    resultados->addWidget(FrameResultadosAlgoritmoGenetico);
    PageControl->addTab(FrameParametros, "Parámetros del Algoritmo Genético");
    PageControl->addTab(FrameAdaptabilidadCalibracionAG1, "Cálculo de Adaptabilidad");
    PageControl->addTab(TabSheetResultados, "Resultados");
    (new QVBoxLayout(this))->addWidget(PageControl);
    // Compares the page widget and not its index, so tabs can be reordered without touching this
    // handler.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (PageControl->widget(pagina) == FrameAdaptabilidadCalibracionAG1) TabSheetCalculoAdaptabilidadShow();
    });
    // The run button sits two frames down, but the click is handled here because a run also needs
    // the fitness tab's series and ends in the results tab.
    connect(FrameParametros->FrameAlgoritmoGenetico->BtnCorrerAlgoritmoGenetico, &QPushButton::clicked, this,
            &TFrameCalibracionAlgoritmosGeneticos::FrameAlgoritmoGeneticoBtnCorrerAlgoritmoGeneticoClick);
    connect(BtnAsignar, &QPushButton::clicked, this, &TFrameCalibracionAlgoritmosGeneticos::BtnAsignarClick);
    connect(BtnCopiar, &QPushButton::clicked, this, &TFrameCalibracionAlgoritmosGeneticos::BtnCopiarClick);
}

void TFrameCalibracionAlgoritmosGeneticos::Inicializar() {
    FrameParametros->Inicializar();
    FrameAdaptabilidadCalibracionAG1->Inicializar();
}

// Initialises the fitness frame again on each visit to its tab, so Inicializar must stand being
// called repeatedly.
void TFrameCalibracionAlgoritmosGeneticos::TabSheetCalculoAdaptabilidadShow() {
    EjecutarSeguro(servicios_.mensajes, [this] { FrameAdaptabilidadCalibracionAG1->Inicializar(); });
}

void TFrameCalibracionAlgoritmosGeneticos::FrameAlgoritmoGeneticoBtnCorrerAlgoritmoGeneticoClick() {
    EjecutarSeguro(servicios_.mensajes, [this] {
        // Correr takes no series as an argument, so they must be set before it. If either call
        // throws, the rest of the lambda is skipped and the previous results stay on screen.
        FrameAdaptabilidadCalibracionAG1->SetSeriesCalibracion();
        FrameParametros->Correr();
        servicios_.mensajes.Mostrar("Fin de la simulación");
        TControlGUI& gui = TControlGUI::GetInstance();
        FrameResultadosAlgoritmoGenetico->Mostrar(*gui.GetTablaResultadosAG(), gui.GetTitulosResultadosAG());
        PageControl->setCurrentWidget(TabSheetResultados);
    });
}

void TFrameCalibracionAlgoritmosGeneticos::BtnAsignarClick() {
    EjecutarSeguro(servicios_.mensajes, [this] {
        // The name is the only link between the selected row and the individual applied; the
        // message follows only if applying it did not throw.
        const std::string nombre = FrameResultadosAlgoritmoGenetico->GetSeleccion();
        TControlGUI::GetInstance().AplicarIndividuoAG(nombre);
        servicios_.mensajes.Mostrar("Se ha asignado el individuo " + nombre);
    });
}

void TFrameCalibracionAlgoritmosGeneticos::BtnCopiarClick() {
    EjecutarSeguro(servicios_.mensajes, [this] { FrameResultadosAlgoritmoGenetico->CopiarAlPortapapeles(portapapeles_); });
}
