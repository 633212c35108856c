/*
 * Builds the window that picks a commercial diameter for a new pipe laid beside an existing one.
 * It derives from the plain calculator form, so it makes its own tabs, buttons and connections
 * instead of inheriting them from the pipe form. Data goes from the named fields into one request,
 * then to the calculation, which asks the diameter page for its list through a callback, and
 * returns to the result fields on the second page. The names given while building the pages are
 * the ones btnCalcularClick reads.
 */
#include "vururedu/ventanas/FORProg13DisParalelo.h"

#include <QPushButton>

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/DisenoParalelo.h"
#include "vururedu/ventanas/InterfaceUtils.h"

namespace vururedu {

TFORProg13DisParalelo::TFORProg13DisParalelo(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormCalculadora(servicios, padre, "TFORProg13DisParalelo", "Diseño: Tuberías en Paralelo"),
      paginas_(new QTabWidget(this)) {
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(paginas_);
    // The order of the pages fixes their indexes: showEvent opens page 0, the general data, and
    // btnCalcularClick turns to page 1, where the results are. A page inserted before them would
    // break both.
    CrearDatosGenerales(NuevaPagina(*paginas_, "tbsPagina1", "Datos Generales"));
    CrearVururedu(NuevaPagina(*paginas_, "tbsPagina2", "Tuberías"));
    diametros_ = &AgregarPaginaDiametros(servicios, *paginas_, "tabDiametros");

    auto* botones = new QHBoxLayout;
    disposicion->addLayout(botones);
    botones->addStretch();
    QPushButton* calcular = NuevoBoton(*this, "Calcular", "btnCalcular");
    calcular->setToolTip("Oprima para resolver");
    QPushButton* cerrar = NuevoBoton(*this, "Cerrar", "btnCancelar");
    botones->addWidget(calcular);
    botones->addWidget(cerrar);
    connect(calcular, &QPushButton::clicked, this, &TFORProg13DisParalelo::btnCalcularClick);
    connect(cerrar, &QPushButton::clicked, this, &TFORProg13DisParalelo::btnCancelarClick);
    // The combo is looked up by name, so this must come after CrearDatosGenerales, which adds the
    // fluid controls.
    connect(&Combo("cmbFluido"), &QComboBox::activated, this, &TFORProg13DisParalelo::cmbFluidoSelect);
}

void TFORProg13DisParalelo::CrearDatosGenerales(QWidget& pagina) {
    // The three names stand for references to layouts, which is why widgets can be added through
    // them although the binding is const.
    const auto [izquierda, derecha, botones] = DosColumnas(pagina);
    QGroupBox* grupo = nullptr;
    QGridLayout& energia = NuevoGrupo(pagina, "Datos Energía Disponible", &grupo);
    AgregarDato(energia, "Altura total", "txtCabezaTotal", "cmbCabezaTotal", "Altura");
    AgregarDato(energia, "Llegada", "txtCabezaLlegada", "cmbCabezaLlegada", "Altura");
    izquierda.addWidget(grupo);
    QGridLayout& fluido = NuevoGrupo(pagina, "Datos del fluido", &grupo);
    AgregarFluido(fluido, "cmbDensidad", "cmbViscosidad");
    izquierda.addWidget(grupo);
    QGridLayout& caudales = NuevoGrupo(pagina, "Caudales", &grupo);
    AgregarDato(caudales, "Caudal\ndemandado", "txtCaudalDemandado", "cmbCaudalDemandado", "Caudal");
    AgregarDato(caudales, "Caudal actual", "txtCaudalActual", "cmbCaudalActual", "Caudal");
    izquierda.addWidget(grupo);
    izquierda.addStretch();

    AgregarMuestra(derecha, "Muestra de los datos solicitados", TEsquemaTuberia::TTipo::Paralelo);
    auto* numero = new QGroupBox("# de Tuberías", &pagina);
    tuberias_ = new QSpinBox(numero);
    tuberias_->setObjectName("speNumTuberias");
    (new QHBoxLayout(numero))->addWidget(tuberias_);
    // The pair of pipes is fixed, one new and one existing, so the user is not asked for a count.
    // A widget hidden explicitly stays hidden when its parent page is shown.
    numero->hide();
    derecha.addWidget(numero);
    derecha.addStretch();
    QPushButton* ejemplo = NuevoBoton(pagina, "Cargar Ejemplo 5.7", "btnEjemplo");
    botones.addWidget(ejemplo);
    botones.addStretch();
    connect(ejemplo, &QPushButton::clicked, this, &TFORProg13DisParalelo::btnEjemploClick);
}

void TFORProg13DisParalelo::CrearVururedu(QWidget& pagina) {
    const auto [izquierda, derecha, botones] = DosColumnas(pagina);
    // Before C++20 a lambda cannot capture a structured binding, so the left column gets an
    // ordinary reference that the lambda below can use.
    QVBoxLayout& grupos = izquierda;
    QGroupBox* grupo = nullptr;
    // A group with the new pipe's value over the existing pipe's, each with its unit when it has one.
    auto nuevaYExistente = [&](const QString& titulo, const char* nueva, const char* existente,
                               const std::string& cantidad) {
        QGridLayout& rejilla = NuevoGrupo(pagina, titulo, &grupo);
        // An empty quantity marks a value without dimension: a null combo name is then passed and
        // no unit is offered.
        const bool unidades = !cantidad.empty();
        // The combo name is the edit's name with its first three letters replaced: "txtKsNueva"
        // loses "txt" and becomes "cmbKsNueva", the name btnCalcularClick asks for. An edit whose
        // name lacks the three-letter prefix would get a wrong combo name.
        const std::string unidadNueva = "cmb" + std::string(nueva).substr(3);
        const std::string unidadExistente = "cmb" + std::string(existente).substr(3);
        // The c_str() pointers are valid while these local strings live, which covers the calls
        // but not any later use.
        AgregarDato(rejilla, "Tubería nueva", nueva, unidades ? unidadNueva.c_str() : nullptr, cantidad);
        AgregarDato(rejilla, "Tubería existente", existente, unidades ? unidadExistente.c_str() : nullptr, cantidad);
        grupos.addWidget(grupo);
    };
    nuevaYExistente("Longitudes de las Tuberías", "txtLongitudNueva", "txtLongitudExistente", "Longitud");
    nuevaYExistente("Rugosidades de las Tuberías", "txtKsNueva", "txtKsExistente", "Rugosidad");
    // Minor loss coefficients are plain numbers, so btnCalcularClick reads these two with Campo
    // and no unit name.
    nuevaYExistente("Coeficientes de Pérdidas Menores", "txtKmNueva", "txtKmExistente", "");
    QGridLayout& existente = NuevoGrupo(pagina, "Tubería existente", &grupo);
    AgregarDato(existente, "Diámetro", "txtDiametroExistente", "cmbDiametroExistente", "Diámetro");
    izquierda.addWidget(grupo);
    izquierda.addStretch();

    // The results stand beside the pipe data on the same page, so the user sees both after
    // calculating. Their units are fixed text, independent of the combos on the left.
    QGridLayout& resultados = NuevoGrupo(pagina, "Resultados", &grupo);
    AgregarResultado(resultados, "Diámetro comercial de la tubería nueva", "txtResultadoDiametro", "mm");
    AgregarResultado(resultados, "Caudal a través de la tubería nueva", "txtResultadoQnueva", "l/s");
    AgregarResultado(resultados, "Caudal a través de la tubería existente", "txtResultadoQvieja", "l/s");
    AgregarResultado(resultados, "Cabeza en el nodo final", "txtResultadoCabezaFinal", "mca");
    derecha.addWidget(grupo);
    derecha.addStretch();
    botones.addStretch();
}

void TFORProg13DisParalelo::showEvent(QShowEvent* evento) {
    TFormCalculadora::showEvent(evento);
    // The window is reused between showings, so the page that was open last time has to be
    // replaced by the first one.
    paginas_->setCurrentIndex(0);
    EjecutarSeguro(servicios_.mensajes, [&] { diametros_->Preparar(); });
}

void TFORProg13DisParalelo::btnEjemploClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // The example has the same two pipes as the form. A new QSpinBox accepts 0 to 99, so the
        // value 2 fits without setting a range.
        tuberias_->setValue(2);
        CargarEjemplo(EjemploDisenoParalelo());
    });
}

