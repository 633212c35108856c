/*
 * Designs an open network: it looks for pipe diameters among those of the diameter page and
 * reports them with the flows, the heads and the total cost. It extends the shared network form
 * with cost inputs, a cost line under the results and the diameter page. The overrides of
 * Inicializar and MostrarResultados run the base version first and then treat these additions,
 * while Calcular hands over the grids, the cost values and a callback for the diameters.
 */
#include "vururedu/ventanas/FORProg15DisNalvoAbiertas.h"

#include "vururedu/ventanas/DisRedAbierta.h"

namespace vururedu {

TFORProg15DisNalvoAbiertas::TFORProg15DisNalvoAbiertas(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormRedAbierta(
          servicios, padre, "TFORProg15DisNalvoAbiertas", "Diseño de Redes Abiertas",
          {"TabSheet4",
           "BIENVENIDO. Este programa está diseñado para realizar el diseño de una red abierta con un embalse "
           "alimentador",
           "Cargar Ejemplo 6.2",
           "stgTubosEmbNodo",
           {"Del Nodo", "Al Embalse", "Longitud", "Rugosidad", "Coef. Menores", "Altura embalse", "Caudal demanda"},
           "stgTubosNodoNodo",
           {"Nodo inicial", "Nodo final", "Longitud", "Rugosidad", "Coef. Menores"},
           "stgResCotas",
           "Alturas de los nodos",
           "(Metros de agua)",
           "stgResDiametros",
           "Diámetros y Caudales de las tuberías",
           "(Milímetros y Litros por segundo)",
           {"Desde", "Hasta", "Diámetro", "Caudal"},
           "Número de iteraciones: ",
           "Error al leer número de embalses",
           "Error al crear Las celdas",
           " Error al volver a la página inicial "}) {
    Paginas().setObjectName("tabResultados");
    AgregarUnidad(UnidadesTubos(), "Rugosidad", "cmbRugosidad", "Rugosidad");
    AgregarUnidad(UnidadesTubos(), "Longitud", "cmbLongitud", "Longitud");
    AgregarUnidad(UnidadesTubos(), "Caudal", "cmbQemb", "Caudal");
    AgregarUnidad(UnidadesTubos(), "Altura", "cmbCotaEmbalse", "Altura");

    QGroupBox* grupo = nullptr;
    QGridLayout& costo = NuevoGrupo(PaginaNodos(), "Variables para calcular el costo de la red", &grupo);
    // AgregarDato returns the edit, so a starting value can be set at once. By the formula on the
    // label below, 100 m of 100 mm pipe cost 0.015 · 100^1.46 · 100, about 1248.
    AgregarDato(costo, "Coeficiente", "txtConstanteCosto").setText("0.015");
    AgregarDato(costo, "Exponente", "txtExponenteCosto").setText("1.46");
    // rowCount() is the first free row, so the formula goes below both inputs, across three
    // columns.
    costo.addWidget(new QLabel("Costo = K · D<sup>x</sup> · L   (D en mm, L en m)", grupo), costo.rowCount(), 0, 1, 3);
    // Index 1 puts the cost group second in the fluid column, ahead of whatever the base class
    // placed from there on.
    ColumnaFluido().insertWidget(1, grupo);

    auto* panel = new QFrame(Paginas().widget(2));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* fila = new QHBoxLayout(panel);
    fila->addWidget(new QLabel("Costo total de la red ", panel));
    costo_ = new QLabel(panel);
    costo_->setObjectName("lblRespuestaCostoTotalRed");
    fila->addWidget(costo_);
    fila->addStretch();
    ColumnaResultados().addWidget(panel);
    ColumnaResultados().addStretch();

    // The page must exist before Inicializar or Calcular runs, because both use this pointer and
    // the class gives it no initial value.
    diametros_ = &AgregarPaginaDiametros(servicios, Paginas(), "tabDiametros");
}

const TEjemploRedAbierta& TFORProg15DisNalvoAbiertas::Ejemplo() const { return EjemploDisRedAbierta(); }

void TFORProg15DisNalvoAbiertas::Inicializar() {
    TFormRedAbierta::Inicializar();
    diametros_->Preparar();
}

TResultadosRedAbierta TFORProg15DisNalvoAbiertas::Calcular() {
    // The cost values travel as text exactly as typed; nothing here checks or converts them.
    TPeticionDisRedAbierta p{Grillas(), Edit("txtConstanteCosto").text().toStdString(),
                             Edit("txtExponenteCosto").text().toStdString()};
    p.grillas.unidadRugosidad = Unidad("cmbRugosidad");
    // The demand flow is a column of this window's reservoir grid and not of the checking
    // window's, so its unit is set here.
    p.grillas.unidadCaudalDemanda = Unidad("cmbQemb");
    return CalcularDisRedAbierta(p, [&] { return diametros_->ObtenerDiametrosDiseno(); });
}

void TFORProg15DisNalvoAbiertas::MostrarResultados(const TResultadosRedAbierta& r) {
    TFormRedAbierta::MostrarResultados(r);
    // The cost arrives already formatted as text, so it is shown without conversion.
    costo_->setText(QString::fromStdString(r.costo));
}

}  // namespace vururedu
