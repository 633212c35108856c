/*
 * Edits the settings common to the design methods and stores them in TControlGUI and
 * TControlVersion. Inicializar has to run before each showing, because it fixes the method key,
 * pulls the flags from that method's form and fills the fields. Most edits stay as text until
 * BitBtnSiguienteClick converts and stores them, whereas a clicked diameter set takes effect at
 * once. Control then passes to TAsistenteDiseno with the key, the flags and the rounding method.
 */
#include "interfaz/diseno/FormDisenoParaGeneral.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/EntradaDiametros.h"
#include "interfaz/diseno/FormDiametros.h"
#include "interfaz/diseno/FormDisenoOPUS.h"
#include "interfaz/diseno/FormListaDiametros.h"
#include "interfaz/diseno/FormOpcionesDiseno.h"
#include "interfaz/diseno/GrupoRadio.h"
#include "interfaz/diseno/ParametrosGenerales.h"
#include "interfaz/diseno/ConexionSegura.h"
#include "interfaz/diseno/FilaBotones.h"
#include "logica/control/ControlVersion.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {
QLineEdit* CrearEdit(const char* Nombre, QWidget* Padre) {
    auto* edit = new QLineEdit(Padre);
    edit->setObjectName(Nombre);
    return edit;
}

// BitBtnSiguienteClick reads this text back, so an untouched field stores the formatted value and
// not the original double.
void Escribir(QLineEdit& Edit, double Valor) { Edit.setText(QString::fromStdString(FormatearReal(Valor))); }

}  // namespace

TFormDisenoParaGeneral::TFormDisenoParaGeneral(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : QDialog(Duenio), asistente_(Asistente) {
    setObjectName("FormDisenoParaGeneral");
    setWindowTitle("Parámetros Generales");
    auto* diametros = new QGroupBox("Diámetros de Diseño", this);
    ListBoxDiametrosGuardados = new QListWidget(diametros);
    ListBoxDiametrosGuardados->setObjectName("ListBoxDiametrosGuardados");
    ListBoxDiametrosGuardados->setMinimumWidth(190);
    (new QVBoxLayout(diametros))->addWidget(ListBoxDiametrosGuardados);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(CrearGrupoCosto());
    izquierda->addWidget(CrearGrupoOtros());
    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda);
    capa->addWidget(diametros);
    IServicioMensajes& mensajes = asistente_.Servicios().mensajes;
    // RGRugosidad is created inside CrearGrupoOtros, so this connection has to follow that call.
    ConectarSeguro(RGRugosidad, &TGrupoRadio::Click, this, mensajes, &TFormDisenoParaGeneral::RGRugosidadClick);
    ConectarSeguro(ListBoxDiametrosGuardados, &QListWidget::itemClicked, this, mensajes,
                   &TFormDisenoParaGeneral::ListBoxDiametrosGuardadosClick);
}

QGroupBox* TFormDisenoParaGeneral::CrearGrupoCosto() {
    auto* grupo = new QGroupBox("Cálculo de Costo", this);
    EditCoeficienteK = CrearEdit("EditCoeficienteK", grupo);
    EditExponenteX = CrearEdit("EditExponenteX", grupo);
    EditCoeficienteK1 = CrearEdit("EditCoeficienteK1", grupo);
    EditExponenteX1 = CrearEdit("EditExponenteX1", grupo);
    EditCoeficienteK2 = CrearEdit("EditCoeficienteK2", grupo);
    auto* campos = new QFormLayout;
    campos->addRow("Coeficiente K:", EditCoeficienteK);
    campos->addRow("Exponente x:", EditExponenteX);
    campos->addRow("Coeficiente K1:", EditCoeficienteK1);
    campos->addRow("Exponente x1:", EditExponenteX1);
    campos->addRow("Coeficiente K2:", EditCoeficienteK2);
    // For example, D = 100, K = 0.5, x = 1.5, K1 = 0 and K2 = 10 give 0.5·1000 + 0 + 10 = 510.
    auto* formula = new QLabel("C = K·D<sup>x</sup> + K1·D<sup>x1</sup> + K2", grupo);
    formula->setObjectName("ImagenFormula");
    auto* filas = new QHBoxLayout;
    filas->addLayout(campos);
    filas->addWidget(formula);
    auto* capa = new QVBoxLayout(grupo);
    capa->addLayout(filas);
    capa->addWidget(new QLabel("*Por defecto el diámetro está en mm y el costo en dólares americanos. ", grupo));
    return grupo;
}

