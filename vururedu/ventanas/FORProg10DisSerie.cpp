/*
 * Builds the window that designs pipes in series, and the small dialog that explains the total
 * head of its example. The constructor gives the inputs their object names, and btnCalcularClick
 * reads them back by the same strings, so both places must change together. The diameter page is
 * prepared again at each showing and hands over its list when the calculation asks for it. The
 * help button follows the example: hidden on showing, visible once the example is loaded, hidden
 * again after the dialog has been opened.
 */
#include "vururedu/ventanas/FORProg10DisSerie.h"

#include <QLabel>

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/DisenoSerie.h"
#include "vururedu/ventanas/InterfaceUtils.h"

namespace vururedu {

TFORProg10DisSerie::TFORProg10DisSerie(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormCalculadoraTuberias(servicios, padre, "TFORProg10DisSerie", "Diseño: Tuberías en Serie",
                               {"speNumTuberias",
                                "sgrTubos",
                                {"ID", "Longitud", "Rugosidad", "Coef. Menores", "Caudal Lateral"},
                                "btnCancelar",
                                true}) {
    QWidget& datos = *Paginas().widget(0);
    QVBoxLayout& izquierda = ColumnaDatos(TEsquemaTuberia::TTipo::Serie, "Cargar Ejemplo 5.3");
    QGroupBox* grupo = nullptr;
    // NuevoGrupo returns the grid and writes the box that holds it into grupo. The box must be
    // added to the column before the next NuevoGrupo call overwrites the pointer.
    QGridLayout& energia = NuevoGrupo(datos, "Datos Energía Disponible", &grupo);
    AgregarDato(energia, "Total", "txtHt", "cmbHtotal", "Altura");
    ayuda_ = new QToolButton(grupo);
    ayuda_->setObjectName("btnAyudaEjemplo");
    ayuda_->setText("?");
    // rowCount() - 1 is the last row so far, the one of "Total". The button therefore has to be
    // placed before "LLegada" adds its own row.
    energia.addWidget(ayuda_, energia.rowCount() - 1, 3);
    AgregarDato(energia, "LLegada", "txtLlegada", "cmbLlegada", "Altura");
    izquierda.addWidget(grupo);
    QGridLayout& fluido = NuevoGrupo(datos, "Datos del fluido", &grupo);
    AgregarFluido(fluido, "cmbDensidad", "cmbViscosidad");
    izquierda.addWidget(grupo);
    AgregarEstado(izquierda);
    izquierda.addStretch();

    AgregarUnidad(Unidades(), "Longitud", "UntLongitud", "Longitud");
    AgregarUnidad(Unidades(), "Rugosidad", "UntRugosidad", "Rugosidad");
    AgregarUnidad(Unidades(), "Caudal", "UntCaudal", "Caudal");
    AgregarGrillaCaudales("Diámetros para cada tubería (mm)", "Diámetros");
    PaginaResultados().addStretch();

    // The pointer has no initial value in the class, so it must be set here, before the first
    // showEvent uses it.
    diametros_ = &AgregarPaginaDiametros(servicios, Paginas(), "tabDiametros");

    connect(ayuda_, &QToolButton::clicked, this, &TFORProg10DisSerie::btnAyudaEjemploClick);
    // activated is emitted when the user picks an entry, not when code changes the index, so the
    // slot does not run while code sets the combo.
    connect(&Combo("cmbFluido"), &QComboBox::activated, this, &TFORProg10DisSerie::cmbFluidoSelect);
}

const TEjemploTuberias& TFORProg10DisSerie::Ejemplo() const { return EjemploDisenoSerie(); }

void TFORProg10DisSerie::CargarEjemploTuberias(const TEjemploTuberias& ejemplo) {
    ayuda_->show();
    TFormCalculadoraTuberias::CargarEjemploTuberias(ejemplo);
}

void TFORProg10DisSerie::showEvent(QShowEvent* evento) {
    TFormCalculadoraTuberias::showEvent(evento);
    ayuda_->hide();
    EjecutarSeguro(servicios_.mensajes, [&] { diametros_->Preparar(); });
}

void TFORProg10DisSerie::btnAyudaEjemploClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // The dialog deletes itself on closing, so no pointer to it is kept here. The button is
        // hidden after Mostrar: if that call throws, the help stays within reach.
        servicios_.ventanas.Mostrar(*new TFORDisSerieCabezaEjemplo(this));
        ayuda_->hide();
    });
}

void TFORProg10DisSerie::btnCalcularClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // The values are matched to the members by position. Two fields of the same type that
        // change places would still compile and would give a wrong design.
        const TPeticionDisenoSerie p{Campo("txtHt", "cmbHtotal"),
                                     Campo("txtLlegada", "cmbLlegada"),
                                     Campo("txtDensidad", "cmbDensidad"),
                                     Campo("txtViscosidad", "cmbViscosidad"),
                                     FilasTuberias(),
                                     Unidad("UntLongitud"),
                                     Unidad("UntRugosidad"),
                                     Unidad("UntCaudal")};
        MostrarRespuestaTuberias(CalcularDisenoSerie(p, [&] { return diametros_->ObtenerDiametrosDiseno(); }));
    });
}

TFORDisSerieCabezaEjemplo::TFORDisSerieCabezaEjemplo(QWidget* padre) : QDialog(padre) {
    setObjectName("TFORDisSerieCabezaEjemplo");
    setWindowTitle("Cálculo cabeza. Ejemplo 5.3");
    // Closing deletes the object, so it has to be created with new, as btnAyudaEjemploClick does,
    // and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(281, 340);
    auto* disposicion = new QVBoxLayout(this);
    auto* imagen = new QLabel(this);
    imagen->setObjectName("Image1");
    imagen->setWordWrap(true);
    imagen->setStyleSheet("background: white; padding: 8px;");
    imagen->setText(
        "<b>Ejemplo 5.3</b><br><br>Cabeza total disponible:<br>Ht = (cota del tanque − cota de llegada)"
        " + presión requerida<br><br>Ht = 35.843 m<br><br>La llegada se toma como dátum (0 m).");
    disposicion->addWidget(imagen, 1);
    QPushButton* aceptar = NuevoBoton(*this, "Aceptar", "btnAceptar");
    aceptar->setDefault(true);
    disposicion->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &TFORDisSerieCabezaEjemplo::btnAceptarClick);
}

}  // namespace vururedu
