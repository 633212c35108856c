/*
 * Lays out the captioned rows of a calculator window and moves values between its controls and the
 * calculation data. Controls are found again by object name, so the names given when a row is
 * added are the keys that reading, examples and unit lookups depend on. Adding rows also records
 * the combos with their quantity, and the result fields in order. Each showing walks those two
 * lists to fill and colour the controls, then writes the fluid's values. Answers go back into the
 * result fields by position.
 */
#include "vururedu/ventanas/FormCalculadora.h"

#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/NalvoError.h"
#include "vururedu/ventanas/InterfaceUtils.h"
#include "vururedu/ventanas/NumericUtilsControles.h"

namespace vururedu {

TFormCalculadora::TFormCalculadora(TServiciosInterfaz& servicios, QWidget* padre, const char* clase,
                                   const QString& titulo)
    : QDialog(padre), servicios_(servicios) {
    setObjectName(clase);
    setWindowTitle(titulo);
}

// The search covers all descendants, so a field on a tab page or inside a group is found too;
// names must therefore be unique in the whole window. findChild gives null for an unknown name,
// hence the check before the dereference.
QLineEdit& TFormCalculadora::Edit(const std::string& nombre) const {
    auto* edit = findChild<QLineEdit*>(QString::fromStdString(nombre));
    Verificar(edit != nullptr, "Falta el campo " + nombre);
    return *edit;
}

QComboBox& TFormCalculadora::Combo(const std::string& nombre) const {
    auto* combo = findChild<QComboBox*>(QString::fromStdString(nombre));
    Verificar(combo != nullptr, "Falta la lista " + nombre);
    return *combo;
}

TDato TFormCalculadora::Dato(double valor, const std::string& combo) const {
    return {valor, Combo(combo).currentText().toStdString()};
}

// A null combo must not reach Unidad, which would look it up by name; the unit is left empty
// instead.
TCampoTexto TFormCalculadora::Campo(const char* edit, const char* combo) const {
    return {Edit(edit).text().toStdString(), combo ? Unidad(combo) : std::string()};
}

// The page's layout adopts the nested ones, so the references handed back are valid only while the
// page keeps that layout.
TFormCalculadora::TColumnas TFormCalculadora::DosColumnas(QWidget& pagina) {
    auto* disposicion = new QVBoxLayout(&pagina);
    auto* columnas = new QHBoxLayout;
    disposicion->addLayout(columnas);
    auto* izquierda = new QVBoxLayout;
    auto* derecha = new QVBoxLayout;
    columnas->addLayout(izquierda);
    columnas->addLayout(derecha);
    auto* botones = new QHBoxLayout;
    disposicion->addLayout(botones);
    return {*izquierda, *derecha, *botones};
}

void TFormCalculadora::AgregarMuestra(QVBoxLayout& columna, const QString& titulo, TEsquemaTuberia::TTipo tipo) {
    auto* muestra = new QGroupBox(titulo, columna.parentWidget());
    (new QVBoxLayout(muestra))->addWidget(new TEsquemaTuberia(tipo, muestra));
    columna.addWidget(muestra);
}

// The box gets a parent but no place in a layout; the caller takes it through grupo and adds it to
// a column.
QGridLayout& TFormCalculadora::NuevoGrupo(QWidget& padre, const QString& titulo, QGroupBox** grupo) {
    auto* caja = new QGroupBox(titulo, &padre);
    auto* rejilla = new QGridLayout(caja);
    rejilla->setColumnStretch(1, 1);
    rejilla->setHorizontalSpacing(8);
    if (grupo) *grupo = caja;
    return *rejilla;
}

QLineEdit& TFormCalculadora::AgregarDato(QGridLayout& grupo, const QString& titulo, const char* edit,
                                         const char* combo, const std::string& cantidad, const QString& pista) {
    QWidget* padre = grupo.parentWidget();
    // An empty QGridLayout already reports one row, so the first field lands in row 1 and the next
    // in row 2. The row is read once, before anything is added, to keep caption, edit and combo
    // together.
    const int fila = grupo.rowCount();
    auto* etiqueta = new QLabel(titulo, padre);
    etiqueta->setToolTip(pista);
    grupo.addWidget(etiqueta, fila, 0);
    auto* campo = new QLineEdit(padre);
    campo->setObjectName(edit);
    campo->setMinimumWidth(90);
    grupo.addWidget(campo, fila, 1);
    if (combo) grupo.addWidget(&NuevasUnidades(*padre, combo, cantidad), fila, 2);
    return *campo;
}

void TFormCalculadora::AgregarFluido(QGridLayout& grupo, const char* unidadDensidad, const char* unidadViscosidad) {
    QWidget* padre = grupo.parentWidget();
    const int fila = grupo.rowCount();
    grupo.addWidget(new QLabel("Fluido", padre), fila, 0);
    auto* fluido = new QComboBox(padre);
    fluido->setObjectName("cmbFluido");
    grupo.addWidget(fluido, fila, 1, 1, 2);
    // Registered like a unit combo, under the quantity "Fluido", so the same loop in
    // PrepararControles fills it.
    unidades_.emplace_back(fluido, "Fluido");
    AgregarDato(grupo, "Densidad", "txtDensidad", unidadDensidad, "Densidad");
    AgregarDato(grupo, "Viscosidad", "txtViscosidad", unidadViscosidad, "Viscosidad");
    // Combo searches from the window, so the group must already be inside it. The pointers are
    // kept because the caller may choose other names for these two combos, while AplicarFluido
    // needs them later.
    unidadDensidad_ = &Combo(unidadDensidad);
    unidadViscosidad_ = &Combo(unidadViscosidad);
}

QLineEdit& TFormCalculadora::AgregarResultado(QGridLayout& grupo, const QString& titulo, const char* edit,
                                              const QString& unidad) {
    QWidget* padre = grupo.parentWidget();
    const int fila = grupo.rowCount();
    grupo.addWidget(new QLabel(titulo, padre), fila, 0);
    auto* campo = new QLineEdit(padre);
    campo->setObjectName(edit);
    campo->setReadOnly(true);
    campo->setMinimumWidth(110);
    grupo.addWidget(campo, fila, 1);
    if (!unidad.isEmpty()) grupo.addWidget(new QLabel(unidad, padre), fila, 2);
    // The order of these calls decides which answer text each field receives in
    // EscribirResultados.
    resultados_.push_back(campo);
    return *campo;
}

QComboBox& TFormCalculadora::AgregarUnidad(QGridLayout& grupo, const QString& titulo, const char* combo,
                                           const std::string& cantidad) {
    QWidget* padre = grupo.parentWidget();
    const int fila = grupo.rowCount();
    grupo.addWidget(new QLabel(titulo, padre), fila, 0);
    QComboBox& unidades = NuevasUnidades(*padre, combo, cantidad);
    grupo.addWidget(&unidades, fila, 1);
    return unidades;
}

QComboBox& TFormCalculadora::NuevasUnidades(QWidget& padre, const char* combo, const std::string& cantidad) {
    auto* unidades = new QComboBox(&padre);
    unidades->setObjectName(combo);
    unidades->setMinimumContentsLength(14);
    // The width follows the 14 characters above and not the items, which are only filled in when
    // the window is shown.
    unidades->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    unidades_.emplace_back(unidades, cantidad);
    return *unidades;
}

QLabel& TFormCalculadora::AgregarEstado(QLayout& disposicion) {
    estado_ = new QLabel(this);
    estado_->setObjectName("lblEstado");
    // Keeps room for a line of text while the label is empty; a font 16 pixels high gives a
    // minimum of 20.
    estado_->setMinimumHeight(fontMetrics().height() + 4);
    disposicion.addWidget(estado_);
    return *estado_;
}

void TFormCalculadora::showEvent(QShowEvent* evento) {
    EjecutarSeguro(servicios_.mensajes, [&] { PrepararControles(); });
    QDialog::showEvent(evento);
}

// The lists are filled before AplicarFluido, because it reads the current selection of the fluid
// and unit combos.
void TFormCalculadora::PrepararControles() {
    for (QLineEdit* campo : resultados_) ColorearResultado(*campo);
    for (const auto& [combo, cantidad] : unidades_) LlenarComboUnidades(*combo, cantidad);
    AplicarFluido();
}

// Needs an earlier AgregarFluido, which sets both unit pointers and creates the three controls
// looked up by name here.
void TFormCalculadora::AplicarFluido() {
    Verificar(unidadDensidad_ && unidadViscosidad_, "Faltan los datos del fluido");
    SeleccionarFluido(Combo("cmbFluido").currentText().toStdString(), Edit("txtDensidad"), Edit("txtViscosidad"),
                      *unidadDensidad_, *unidadViscosidad_);
}

void TFormCalculadora::CargarEjemplo(const TEjemplo& ejemplo) {
    // The fluid first: choosing "Otro" unlocks density and viscosity, which the example may then write.
    if (!ejemplo.fluido.empty()) SeleccionarItemCombo(Combo("cmbFluido"), ejemplo.fluido);
    // Runs even when the example names no fluid, so the current one is applied again. The values
    // below come later and replace what it wrote in any field they share.
    AplicarFluido();
    for (const TValorEjemplo& v : ejemplo.valores) {
        if (!v.edit.empty()) Edit(v.edit).setText(QString::fromStdString(v.texto));
        if (!v.combo.empty()) SeleccionarItemCombo(Combo(v.combo), v.unidad);
    }
}

// Returns no value after telling the user about the bad field, so callers must test the result
// before using the numbers.
std::optional<std::vector<double>> TFormCalculadora::LeerCampos(const std::vector<std::string>& nombres,
                                                                const std::vector<std::string>& descripciones) {
    const TLecturaCampos lectura = LeerCamposFormulario(*this, nombres, descripciones);
    if (!lectura.mensaje.empty()) {
        servicios_.mensajes.Mostrar("Error en el dato: " + lectura.mensaje);
        return std::nullopt;
    }
    return lectura.valores;
}

// Text i goes to the i-th field added, and the shorter list sets the limit: two texts for three
// fields leave the third with its earlier content.
void TFormCalculadora::EscribirResultados(const std::vector<std::string>& textos) {
    for (std::size_t i = 0; i < textos.size() && i < resultados_.size(); ++i)
        resultados_[i]->setText(QString::fromStdString(textos[i]));
}

// The fields are written first, so they already hold the answer when the messages are shown.
void TFormCalculadora::MostrarRespuesta(const TRespuestaCalculadora& respuesta) {
    EscribirResultados(respuesta.resultados);
    for (const std::string& m : respuesta.mensajes) servicios_.mensajes.Mostrar(m);
}

}  // namespace vururedu
