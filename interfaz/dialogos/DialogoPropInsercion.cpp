/*
 * Builds a three-page form from the table FilasInsercion() and saves it as one batch. Inicializar
 * makes a checked number field for each table row, and a unit combo where the row has a unit.
 * BtnAceptarClick collects the texts in the same order and passes them to
 * GuardarPropiedadesInsercion, so the position in the vectors is what links a control to its row.
 */
#include "interfaz/dialogos/DialogoPropInsercion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>
#include <map>

#include "interfaz/ControlGUI.h"
#include "interfaz/dialogos/Controles.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/dialogos/PropiedadesInsercion.h"
#include "interfaz/servicios/ServicioMensajes.h"
#include "logica/utilidades/FormatoNumerico.h"

TDialogoPropInsercion::TDialogoPropInsercion(IServicioMensajes& Mensajes, QWidget* Duenio)
    : QDialog(Duenio),
      gui_(TControlGUI::GetInstance()),
      mensajes_(Mensajes),
      verificador_(Mensajes),
      Paginas(new QTabWidget) {
    setWindowTitle("Propiedades Inserción");
    Paginas->setObjectName("Paginas");
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(Paginas);
    principal->addWidget(BotonesAceptarCancelar(*this, [this] { BtnAceptarClick(); }));
    Inicializar();
}

void TDialogoPropInsercion::Inicializar() {
    std::map<std::string, QGridLayout*> rejillas;
    // These names are both tab titles and the keys that fila.pagina must match; at() throws for a
    // row naming another page.
    for (const char* pagina : {"Tubos", "Nudos", "Embalses"}) {
        auto* hoja = new QWidget;
        rejillas[pagina] = new QGridLayout(hoja);
        Paginas->addTab(hoja, pagina);
    }
    for (const TFilaInsercion& fila : FilasInsercion()) {
        QGridLayout& rejilla = *rejillas.at(fila.pagina);
        const int n = rejilla.rowCount();
        auto* edit = new QLineEdit(QString::fromStdString(FormatearReal(gui_.GetValorPredeterminado(fila.tipo, fila.variable))));
        edit->setObjectName(fila.edit);
        verificador_.Agregar(*edit, TReglaCampo::NoNegativo);
        rejilla.addWidget(new QLabel(fila.etiqueta), n, 0);
        rejilla.addWidget(edit, n, 1);
        edits_.push_back(edit);
        QComboBox* combo = nullptr;
        if (fila.unidad != TUnidadFila::Ninguna) {
            combo = new QComboBox;
            combo->setObjectName(fila.combo);
            TUtilidadesInterfaz::LlenarComboStrings(*combo, UnidadesFila(gui_, fila));
            TUtilidadesInterfaz::SeleccionarEnCombo(*combo, UnidadActualFila(gui_, fila));
            rejilla.addWidget(combo, n, 2);
        }
        // The null is stored too, so that combos_[i] and edits_[i] stay on the same row.
        combos_.push_back(combo);
    }
    // Gives the spare height to an empty row below the last one, keeping the fields together at
    // the top. With fields on rows 1 to 4, rowCount() is 5 and row 5 takes the stretch.
    for (QGridLayout* rejilla : {rejillas["Tubos"], rejillas["Nudos"], rejillas["Embalses"]})
        rejilla->setRowStretch(rejilla->rowCount(), 1);
    // Index 1 is "Nudos", the second page added.
    Paginas->setCurrentIndex(1);
}

void TDialogoPropInsercion::BtnAceptarClick() {
    std::vector<TEntradaInsercion> entradas;
    // A row without a combo sends an empty unit text.
    for (size_t i = 0; i < edits_.size(); ++i)
        entradas.push_back({edits_[i]->text().toStdString(), combos_[i] ? combos_[i]->currentText().toStdString() : ""});
    try {
        GuardarPropiedadesInsercion(gui_, entradas);
    } catch (const std::exception& e) {
        mensajes_.Mostrar(e.what());
        // Leaves the dialog open with the typed values after an error, unlike the element dialogs,
        // which close.
        return;
    }
    accept();
}
