/*
 * Builds a two-tab dialog over the GUI controller, which holds the values; the dialog keeps only
 * widgets. The constructor creates both pages first, then fills the boxes and the target combo,
 * and last starts the list and the editor, since each step uses widgets or a selection made by the
 * one before. On the scales tab the chosen target drives the label and the list, and the list
 * feeds the editor. The numeric options wait in their boxes until Aceptar stores them together,
 * while the background colour goes to the controller as soon as it is picked.
 */
#include "interfaz/propiedades/FormConfiguracionColor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/propiedades/FrameCrearEscalaColor.h"
#include "interfaz/propiedades/FrameListaEscalas.h"
#include "interfaz/propiedades/PanelColor.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "interfaz/utilidades/ControlColor.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

QLineEdit* Caja(QWidget* padre, const char* nombre) {
    auto* caja = new QLineEdit(padre);
    caja->setObjectName(nombre);
    return caja;
}

QPushButton* BotonAceptar(QWidget* padre, const char* nombre) {
    auto* boton = new QPushButton("Aceptar", padre);
    boton->setObjectName(nombre);
    return boton;
}

void Escribir(QLineEdit* caja, const std::string& texto) { caja->setText(QString::fromStdString(texto)); }
// Aceptar counts on a text that is no number leaving here by exception, before its first setter
// runs.
int32_t Entero(const QLineEdit* caja) { return LeerEntero(caja->text().toStdString()); }

// Every value of "Opciones Gráficas", read before any is stored.
struct TOpcionesGraficas {
    // Aceptar fills this struct by position, and nine of its ten fields share the type int32_t.
    // Moving a field without moving its initialiser would still compile and store a value under
    // the wrong option.
    int32_t curvas, resolucionH, resolucionV, transparencia;
    double exponente;
    int32_t nodos, anchoFlechas, altoFlechas, grosor, ejes;
};

}  // namespace

TFormConfiguracionColor::TFormConfiguracionColor(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio), servicios_(servicios), gui_(TControlGUI::GetInstance()), PagOpciones(new QTabWidget(this)) {
    setObjectName("FormConfiguracionColor");
    setWindowTitle("Configuración de Propiedades Gráficas");
    PagOpciones->setObjectName("PagOpciones");
    // The page is made without a parent; addTab hands it to the tab widget, which then owns it and
    // the controls inside it.
    QWidget* escalas = CrearPaginaEscalas();
    escalas->setObjectName("TabEscalas");
    PagOpciones->addTab(escalas, "Escalas");
    QWidget* opciones = CrearPaginaOpciones();
    opciones->setObjectName("TabSheetOpcionesGraficas");
    PagOpciones->addTab(opciones, "Opciones Gráficas");
    PagOpciones->setCurrentIndex(0);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(PagOpciones);

    // From here on the loaders write into boxes that the two page builders created, so the pages
    // must exist already.
    CargarValores();
    LlenarDestinos();
    CargarOpcionesSuperficie();
    // DestinoElegido reads the combo, so LlenarDestinos must have run before; with an empty combo
    // the list would be started with an empty target.
    FrameListaEscalas->Inicializar(DestinoElegido());
    FrameCrearEscalaColor->Inicializar();
    // The editor starts out making a new scale; only EditarEscalaSeleccionada switches it to
    // updating an existing one.
    FrameCrearEscalaColor->ModoCrear();
}

