#include "interfaz/calibracion/FrameAdaptabilidadCalibracionAG.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/resultados/FrameDatosPeriodoExtendido.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

QListWidget* Lista(const char* nombre, QWidget* padre) {
    auto* lista = new QListWidget(padre);
    lista->setObjectName(nombre);
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return lista;
}

// Appends the selected entries of one list at the end of the other and removes them from the first.
void Pasar(QListWidget& desde, QListWidget& hasta) {
    for (int i = 0; i < desde.count();) {
        if (desde.item(i)->isSelected()) {
            hasta.addItem(desde.item(i)->text());
            delete desde.takeItem(i);
        } else {
            ++i;
        }
    }
}

std::vector<std::string> Textos(const QListWidget& lista) {
    std::vector<std::string> textos;
    for (int i = 0; i < lista.count(); ++i) textos.push_back(lista.item(i)->text().toStdString());
    return textos;
}

}  // namespace

TFrameAdaptabilidadCalibracionAG::TFrameAdaptabilidadCalibracionAG(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      GroupBoxEscogerSeries(new QGroupBox("Escoja las series con las que desea calibrar", this)),
      ListBoxSeriesDisponibles(Lista("ListBoxSeriesDisponibles", this)),
      ListBoxSeriesCalibracion(Lista("ListBoxSeriesCalibracion", this)),
      BtnPasarDerecha(Boton("BtnPasarDerecha", ">", this)),
      BtnPasarDerechaTodo(Boton("BtnPasarDerechaTodo", ">>", this)),
      BtnPasarIzquierda(Boton("BtnPasarIzquierda", "<", this)),
      BtnPasarIzquierdaTodo(Boton("BtnPasarIzquierdaTodo", "<<", this)),
      GroupBoxCalcularAdaptabilidad(
          new QGroupBox("Calcular adaptabilidad actual para calibración con las series escogidas", this)),
      LabelAdaptabilidadActual(new QLabel("Adaptabilidad actual", this)),
      EditAdaptabilidadActual(new QLineEdit(this)),
      BtnCalcularAdaptabilidad(Boton("BtnCalcularAdaptabilidad", "Calcular Adaptabilidad", this)),
      FrameDatosPeriodoExtendido(new TFrameDatosPeriodoExtendido(servicios, this)) {
    setObjectName("FrameAdaptabilidadCalibracionAG");
    GroupBoxEscogerSeries->setObjectName("GroupBoxEscogerSeries");
    GroupBoxCalcularAdaptabilidad->setObjectName("GroupBoxCalcularAdaptabilidad");
    EditAdaptabilidadActual->setObjectName("EditAdaptabilidadActual");
    EditAdaptabilidadActual->setReadOnly(true);
    auto* botones = new QVBoxLayout;
    botones->addStretch();
    for (QPushButton* boton : {BtnPasarDerecha, BtnPasarDerechaTodo, BtnPasarIzquierda, BtnPasarIzquierdaTodo})
        botones->addWidget(boton);
    botones->addStretch();
    auto* series = new QGridLayout(GroupBoxEscogerSeries);
    series->addWidget(new QLabel("Series disponibles", GroupBoxEscogerSeries), 0, 0);
    series->addWidget(new QLabel("Series para calibración", GroupBoxEscogerSeries), 0, 2);
    series->addWidget(ListBoxSeriesDisponibles, 1, 0);
    series->addLayout(botones, 1, 1);
    series->addWidget(ListBoxSeriesCalibracion, 1, 2);
    auto* periodo = new QGroupBox("Datos de la simulación", this);
    (new QVBoxLayout(periodo))->addWidget(FrameDatosPeriodoExtendido);
    auto* calculo = new QFormLayout(GroupBoxCalcularAdaptabilidad);
    calculo->addRow(LabelAdaptabilidadActual, EditAdaptabilidadActual);
    calculo->addRow(BtnCalcularAdaptabilidad);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(GroupBoxEscogerSeries);
    disposicion->addWidget(periodo);
    disposicion->addWidget(GroupBoxCalcularAdaptabilidad);
    connect(BtnPasarDerecha, &QPushButton::clicked, this, &TFrameAdaptabilidadCalibracionAG::BtnPasarDerechaClick);
    connect(BtnPasarDerechaTodo, &QPushButton::clicked, this, &TFrameAdaptabilidadCalibracionAG::BtnPasarDerechaTodoClick);
    connect(BtnPasarIzquierda, &QPushButton::clicked, this, &TFrameAdaptabilidadCalibracionAG::BtnPasarIzquierdaClick);
    connect(BtnPasarIzquierdaTodo, &QPushButton::clicked, this,
            &TFrameAdaptabilidadCalibracionAG::BtnPasarIzquierdaTodoClick);
    connect(BtnCalcularAdaptabilidad, &QPushButton::clicked, this,
            &TFrameAdaptabilidadCalibracionAG::BtnCalcularAdaptabilidadClick);
}

void TFrameAdaptabilidadCalibracionAG::Inicializar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    const std::vector<std::string> usadas = gui.GetListaCalculosAdaptabilidad();
    ListBoxSeriesDisponibles->clear();
    for (const std::string& serie : gui.GetListaSeriesMedidas()) {
        ListBoxSeriesDisponibles->addItem(QString::fromStdString(serie));
        if (std::find(usadas.begin(), usadas.end(), serie) != usadas.end())
            ListBoxSeriesDisponibles->item(ListBoxSeriesDisponibles->count() - 1)->setSelected(true);
    }
    ListBoxSeriesCalibracion->clear();
    for (const std::string& serie : usadas) ListBoxSeriesCalibracion->addItem(QString::fromStdString(serie));
    FrameDatosPeriodoExtendido->MostrarTiemposControlador();
}

