/*
 * Finds a network element by type and identifier and marks it on the map, with controls for the
 * marker's look and blinking. Choosing a type refills the list, and clicking an entry looks up its
 * position, which goes to the controller and is kept in x_ and y_. "Aceptar" shows the marker if
 * something was located, and closing the window stops the blinking and redraws the network.
 * Inicializar sets the defaults, while CargarIDs reloads the lists and shows the controller's
 * current values.
 */
#include "interfaz/dialogos/FormBuscador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/dialogos/Controles.h"
#include "interfaz/dialogos/LocalizadorElementos.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

// Stands for "nothing located yet" in x_ and y_. It is assigned and compared as the same constant,
// so the exact comparison of doubles holds.
constexpr double kNinguna = -1e8;

}  // namespace

// Qt::Window makes it a separate window even when it has an owner.
TFormBuscador::TFormBuscador(IServicioMensajes& Mensajes, QWidget* Duenio)
    : QWidget(Duenio, Qt::Window),
      gui_(TControlGUI::GetInstance()),
      mensajes_(Mensajes),
      CmbBoxElementos(NuevoControl<QComboBox>("CmbBoxElementos")),
      LstBoxIDs(NuevoControl<QListWidget>("LstBoxIDs")),
      CmbClCentral(NuevoControl<QComboBox>("CmbClCentral")),
      CmbBoxClAlrededor(NuevoControl<QComboBox>("CmbBoxClAlrededor")),
      CkBoxGradiente(NuevoControl<QCheckBox>("CkBoxGradiente")),
      EditTiempo(NuevoControl<QLineEdit>("EditTiempo")),
      CmbBoxForma(NuevoControl<QComboBox>("CmbBoxForma")),
      TamaApuntador(NuevoControl<QLineEdit>("TamaApuntador")) {
    setWindowTitle("Buscador");
    CkBoxGradiente->setText("Gradiente");
    QPushButton* aceptar = NuevoBoton("BtnAceptar", "Aceptar");
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(CmbBoxElementos, 0, 0, 1, 2);
    rejilla->addWidget(LstBoxIDs, 1, 0, 1, 2);
    // A null label leaves the first column empty, as the check box carries its own text. The list
    // above ends on row 1, so these six controls take rows 2 to 7 and the button row 8.
    const std::pair<const char*, QWidget*> filas[] = {{"Color:", CmbClCentral},  {"Gradiente:", CmbBoxClAlrededor},
                                                      {nullptr, CkBoxGradiente}, {"Tiempo (s):", EditTiempo},
                                                      {"Forma:", CmbBoxForma},   {"Tamaño:", TamaApuntador}};
    for (const auto& [etiqueta, control] : filas) {
        const int fila = rejilla->rowCount();
        if (etiqueta) rejilla->addWidget(new QLabel(etiqueta), fila, 0);
        rejilla->addWidget(control, fila, 1);
    }
    rejilla->addWidget(aceptar, rejilla->rowCount(), 1);
    connect(aceptar, &QPushButton::clicked, this, Atendido(mensajes_, *this, &TFormBuscador::BtnAceptarClick));
    Conectar();
}

// The arguments of the first call build the window; later calls return the same one and ignore
// theirs. The message service is kept by reference, so it must live as long as the window.
TFormBuscador& TFormBuscador::GetInstance(IServicioMensajes& Mensajes, QWidget* Duenio) {
    static TFormBuscador* instancia = new TFormBuscador(Mensajes, Duenio);
    return *instancia;
}

// activated, itemClicked and clicked come from the user, so filling or setting those controls in
// code does not run their handlers. textChanged also fires on setText.
void TFormBuscador::Conectar() {
    const auto atender = [this](void (TFormBuscador::*Manejador)()) { return Atendido(mensajes_, *this, Manejador); };
    connect(CmbBoxElementos, &QComboBox::activated, this, atender(&TFormBuscador::CmbBoxElementosChange));
    connect(LstBoxIDs, &QListWidget::itemClicked, this, atender(&TFormBuscador::LocalizarSeleccionado));
    connect(CkBoxGradiente, &QCheckBox::clicked, this, [this](bool marcado) { gui_.SetGradienteMarcador(marcado); });
    connect(CmbClCentral, &QComboBox::activated, this,
            [this] { gui_.SetColorCentralMarcador(ColorMarcador(CmbClCentral->currentText().toStdString())); });
    connect(CmbBoxClAlrededor, &QComboBox::activated, this,
            [this] { gui_.SetColorAlrededorMarcador(ColorMarcador(CmbBoxClAlrededor->currentText().toStdString())); });
    connect(CmbBoxForma, &QComboBox::activated, this,
            [this] { gui_.SetFormaMarcador(CodigoFormaMarcador(CmbBoxForma->currentText().toStdString())); });
    connect(EditTiempo, &QLineEdit::textChanged, this, atender(&TFormBuscador::EditTiempoChange));
    connect(TamaApuntador, &QLineEdit::textChanged, this, atender(&TFormBuscador::TamaApuntadorChange));
}

