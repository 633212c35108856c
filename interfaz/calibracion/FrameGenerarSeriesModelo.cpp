/*
 * Lets the user check pipes, nodes and the variables wanted for each, and asks the controller to
 * generate series for that choice. Inicializar loads the variable lists and then calls Refrescar,
 * which reloads only the period times and the element lists, so it can be repeated when the
 * elements change. On the button, the times go to the controller first and the four lists of
 * checked names follow; the handler runs inside EjecutarSeguro with the message service.
 */
#include "interfaz/calibracion/FrameGenerarSeriesModelo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/FrameListaChequeoGenerica.h"
#include "interfaz/resultados/FrameDatosPeriodoExtendido.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "interfaz/calibracion/ListaIDsChequeo.h"

namespace {

TFrameListaChequeoGenerica* ListaChequeo(const char* nombre, const char* titulo, QWidget* padre) {
    auto* lista = new TFrameListaChequeoGenerica(padre);
    lista->setObjectName(nombre);
    lista->CargarStrings(titulo, {});
    return lista;
}

// Adding the lists to the group's layout makes the group their Qt parent in place of the frame, so
// deleting a group deletes its two lists.
QGroupBox* Grupo(const char* nombre, const char* titulo, TFrameListaChequeoGenerica* ids,
                 TFrameListaChequeoGenerica* variables, QWidget* padre) {
    auto* grupo = new QGroupBox(titulo, padre);
    grupo->setObjectName(nombre);
    auto* disposicion = new QHBoxLayout(grupo);
    disposicion->addWidget(ids);
    disposicion->addWidget(variables);
    return grupo;
}

// Copies the checked names into a vector of their own, in the unique_ptr form passed to
// GenerarSeriesResultados; with nothing checked it points to an empty vector and is not null.
std::unique_ptr<std::vector<std::string>> Marcados(const TFrameListaChequeoGenerica& lista) {
    return std::make_unique<std::vector<std::string>>(lista.GetMarcados());
}

}  // namespace

TFrameGenerarSeriesModelo::TFrameGenerarSeriesModelo(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      ListaChequeoIdsTubos(ListaChequeo("ListaChequeoIdsTubos", "Elementos ", this)),
      ListaChequeoVariablesTubo(ListaChequeo("ListaChequeoVariablesTubo", "Variables de los tubos", this)),
      ListaChequeoIdsNodos(ListaChequeo("ListaChequeoIdsNodos", "Elementos", this)),
      ListaChequeoVariablesNodos(ListaChequeo("ListaChequeoVariablesNodos", "Variables de los nodos", this)),
      FrameDatosPeriodoExtendido(new TFrameDatosPeriodoExtendido(servicios, this)),
      BtnGenerarSeries(new QPushButton("Generar series", this)) {
    setObjectName("FrameGenerarSeriesModelo");
    GroupBoxTubos = Grupo("GroupBoxTubos", "Generar series de tubos", ListaChequeoIdsTubos, ListaChequeoVariablesTubo, this);
    GroupBoxNodos = Grupo("GroupBoxNodos", "Generar series de nodos", ListaChequeoIdsNodos, ListaChequeoVariablesNodos, this);
    BtnGenerarSeries->setObjectName("BtnGenerarSeries");
    auto* pie = new QHBoxLayout;
    pie->addWidget(FrameDatosPeriodoExtendido);
    pie->addStretch();
    pie->addWidget(BtnGenerarSeries, 0, Qt::AlignBottom);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(new QLabel("Generar series  del modelo de red actual", this));
    disposicion->addWidget(GroupBoxTubos);
    disposicion->addWidget(GroupBoxNodos);
    disposicion->addLayout(pie);
    connect(BtnGenerarSeries, &QPushButton::clicked, this, &TFrameGenerarSeriesModelo::BtnGenerarSeriesClick);
}

// Placed here because deleting the TListaIDs held by tubos_ and nodos_ needs its full definition,
// which the header only forward-declares.
TFrameGenerarSeriesModelo::~TFrameGenerarSeriesModelo() = default;

void TFrameGenerarSeriesModelo::Inicializar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    ListaChequeoVariablesTubo->CargarStrings("Variables de los tubos", gui.GetVariablesSeries("TUBO"));
    ListaChequeoVariablesNodos->CargarStrings("Variables de los nodos", gui.GetVariablesSeries("NODO"));
    Refrescar();
}

void TFrameGenerarSeriesModelo::Refrescar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    FrameDatosPeriodoExtendido->MostrarTiemposControlador();
    // The new items are loaded before the assignment frees the previous ones, so the entries are
    // replaced while their old items still exist.
    tubos_ = CargarIDsChequeo(*ListaChequeoIdsTubos, "Elementos ", gui.GetListaTubos());
    nodos_ = CargarIDsChequeo(*ListaChequeoIdsNodos, "Elementos", gui.GetListaNodos());
}

void TFrameGenerarSeriesModelo::BtnGenerarSeriesClick() {
    EjecutarSeguro(servicios_.mensajes, [this] {
        FrameDatosPeriodoExtendido->AplicarTiemposControlador();
        auto tubos = Marcados(*ListaChequeoIdsTubos);
        auto nodos = Marcados(*ListaChequeoIdsNodos);
        auto variablesNodo = Marcados(*ListaChequeoVariablesNodos);
        auto variablesTubo = Marcados(*ListaChequeoVariablesTubo);
        // All four arguments have the same type, so the compiler would accept them in the wrong
        // order: variables come before elements, and pipes before nodes in each pair.
        TControlGUI::GetInstance().GenerarSeriesResultados(variablesTubo, variablesNodo, tubos, nodos);
    });
}