std::vector<std::string> TFrameAdaptabilidadCalibracionAG::GetSeriesCalibracion() const {
    return Textos(*ListBoxSeriesCalibracion);
}

void TFrameAdaptabilidadCalibracionAG::SetSeriesCalibracion() {
    TControlGUI::GetInstance().SetListaCalculosAdaptabilidad(GetSeriesCalibracion());
}

void TFrameAdaptabilidadCalibracionAG::SetTextosCalculo(const char* grupo, const char* valor, const char* boton) {
    GroupBoxCalcularAdaptabilidad->setTitle(grupo);
    LabelAdaptabilidadActual->setText(valor);
    BtnCalcularAdaptabilidad->setText(boton);
}

void TFrameAdaptabilidadCalibracionAG::BtnPasarDerechaClick() { Pasar(*ListBoxSeriesDisponibles, *ListBoxSeriesCalibracion); }

void TFrameAdaptabilidadCalibracionAG::BtnPasarDerechaTodoClick() {
    ListBoxSeriesDisponibles->selectAll();
    BtnPasarDerechaClick();
}

void TFrameAdaptabilidadCalibracionAG::BtnPasarIzquierdaClick() { Pasar(*ListBoxSeriesCalibracion, *ListBoxSeriesDisponibles); }

void TFrameAdaptabilidadCalibracionAG::BtnPasarIzquierdaTodoClick() {
    ListBoxSeriesCalibracion->selectAll();
    BtnPasarIzquierdaClick();
}

void TFrameAdaptabilidadCalibracionAG::BtnCalcularAdaptabilidadClick() {
    EjecutarSeguro(servicios_.mensajes, [this] {
        FrameDatosPeriodoExtendido->AplicarTiemposControlador();
        SetSeriesCalibracion();
        const double valor = TControlGUI::GetInstance().CalcularAdaptabilidadAG(GetSeriesCalibracion());
        EditAdaptabilidadActual->setText(QString::fromStdString(TUtilidadesNumericas::RedondearATexto(3, valor)));
    });
}
