#include "interfaz/calibracion/FormCalibracion.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "interfaz/calibracion/FrameCalibracionAlgoritmosGeneticos.h"
#include "interfaz/calibracion/FrameCalibracionLogicaDifusa.h"
#include "interfaz/calibracion/FrameCalibracionRestricciones.h"
#include "interfaz/calibracion/FrameGenerarModelos.h"
#include "interfaz/calibracion/FrameGenerarSeriesModelo.h"
#include "interfaz/calibracion/FrameMostrarSeries.h"
#include "interfaz/grupos/FrameEscenarios.h"
#include "interfaz/servicios/GuardiaEventos.h"

namespace {

using TTextos = std::initializer_list<std::pair<const char*, const char*>>;

// The labels, group titles and buttons under the frame that read one of the texts get its
// replacement: the frames' captions as this form shows them.
void CambiarTextos(QWidget& Frame, TTextos Textos) {
    for (const auto& [antes, despues] : Textos) {
        const QString texto = QString::fromUtf8(antes);
        for (auto* etiqueta : Frame.findChildren<QLabel*>())
            if (etiqueta->text() == texto) etiqueta->setText(QString::fromUtf8(despues));
        for (auto* grupo : Frame.findChildren<QGroupBox*>())
            if (grupo->title() == texto) grupo->setTitle(QString::fromUtf8(despues));
        for (auto* boton : Frame.findChildren<QAbstractButton*>())
            if (boton->text() == texto) boton->setText(QString::fromUtf8(despues));
    }
}

}  // namespace

