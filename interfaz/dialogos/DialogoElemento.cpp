/*
 * Gives the element dialogs their frame, their fields and their way of saving. A derived
 * constructor calls AgregarCampo for its rows and puts them in Cuerpo(); each row is loaded
 * through Leido and registered with the field checker. "Aceptar" then calls the derived
 * Actualizar, which combines Numero for edited fields with Leido for the rest.
 */
#include "interfaz/dialogos/DialogoElemento.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <exception>

#include "interfaz/ControlGUI.h"
#include "interfaz/dialogos/Controles.h"
#include "interfaz/servicios/ServicioMensajes.h"
#include "logica/utilidades/FormatoNumerico.h"

TDialogoElemento::TDialogoElemento(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID,
                                   const std::string& Tipo, const std::string& Titulo,
                                   const std::string& PrefijoError)
    : QDialog(Duenio),
      gui_(TControlGUI::GetInstance()),
      mensajes_(Mensajes),
      verificador_(Mensajes),
      id_(ID),
      tipo_(Tipo),
      prefijoError_(PrefijoError),
      cuerpo_(new QVBoxLayout) {
    setWindowTitle(QString::fromStdString(Titulo));
    auto* principal = new QVBoxLayout(this);
    // Added while still empty, so rows that derived constructors insert later stay above the
    // buttons.
    principal->addLayout(cuerpo_);
    // Actualizar is pure virtual here, so it is reached from the click, once the derived object is
    // complete, and not from this constructor.
    principal->addWidget(BotonesAceptarCancelar(*this, [this] { BtnAceptarClick(); }));
}

QLineEdit& TDialogoElemento::AgregarCampo(QGridLayout& Rejilla, const std::string& Etiqueta,
                                          const std::string& Variable, TReglaCampo Regla,
                                          const std::string& Unidad, std::function<double()> Longitud,
                                          std::function<void()> Despues) {
    // An empty QGridLayout already counts one row, so the first field of a new grid lands on row 1
    // and the next on row 2.
    const int fila = Rejilla.rowCount();
    auto* edit = new QLineEdit(QString::fromStdString(FormatearReal(Leido(Variable))));
    edit->setObjectName(QString::fromStdString(Variable));
    const std::string unidad = Unidad.empty() ? gui_.GetUnidadVariable(tipo_, Variable) : Unidad;
    Rejilla.addWidget(new QLabel(QString::fromStdString(Etiqueta)), fila, 0);
    Rejilla.addWidget(edit, fila, 1);
    auto* etiquetaUnidad = new QLabel(QString::fromStdString(unidad));
    // The name ties the label to its edit; TDialogoBomba finds its units by it.
    etiquetaUnidad->setObjectName(QString::fromStdString("Unidad" + Variable));
    Rejilla.addWidget(etiquetaUnidad, fila, 2);
    verificador_.Agregar(*edit, Regla, std::move(Longitud), std::move(Despues));
    return *edit;
}

double TDialogoElemento::Leido(const std::string& Variable) { return gui_.GetValorVariable(tipo_, Variable, id_); }

double TDialogoElemento::Numero(const QLineEdit& Edit) { return LeerReal(Edit.text().toStdString()); }

// The dialog's result is Accepted even after a failed update, so a caller cannot tell from it
// whether the data was stored.
void TDialogoElemento::BtnAceptarClick() {
    try {
        Actualizar();
    } catch (const std::exception& e) {
        mensajes_.Mostrar(prefijoError_ + e.what());
    }
    accept();
}