void TFORProg13DisParalelo::btnCalcularClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // Thirteen values are matched by position. In each pair the new pipe comes before the
        // existing one, except that the diameter has just the existing value, since the new one is
        // the answer.
        const TPeticionDisenoParalelo p{Campo("txtCabezaTotal", "cmbCabezaTotal"),
                                        Campo("txtCabezaLlegada", "cmbCabezaLlegada"),
                                        Campo("txtDensidad", "cmbDensidad"),
                                        Campo("txtViscosidad", "cmbViscosidad"),
                                        Campo("txtCaudalDemandado", "cmbCaudalDemandado"),
                                        Campo("txtCaudalActual", "cmbCaudalActual"),
                                        Campo("txtLongitudNueva", "cmbLongitudNueva"),
                                        Campo("txtLongitudExistente", "cmbLongitudExistente"),
                                        Campo("txtKsNueva", "cmbKsNueva"),
                                        Campo("txtKsExistente", "cmbKsExistente"),
                                        Campo("txtDiametroExistente", "cmbDiametroExistente"),
                                        Campo("txtKmNueva"),
                                        Campo("txtKmExistente")};
        // The lambda reads the diameter page when the calculation calls it, not when the request
        // is built. If reading or calculating throws, neither the results nor the current page
        // change.
        EscribirResultados(CalcularDisenoParalelo(p, [&] { return diametros_->ObtenerDiametrosDiseno(); }));
        paginas_->setCurrentIndex(1);
    });
}

}  // namespace vururedu