TFormCalibracion::TFormCalibracion(TServiciosInterfaz& Servicios, IServicioPortapapeles& Portapapeles,
                                   QWidget* Duenio)
    : QDialog(Duenio),
      servicios_(Servicios),
      PageControlTiposCalibracion(new QTabWidget(this)),
      PageControlSeries(new QTabWidget),
      PageControlCalibracionManual(new QTabWidget),
      FrameMostrarSeries(new TFrameMostrarSeries(Servicios)),
      FrameGenerarSeriesModelo1(new TFrameGenerarSeriesModelo(Servicios)),
      FrameEscenarios(new TFrameEscenarios(Servicios)),
      FrameGenerarModelos(new TFrameGenerarModelos(Servicios)),
      FrameCalibracionAlgoritmosGeneticos(new TFrameCalibracionAlgoritmosGeneticos(Servicios, Portapapeles)),
      FrameCalibracionRestricciones(new TFrameCalibracionRestricciones(Servicios)),
      FrameCalibracionLogicaDifusa1(new TFrameCalibracionLogicaDifusa(Servicios)) {
    setObjectName("FormCalibracion");
    setWindowTitle("Calibración");
    PageControlTiposCalibracion->setObjectName("PageControlTiposCalibracion");
    PageControlSeries->setObjectName("PageControlSeries");
    PageControlCalibracionManual->setObjectName("PageControlCalibracionManual");
    FrameGenerarSeriesModelo1->setObjectName("FrameGenerarSeriesModelo1");
    FrameCalibracionLogicaDifusa1->setObjectName("FrameCalibracionLogicaDifusa1");
    CambiarTextos(*FrameMostrarSeries, {{"Elija el tipo de visualización deseado", "Elija el Tipo de Visualización Deseado"},
                                        {"Gráficas de series", "Gráficas de Series"},
                                        {"Tipo de elemento", "Tipo de Elemento"},
                                        {"Crear serie", "Crear Serie"},
                                        {"Importar series", "Importar Series"},
                                        {"Exportar series", "Exportar Series"},
                                        {"Eliminar series", "Eliminar Series"},
                                        {"Seleccionar todos", "Seleccionar Todos"},
                                        {"Soltar todos", "Soltar Todos"}});
    CambiarTextos(*FrameEscenarios, {{"Crear más grupos y acciones", "Crear más Grupos y Acciones"},
                                     {"Importar archivo de DRAVOK", "Importar Archivo de DRAVOK"}});
    CambiarTextos(*FrameCalibracionAlgoritmosGeneticos,
                  {{"Escoja las series con las que desea calibrar", "Escoja Series a Calibrar"},
                   {"Series disponibles", "Series Disponibles"},
                   {"Series para calibración", "Series para Calibración"},
                   {"Calcular adaptabilidad actual para calibración con las series escogidas",
                    "Calcular Adaptabilidad Actual para Calibración con las Series Escogidas"},
                   {"Adaptabilidad actual", "Adaptabilidad Actual"},
                   {"Datos de la simulación", "Datos de la Simulación"},
                   {"Tipo de elemento a calibrar", "Tipo de Elemento a Calibrar"},
                   {"Variable a calibrar", "Variable a Calibrar"},
                   {"Correr algoritmo genético", "Algoritmo Genético"}});
    CambiarTextos(*FrameCalibracionLogicaDifusa1, {{"CalibrarRed", "Calibrar Red"}});

    QWidget* series = Pagina(*PageControlTiposCalibracion, "TabSheetSeries", "Series", PageControlSeries);
    Pagina(*PageControlSeries, "TabSheetVisualizarSeries", "Visualizar Series", FrameMostrarSeries);
    QWidget* generarSeries = Pagina(*PageControlSeries, "TabSheetGenerarSeriesModelo", "Generar Series del Modelo",
                                    FrameGenerarSeriesModelo1);
    QWidget* manual = Pagina(*PageControlTiposCalibracion, "TabSheetCalibracionManual", "Calibración Manual",
                             PageControlCalibracionManual);
    Pagina(*PageControlCalibracionManual, "TabSheetEscenarios", "Escenarios", FrameEscenarios);
    QWidget* modelos = Pagina(*PageControlCalibracionManual, "TabSheetGeneracionModelos", "Generación de Modelos",
                              FrameGenerarModelos);
    Pagina(*PageControlTiposCalibracion, "TabSheetCalibracionAlgoritmosGeneticos", "Algoritmos Genéticos",
           FrameCalibracionAlgoritmosGeneticos);
    QWidget* restricciones = Pagina(*PageControlTiposCalibracion, "TabSheetCalibracionRestricciones", "Restricciones",
                                    FrameCalibracionRestricciones);
    Pagina(*PageControlTiposCalibracion, "TabSheetCalibracionLogicaDifusa", "Lógica Difusa",
           FrameCalibracionLogicaDifusa1);
    (new QVBoxLayout(this))->addWidget(PageControlTiposCalibracion);

    AlMostrar(series, [this] { FrameMostrarSeries->Inicializar(); });
    AlMostrar(generarSeries, [this] { FrameGenerarSeriesModelo1->Refrescar(); });
    AlMostrar(manual, [this] { FrameEscenarios->Refrescar(); });
    AlMostrar(modelos, [this] { FrameGenerarModelos->RefrescarEscenarios(); });
    AlMostrar(restricciones, [this] { FrameCalibracionRestricciones->Inicializar(); });
    Inicializar();
}

QWidget* TFormCalibracion::Pagina(QTabWidget& Paginas, const char* Nombre, const char* Titulo, QWidget* Contenido) {
    auto* pagina = new QWidget;
    pagina->setObjectName(Nombre);
    (new QVBoxLayout(pagina))->addWidget(Contenido);
    Paginas.addTab(pagina, QString::fromUtf8(Titulo));
    return pagina;
}

void TFormCalibracion::AlMostrar(QWidget* Pagina, std::function<void()> Refrescar) {
    refrescos_[Pagina] = std::move(Refrescar);
    Pagina->installEventFilter(this);
}

bool TFormCalibracion::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::Show) {
        const auto refresco = refrescos_.find(Objeto);
        if (refresco != refrescos_.end()) EjecutarSeguro(servicios_.mensajes, refresco->second);
    }
    return QDialog::eventFilter(Objeto, Evento);
}

void TFormCalibracion::Inicializar() {
    FrameEscenarios->Inicializar();
    FrameMostrarSeries->Inicializar();
    FrameGenerarSeriesModelo1->Inicializar();
    FrameGenerarModelos->Inicializar();
    FrameCalibracionAlgoritmosGeneticos->Inicializar();
    FrameCalibracionRestricciones->Inicializar();
    PageControlTiposCalibracion->setCurrentIndex(0);
}