QGroupBox* TFormDisenoParaGeneral::CrearGrupoOtros() {
    auto* grupo = new QGroupBox("Otros Parámetros", this);
    // AplicarPreset selects these items by number, so the specify item must stay at 0 and the
    // import item at 1.
    RGRugosidad = new TGrupoRadio("RGRugosidad", "Rugosidad ", {kEspecificarRugosidad, kImportarRugosidad}, 0, grupo);
    GbRugosidadPersonali = new QGroupBox("Rugosidad Personalizada", grupo);
    GbRugosidadPersonali->setObjectName("GbRugosidadPersonali");
    LabelCoeficiente = new QLabel("Coeficiente HW:", GbRugosidadPersonali);
    EditCoeficiente = CrearEdit("EditCoeficiente", GbRugosidadPersonali);
    LabelKs = new QLabel("Rugosidad Absoluta (ks):", GbRugosidadPersonali);
    EditKs = CrearEdit("EditKs", GbRugosidadPersonali);
    LbUnidadesKs = new QLabel(GbRugosidadPersonali);
    LbUnidadesKs->setObjectName("LbUnidadesKs");
    auto* rugosidad = new QGridLayout(GbRugosidadPersonali);
    rugosidad->addWidget(LabelCoeficiente, 0, 0);
    rugosidad->addWidget(EditCoeficiente, 0, 1);
    rugosidad->addWidget(LabelKs, 1, 0);
    rugosidad->addWidget(EditKs, 1, 1);
    rugosidad->addWidget(LbUnidadesKs, 1, 2);
    auto* presion = new QGroupBox("Presión Mínima", grupo);
    TxtPMinima = CrearEdit("TxtPMinima", presion);
    (new QFormLayout(presion))->addRow("Presión Mínima (mca):", TxtPMinima);
    LabelAnotacionRugosidad = new QLabel(grupo);
    LabelAnotacionRugosidad->setObjectName("LabelAnotacionRugosidad");
    LabelAnotacionRugosidad->setWordWrap(true);
    auto* anterior = CrearBoton("Anterior", "BitBtnAnterior", grupo);
    auto* siguiente = CrearBoton("Siguiente", "BitBtnSiguiente", grupo);
    auto* botones = FilaBotones({anterior, siguiente});
    auto* capa = new QVBoxLayout(grupo);
    capa->addWidget(RGRugosidad);
    capa->addWidget(GbRugosidadPersonali);
    capa->addWidget(presion);
    capa->addWidget(LabelAnotacionRugosidad);
    capa->addLayout(botones);
    IServicioMensajes& mensajes = asistente_.Servicios().mensajes;
    ConectarSeguro(anterior, &QPushButton::clicked, this, mensajes, &TFormDisenoParaGeneral::BitBtnAnteriorClick);
    ConectarSeguro(siguiente, &QPushButton::clicked, this, mensajes, &TFormDisenoParaGeneral::BitBtnSiguienteClick);
    return grupo;
}

TFormListaDiametros* TFormDisenoParaGeneral::FormListaDiametros() const { return listaDiametros_; }

TFormDiametros* TFormDisenoParaGeneral::FormDiametros() const { return diametros_; }