QWidget* TFormConfiguracionColor::CrearPaginaEscalas() {
    auto* pagina = new QWidget;
    FrameListaEscalas = new TFrameListaEscalas(servicios_, pagina);
    // Editing starts from this page's own BtnEditar, which also has the editor frame at hand, so
    // the list's button is kept out of sight.
    FrameListaEscalas->BotonEditar().hide();
    FrameCrearEscalaColor = new TFrameCrearEscalaColor(servicios_, pagina);
    LabelEscalaActual = new QLabel(pagina);
    LabelEscalaActual->setObjectName("LabelEscalaActual");
    CmbElementos = new QComboBox(pagina);
    CmbElementos->setObjectName("CmbElementos");
    BtnEditar = new QPushButton("Editar", pagina);
    BtnEditar->setObjectName("BtnEditar");
    QPushButton* aceptar = BotonAceptar(pagina, "BtnAceptarEscalas");

    auto* actuales = new QGroupBox("Escalas Actuales", pagina);
    actuales->setObjectName("GroupBoxEscalasActuales");
    auto* filaActual = new QVBoxLayout(actuales);
    filaActual->addWidget(LabelEscalaActual);
    filaActual->addWidget(CmbElementos);
    auto* crear = new QGroupBox("Crear Escala", pagina);
    crear->setObjectName("GroupBoxCrearEscala");
    (new QVBoxLayout(crear))->addWidget(FrameCrearEscalaColor);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(actuales);
    derecha->addWidget(BtnEditar, 0, Qt::AlignLeft);
    derecha->addStretch();
    derecha->addWidget(aceptar, 0, Qt::AlignRight);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(FrameListaEscalas, 1);
    arriba->addLayout(derecha);
    auto* columna = new QVBoxLayout(pagina);
    columna->addLayout(arriba, 1);
    columna->addWidget(crear);

    // The activated signal comes only from a choice made by the user. Code that changes the combo
    // must therefore refresh whatever depends on it by itself, as LlenarDestinos does for the
    // label.
    connect(CmbElementos, &QComboBox::activated, this, [this] {
        // An exception must not leave a slot and reach Qt's event loop, so handlers that can fail
        // run inside EjecutarSeguro with the message service. New handlers on this page need the
        // same wrapping.
        EjecutarSeguro(servicios_.mensajes, [this] {
            MostrarEscalaActual();
            FrameListaEscalas->SetElemento(DestinoElegido());
        });
    });
    // Assigning or deleting a scale in the list can change the one the chosen target uses, so both
    // signals make the label ask the controller again.
    connect(FrameListaEscalas, &TFrameListaEscalas::escalaAsignada, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { MostrarEscalaActual(); }); });
    connect(FrameListaEscalas, &TFrameListaEscalas::escalaEliminada, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { MostrarEscalaActual(); }); });
    connect(BtnEditar, &QPushButton::clicked, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { EditarEscalaSeleccionada(); }); });
    // The editor's save button is connected here, not just to the editor, because the list has to
    // be filled again after a save.
    connect(&FrameCrearEscalaColor->BotonGuardar(), &QPushButton::clicked, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { GuardarEscala(); }); });
    // This button and the one on the options tab run the same Aceptar. Accepting from the scales
    // tab therefore also reads and stores the boxes of the other tab.
    connect(aceptar, &QPushButton::clicked, this, [this] { EjecutarSeguro(servicios_.mensajes, [this] { Aceptar(); }); });
    return pagina;
}

QWidget* TFormConfiguracionColor::CrearPaginaOpciones() {
    auto* pagina = new QWidget;
    EditTamanoNodos = Caja(pagina, "EditTamanoNodos");
    EditAnchoFlechas = Caja(pagina, "EditAnchoFlechas");
    EditAltoFlechas = Caja(pagina, "EditAltoFlechas");
    EditGrosorTuberias = Caja(pagina, "EditGrosorTuberias");
    EditTamanoEjes = Caja(pagina, "EditTamanoEjes");
    PanelFondo = new TPanelColor(servicios_.dialogos, pagina);
    PanelFondo->setObjectName("PanelFondo");
    PanelFondo->setToolTip("Haga click aca para seleccionar el color de fondo de la ventana principal");
    PanelFondo->setFixedSize(40, 24);
    EditNumCurvas = Caja(pagina, "EditNumCurvas");
    EditResolucionHorizontal = Caja(pagina, "EditResolucionHorizontal");
    EditResolucionVertical = Caja(pagina, "EditResolucionVertical");
    EditExponente = Caja(pagina, "EditExponente");
    EditTransparencia = Caja(pagina, "EditTransparencia");
    QPushButton* aceptar = BotonAceptar(pagina, "BtnAceptarOpciones");

    auto* generales = new QGroupBox("Opciones Generales", pagina);
    generales->setObjectName("GroupBoxOpcionesGenerales");
    auto* formaGenerales = new QFormLayout(generales);
    formaGenerales->addRow("Tamaño de los nodos", EditTamanoNodos);
    formaGenerales->addRow("Ancho de las flechas", EditAnchoFlechas);
    formaGenerales->addRow("Alto de las flechas", EditAltoFlechas);
    formaGenerales->addRow("Grosor de las tuberías", EditGrosorTuberias);
    formaGenerales->addRow("Tamaño de los ejes", EditTamanoEjes);
    formaGenerales->addRow("Fondo", PanelFondo);
    auto* superficies = new QGroupBox("Opciones de las curvas de nivel y las superficies", pagina);
    superficies->setObjectName("GroupBoxOpcionesSuperficie");
    auto* formaSuperficies = new QFormLayout(superficies);
    formaSuperficies->addRow("Número de Curvas de Nivel", EditNumCurvas);
    formaSuperficies->addRow("Resolución Horizontal (5-100)", EditResolucionHorizontal);
    formaSuperficies->addRow("Resolución Vertical (5-100)", EditResolucionVertical);
    formaSuperficies->addRow("Exponente de la Ecuación de Interpolación de Curvas (+/-2)", EditExponente);
    formaSuperficies->addRow("Nivel de Transparencia de la Superficie (0-100)", EditTransparencia);

    auto* columna = new QVBoxLayout(pagina);
    columna->addWidget(generales);
    columna->addWidget(superficies);
    columna->addStretch();
    columna->addWidget(aceptar, 0, Qt::AlignRight);

    // The colour is applied at once and is not part of Aceptar, so closing the dialog any other
    // way keeps the new background.
    connect(PanelFondo, &TPanelColor::colorElegido, this, [this](TColor color) { gui_.SetColorFondo(color); });
    connect(aceptar, &QPushButton::clicked, this, [this] { EjecutarSeguro(servicios_.mensajes, [this] { Aceptar(); }); });
    return pagina;
}