void TFormBuscador::Inicializar() {
    TUtilidadesInterfaz::LlenarComboStrings(*CmbBoxElementos, TiposBuscador());
    TUtilidadesInterfaz::LlenarComboStrings(*CmbBoxForma, FormasMarcador());
    TUtilidadesInterfaz::LlenarComboStrings(*CmbClCentral, ColoresMarcador());
    TUtilidadesInterfaz::LlenarComboStrings(*CmbBoxClAlrededor, ColoresMarcador());
    TUtilidadesInterfaz::SeleccionarEnCombo(*CmbBoxClAlrededor, "Amarillo");
    x_ = y_ = kNinguna;
    CkBoxGradiente->setChecked(true);
    // setChecked() does not emit clicked, so the controller has to be told separately.
    gui_.SetGradienteMarcador(true);
    gui_.SetTamanoMarcador(5);
    gui_.SetFormaMarcador(1);
    gui_.SetColorCentralMarcador(ColorMarcador("Azul"));
    gui_.SetColorAlrededorMarcador(ColorMarcador("Amarillo"));
    gui_.SetTiempoIntermitencia(2);
}

void TFormBuscador::CargarIDs() {
    TUtilidadesInterfaz::LlenarComboStrings(*CmbBoxElementos, TiposBuscador());
    LlenarIDs();
    LocalizarSeleccionado();
    // When the text changes, this runs EditTiempoChange, which gives the controller back the value
    // just read; the size field does the same.
    EditTiempo->setText(QString::number(gui_.GetTiempoIntermitencia()));
    TamaApuntador->setText(QString::number(gui_.GetTamanoMarcador()));
}

void TFormBuscador::LlenarIDs() {
    const std::string tipo = CmbBoxElementos->currentText().toStdString();
    // With no type chosen there is no list to ask for, and the present one is left alone.
    if (tipo.empty()) return;
    gui_.LlenarListaIDs(*LstBoxIDs, *ListaIDsTipo(gui_, tipo));
    // Starts the new list without a current row, so after a type change LocalizarSeleccionado
    // hides the marker until an identifier is clicked.
    LstBoxIDs->setCurrentRow(-1);
}

void TFormBuscador::CmbBoxElementosChange() {
    LlenarIDs();
    LocalizarSeleccionado();
}

void TFormBuscador::LocalizarSeleccionado() {
    const QList<QListWidgetItem*> seleccion = LstBoxIDs->selectedItems();
    if (!seleccion.isEmpty()) return Localizar(seleccion.front()->text().toStdString());
    gui_.SetMarcadorVisible(false);
    gui_.SetPosicionMarcador(0, 0);
}

void TFormBuscador::Localizar(const std::string& ID) {
    const TPosicionMapa p = PosicionElemento(gui_, CmbBoxElementos->currentText().toStdString(), ID);
    // Kept so that BtnAceptarClick can tell whether an element was located.
    x_ = p.x;
    y_ = p.y;
    gui_.SetMarcadorVisible(true);
    gui_.SetPosicionMarcador(p.x, p.y);
}

void TFormBuscador::EditTiempoChange() {
    int32_t segundos = 0;
    // Runs at each keystroke, so text that is not yet an integer is passed over and the last good
    // time stays.
    if (IntentarLeerEntero(EditTiempo->text().toStdString(), segundos)) gui_.SetTiempoIntermitencia(segundos);
}

void TFormBuscador::TamaApuntadorChange() {
    const std::string texto = TamaApuntador->text().toStdString();
    // The field is empty for a moment while a number is retyped; that is skipped. An exception
    // from reading other text is shown through Atendido.
    if (!texto.empty()) gui_.SetTamanoMarcador(LeerEntero(texto));
}

void TFormBuscador::BtnAceptarClick() {
    const bool localizado = x_ != kNinguna && y_ != kNinguna;
    if (localizado && !EditTiempo->text().isEmpty()) {
        // With 3 in the field the controller gets 6 here, whereas EditTiempoChange passes 3. An
        // exception while reading the number skips close() and leaves the window open.
        gui_.SetTiempoIntermitencia(2 * LeerEntero(EditTiempo->text().toStdString()));
        gui_.MostrarMarcadorSeleccion();
    }
    close();
}

void TFormBuscador::closeEvent(QCloseEvent* Evento) {
    gui_.DetenerIntermitencia();
    // Qt calls this method directly, without Atendido, so the redraw needs its own guard; after a
    // caught error the base class still handles the event.
    Atender(mensajes_, [this] { gui_.DibujarRed(); });
    QWidget::closeEvent(Evento);
}