// The order matters: the option flags have to be in place before the friction equation is set and
// before the roughness fields are enabled.
void TFormDisenoParaGeneral::Inicializar(const std::string& Clave) {
    TControlGUI& gui = TControlGUI::GetInstance();
    clave_ = Clave;
    LlenarListaConjuntos(*ListBoxDiametrosGuardados);
    // Selecting from code does not emit itemClicked, so no preset overwrites the fields and no
    // list window opens.
    TUtilidadesInterfaz::SeleccionarEnLista(*ListBoxDiametrosGuardados, gui.GetConjuntoDiametrosActual());
    // Without an option form for the key, the flags and rounding of the previous method stay in
    // place.
    if (TFormOpcionesDiseno* opciones = asistente_.FormOpciones(Clave)) {
        // More than a read: several option forms also send their own settings to the design
        // services in this call.
        opciones->GetOpciones(opciones_);
        if (Clave == kClaveOPUS) redondeo_ = asistente_.FormOPUS().GetMetodoRedondeo();
    }
    gui.SetEcuacionFriccion(opciones_[kPosicionHazenWilliams] ? "HAZEN-WILLIAMS" : "DARCY-WEISSBACH");
    Escribir(*TxtPMinima, gui.GetPresionMinimaDiseno());
    Escribir(*EditKs, gui.GetRugosidadDiseno());
    // The numbering differs by one: K is coefficient 1 of the service, K1 is coefficient 2 and K2
    // is the constant. BitBtnSiguienteClick has to keep the same pairing when storing.
    Escribir(*EditCoeficienteK, gui.GetCoeficiente1Costo());
    Escribir(*EditCoeficienteK1, gui.GetCoeficiente2Costo());
    Escribir(*EditCoeficienteK2, gui.GetConstanteCosto());
    Escribir(*EditExponenteX, gui.GetExponente1Costo());
    Escribir(*EditExponenteX1, gui.GetExponente2Costo());
    Escribir(*EditCoeficiente, TControlVersion::GetInstance().GetCoeficienteHWPorDefecto());
    // Called directly to bring modoRugosidad_ and the enabled fields into line with the flags just
    // read, as the group itself has not changed.
    RGRugosidadClick();
    LbUnidadesKs->setText(QString::fromStdString(gui.GetUnidadVariable("TUBO", "RUGOSIDAD")));
}

void TFormDisenoParaGeneral::RGRugosidadClick() {
    // The enabling and the storing both use this copy and not the group, so every change of mode
    // has to come through here.
    modoRugosidad_ = RGRugosidad->Texto();
    ActualizarRugosidad();
}

// Leaves at most one value editable. Specifying with Hazen-Williams opens the coefficient,
// specifying with Darcy-Weisbach opens ks and its unit, and importing closes both.
void TFormDisenoParaGeneral::ActualizarRugosidad() {
    const bool especificar = modoRugosidad_ == kEspecificarRugosidad;
    const bool hw = opciones_[kPosicionHazenWilliams];
    GbRugosidadPersonali->setEnabled(especificar);
    LabelAnotacionRugosidad->setText(
        especificar ? QString()
                    : "*Se asigna la rugosidad específica del archivo de la red montada para DW y 130 para HW.");
    // The casts give the braced list a single element type; a label and an edit pointer together
    // would not compile.
    for (QWidget* control : {static_cast<QWidget*>(LabelCoeficiente), static_cast<QWidget*>(EditCoeficiente)})
        control->setEnabled(especificar && hw);
    for (QWidget* control : {static_cast<QWidget*>(LabelKs), static_cast<QWidget*>(EditKs),
                             static_cast<QWidget*>(LbUnidadesKs)})
        control->setEnabled(especificar && !hw);
}

void TFormDisenoParaGeneral::ListBoxDiametrosGuardadosClick() {
    if (ListBoxDiametrosGuardados->selectedItems().isEmpty()) return;
    std::string nombre;
    TUtilidadesInterfaz::GetSeleccionado(*ListBoxDiametrosGuardados, nombre);
    // This entry is a command and not a set, so it is caught before its caption could be stored as
    // the current set name.
    if (nombre == kAgregarNuevaLista) {
        if (!diametros_) diametros_ = new TFormDiametros(asistente_.Servicios().mensajes, this);
        diametros_->Inicializar(*ListBoxDiametrosGuardados);
        asistente_.Servicios().ventanas.MostrarModal(*diametros_);
        return;
    }
    TControlGUI::GetInstance().SetConjuntoDiametros(nombre);
    // Done before MostrarConjunto, whose window is modal, so the fields already show the preset
    // while the list is open.
    AplicarPreset(nombre);
    MostrarConjunto(nombre);
    ActualizarRugosidad();
}