// Refills the general options from the controller and drops whatever was typed there but not
// accepted. The surface boxes have their own loader, so a full reload needs both.
void TFormConfiguracionColor::CargarValores() {
    Escribir(EditTamanoNodos, std::to_string(gui_.GetTamanoNodos()));
    Escribir(EditAnchoFlechas, std::to_string(gui_.GetAnchoFlechas()));
    Escribir(EditAltoFlechas, std::to_string(gui_.GetAltoFlechas()));
    Escribir(EditTamanoEjes, std::to_string(gui_.GetTamanoFuenteEjes()));
    Escribir(EditGrosorTuberias, FormatearReal(gui_.GetGrosorTuberias()));
    PanelFondo->SetColor(gui_.GetColorFondo());
}

void TFormConfiguracionColor::LlenarDestinos() {
    // Filling the combo from code emits no activated signal, hence the explicit label refresh that
    // follows.
    TUtilidadesInterfaz::LlenarComboStrings(*CmbElementos, TControlColor::Destinos());
    MostrarEscalaActual();
}

void TFormConfiguracionColor::CargarOpcionesSuperficie() {
    Escribir(EditNumCurvas, std::to_string(gui_.GetNumCurvasNivel()));
    Escribir(EditResolucionHorizontal, std::to_string(gui_.GetResolucionHorizontal()));
    Escribir(EditResolucionVertical, std::to_string(gui_.GetResolucionVertical()));
    Escribir(EditTransparencia, std::to_string(gui_.GetTransparenciaSuperficie()));
    // std::to_string would give a real six decimals, 2 becoming "2.000000", so the exponent goes
    // through FormatearReal.
    Escribir(EditExponente, FormatearReal(gui_.GetExponenteInterpolacion()));
}

void TFormConfiguracionColor::SeleccionarElemento(const std::string& Destino) {
    TUtilidadesInterfaz::SeleccionarEnCombo(*CmbElementos, Destino);
    // The combo's handler does not run for a selection made from code, so the list is told the
    // target directly.
    FrameListaEscalas->SetElemento(Destino);
}

// Copies the scale selected in the list into the editor, whatever target the combo shows. The
// editor then stays in update mode until GuardarEscala returns it to create mode.
void TFormConfiguracionColor::EditarEscalaSeleccionada() {
    FrameCrearEscalaColor->CargarEscala(FrameListaEscalas->GetEscalaSeleccionada());
    FrameCrearEscalaColor->ModoActualizar();
}

void TFormConfiguracionColor::Aceptar() {
    // The initialisers run from left to right and all of them finish before the first setter. With
    // "12" in the curves box and "abc" in the node size box, the exception skips every setter, so
    // not even the 12 is stored.
    const TOpcionesGraficas o{Entero(EditNumCurvas),
                              Entero(EditResolucionHorizontal),
                              Entero(EditResolucionVertical),
                              Entero(EditTransparencia),
                              LeerReal(EditExponente->text().toStdString()),
                              Entero(EditTamanoNodos),
                              Entero(EditAnchoFlechas),
                              Entero(EditAltoFlechas),
                              Entero(EditGrosorTuberias),
                              Entero(EditTamanoEjes)};
    gui_.SetNumCurvasNivel(o.curvas);
    gui_.SetResolucionHorizontal(o.resolucionH);
    gui_.SetResolucionVertical(o.resolucionV);
    gui_.SetTransparenciaSuperficie(o.transparencia);
    gui_.SetExponenteInterpolacion(o.exponente);
    gui_.SetTamanoNodos(o.nodos);
    gui_.SetAnchoFlechas(o.anchoFlechas);
    gui_.SetAltoFlechas(o.altoFlechas);
    gui_.SetGrosorTuberias(o.grosor);
    gui_.SetTamanoFuenteEjes(o.ejes);
    // Reached only when every box was read and every setter returned; otherwise the dialog stays
    // open with the typed texts in place.
    accept();
}

// The combo text itself is the key the controller and the list work with, so the entries cannot be
// reworded for display alone. Gives an empty string when nothing is selected.
std::string TFormConfiguracionColor::DestinoElegido() const { return CmbElementos->currentText().toStdString(); }

// Shows the scale assigned to the target according to the controller, which can differ from the
// row selected in the list.
void TFormConfiguracionColor::MostrarEscalaActual() {
    LabelEscalaActual->setText(QString::fromStdString("Escala: " + gui_.GetEscalaAsignada(DestinoElegido())));
}

// The save comes first so that the refilled list includes its result. If it throws, the two lines
// after it are skipped and the editor keeps its mode, so the user can correct the scale and save
// again.
void TFormConfiguracionColor::GuardarEscala() {
    FrameCrearEscalaColor->GuardarEscala();
    FrameListaEscalas->Inicializar(DestinoElegido());
    FrameCrearEscalaColor->ModoCrear();
}
