#include "interfaz/calibracion/FrameAlgoritmoGenetico.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/calibracion/FrameMetodosAlgoritmoGenetico.h"
#include "interfaz/calibracion/LecturaCampos.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/controles/ModeloProgresoControl.h"
#include "logica/diseno/MetodoGeneracionInicial.h"
#include "logica/diseno/MetodoMutacion.h"
#include "logica/diseno/MetodoReproduccion.h"
#include "logica/diseno/MetodoSeleccion.h"

namespace {

int LeerPositivo(const QLineEdit& edit, const std::string& noEntero, const std::string& menorAUno) {
    const int valor = LeerEnteroCampo(edit, noEntero);
    if (valor < 1) throw NalvoError(menorAUno);
    return valor;
}

}  // namespace

TFrameAlgoritmoGenetico::TFrameAlgoritmoGenetico(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      BtnCorrerAlgoritmoGenetico(new QPushButton("Correr algoritmo genético", this)),
      EditNumGeneraciones(Edit("EditNumGeneraciones", this)),
      EditPoblacion(Edit("EditPoblacion", this)),
      EditNumeroResultados(Edit("EditNumeroResultados", this)),
      FrameMetodoGeneracionInicial(new TFrameMetodoGeneracionInicial(servicios, this)),
      FrameMetodoMutacion(new TFramMetodoMutacion(servicios, this)),
      FrameMetodoReproduccion(new TFrameMetodoReproduccion(servicios, this)),
      FrameMetodoSeleccion(new TFrameMetodoSeleccion(servicios, this)),
      ProgressBarAlgoritmoGenetico(new QProgressBar(this)) {
    setObjectName("FrameAlgoritmoGenetico");
    BtnCorrerAlgoritmoGenetico->setObjectName("BtnCorrerAlgoritmoGenetico");
    BtnCorrerAlgoritmoGenetico->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    ProgressBarAlgoritmoGenetico->setObjectName("ProgressBarAlgoritmoGenetico");
    ProgressBarAlgoritmoGenetico->setRange(0, 100);
    ProgressBarAlgoritmoGenetico->setValue(0);
    auto* numeros = new QFormLayout;
    numeros->addRow("Número de generaciones", EditNumGeneraciones);
    numeros->addRow("Tamaño de la población", EditPoblacion);
    numeros->addRow("Número de resultados", EditNumeroResultados);
    auto* metodos = new QGridLayout;
    metodos->addWidget(FrameMetodoGeneracionInicial, 0, 0);
    metodos->addWidget(FrameMetodoMutacion, 0, 1);
    metodos->addWidget(FrameMetodoReproduccion, 1, 0);
    metodos->addWidget(FrameMetodoSeleccion, 1, 1);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(numeros);
    disposicion->addLayout(metodos);
    disposicion->addWidget(ProgressBarAlgoritmoGenetico);
    disposicion->addWidget(BtnCorrerAlgoritmoGenetico, 0, Qt::AlignRight);
}

TFrameAlgoritmoGenetico::~TFrameAlgoritmoGenetico() = default;

void TFrameAlgoritmoGenetico::Inicializar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    EditNumGeneraciones->setText(QString::number(gui.GetNumeroGeneracionesAG()));
    EditPoblacion->setText(QString::number(gui.GetTamanoPoblacionAG()));
    EditNumeroResultados->setText(QString::number(gui.GetNumeroResultadosAG()));
    FrameMetodoGeneracionInicial->Inicializar();
    FrameMetodoMutacion->Inicializar();
    FrameMetodoReproduccion->Inicializar();
    FrameMetodoSeleccion->Inicializar();
}

int TFrameAlgoritmoGenetico::GetNumGeneraciones() const {
    return LeerPositivo(*EditNumGeneraciones, "El número de generaciones debe ser un entero",
                        "Debe haber al menos una generación");
}

int TFrameAlgoritmoGenetico::GetPoblacion() const {
    return LeerPositivo(*EditPoblacion, "El tamaño de la población debe ser un entero",
                        "Debe haber al menos un individuo por generación");
}

int TFrameAlgoritmoGenetico::GetNumResultados() const {
    const int resultados = LeerEnteroCampo(*EditNumeroResultados, "El número de resultados debe ser un valor entero");
    const long long maximo = static_cast<long long>(GetNumGeneraciones()) * GetPoblacion();
    if (resultados > maximo)
        throw NalvoError("El número de resultados no puede ser mayor a " + std::to_string(maximo));
    return resultados;
}

std::unique_ptr<TMetodoGeneracionInicial> TFrameAlgoritmoGenetico::GetMetodoGeneracionInicial() const {
    return FrameMetodoGeneracionInicial->CrearMetodo();
}

std::unique_ptr<TMetodoMutacion> TFrameAlgoritmoGenetico::GetMetodoMutacion() const {
    return FrameMetodoMutacion->CrearMetodo();
}

std::unique_ptr<TMetodoReproduccion> TFrameAlgoritmoGenetico::GetMetodoReproduccion() const {
    return FrameMetodoReproduccion->CrearMetodo();
}

std::unique_ptr<TMetodoSeleccion> TFrameAlgoritmoGenetico::GetMetodoSeleccion() const {
    return FrameMetodoSeleccion->CrearMetodo();
}

TModeloProgresoProgressBar& TFrameAlgoritmoGenetico::GetProgreso() {
    if (!progreso_) progreso_ = std::make_unique<TModeloProgresoProgressBar>(ProgressBarAlgoritmoGenetico);
    return *progreso_;
}

void TFrameAlgoritmoGenetico::BtnCorrerAlgoritmoGeneticoClick() {
    ProgressBarAlgoritmoGenetico->setValue(0);
    ProgressBarAlgoritmoGenetico->setMaximum(GetNumGeneraciones());
}