// Overwrites K, x and the minimum pressure, plus the Hazen-Williams coefficient and the roughness
// mode where they apply. K1, x1, K2 and ks keep their text, and a set without a preset changes
// nothing. The new texts are stored only on "Siguiente".
void TFormDisenoParaGeneral::AplicarPreset(const std::string& Conjunto) {
    const TPresetBenchmark* preset = BuscarPresetBenchmark(Conjunto);
    if (preset == nullptr) return;
    EditCoeficienteK->setText(preset->coeficienteK);
    EditExponenteX->setText(preset->exponenteX);
    TxtPMinima->setText(preset->presionMinima);
    // The first character is read, so the pointer must not be null; an empty text means that the
    // preset leaves the coefficient alone.
    if (*preset->coeficienteHW != '\0') EditCoeficiente->setText(preset->coeficienteHW);
    if (RGRugosidad->Texto() != preset->rugosidad) {
        // The std::string makes this a comparison of characters and not of addresses.
        RGRugosidad->SetItemIndex(preset->rugosidad == std::string(kEspecificarRugosidad) ? 0 : 1);
        // Called here so that modoRugosidad_ is updated at once, without relying on the group to
        // signal a change made from code.
        RGRugosidadClick();
    }
}

void TFormDisenoParaGeneral::MostrarConjunto(const std::string& Nombre) {
    TControlGUI& gui = TControlGUI::GetInstance();
    if (!listaDiametros_) listaDiametros_ = new TFormListaDiametros(this);
    std::vector<double> diametros;
    gui.GetDiametrosConjunto(Nombre, diametros);
    listaDiametros_->Cargar(Nombre, diametros, gui.GetUnidadConjunto(Nombre));
    asistente_.Servicios().ventanas.MostrarModal(*listaDiametros_);
}

void TFormDisenoParaGeneral::BitBtnSiguienteClick() {
    // Positional initialisation of members that are all texts: two swapped entries would still
    // compile and exchange their settings.
    const TTextosGenerales textos{Texto(*EditCoeficienteK), Texto(*EditExponenteX), Texto(*EditCoeficienteK1),
                                  Texto(*EditExponenteX1),  Texto(*EditCoeficienteK2), Texto(*TxtPMinima),
                                  Texto(*EditCoeficiente),  Texto(*EditKs)};
    // Every field is converted before the first setter runs, so an exception here leaves all the
    // settings as they were.
    const TValoresGenerales v = LeerValoresGenerales(textos, opciones_[kPosicionHazenWilliams]);
    TControlGUI& gui = TControlGUI::GetInstance();
    gui.SetPresionMinimaDiseno(v.presionMinima);
    // When importing, neither the coefficient nor ks is stored; only the flag changes.
    if (modoRugosidad_ != kImportarRugosidad) {
        gui.SetRugosidadDeArchivo(false);
        // Exactly one branch runs: without a coefficient, ks is dereferenced, so
        // LeerValoresGenerales must have filled it.
        if (v.coeficienteHW)
            TControlVersion::GetInstance().SetCoeficienteHWPorDefecto(*v.coeficienteHW);
        else
            gui.SetRugosidadDiseno(*v.ks);
    } else {
        gui.SetRugosidadDeArchivo(true);
    }
    gui.SetCoeficiente1Costo(v.k);
    gui.SetCoeficiente2Costo(v.k1);
    gui.SetConstanteCosto(v.k2);
    gui.SetExponente1Costo(v.x);
    gui.SetExponente2Costo(v.x1);
    // Follows the setters so that a design started here works with the new values. An exception
    // skips close(), but the settings already stored remain.
    asistente_.IrAPasoSiguiente(clave_, opciones_, redondeo_);
    close();
}

void TFormDisenoParaGeneral::BitBtnAnteriorClick() {
    // If the key has no option form, this form just closes.
    if (TFormOpcionesDiseno* opciones = asistente_.FormOpciones(clave_)) asistente_.Servicios().ventanas.Mostrar(*opciones);
    close();
}
