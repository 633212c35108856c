/*
 * Hooks each registered field to a focus filter whose two callbacks run Entrar and Salir. Both
 * share anterior_, a single slot for all the fields, so the code relies on a field being entered
 * before it is left and on one field having the focus at a time. The background colour is the only
 * record of a refusal, and Rechazado reads it back.
 */
#include "interfaz/dialogos/VerificadorCampos.h"

#include <QLineEdit>
#include <exception>

#include "interfaz/servicios/FiltroFoco.h"
#include "interfaz/servicios/ServicioMensajes.h"
#include "logica/utilidades/FormatoNumerico.h"

void TVerificadorCampos::Agregar(QLineEdit& Edit, TReglaCampo Regla, std::function<double()> Longitud,
                                 std::function<void()> Despues) {
    filtros_.emplace_back(new TFiltroFoco(
        Edit, [this, &Edit] { Entrar(Edit); },
        [this, &Edit, Regla, Longitud = std::move(Longitud), Despues = std::move(Despues)] {
            Salir(Edit, Regla, Longitud, Despues);
        }));
}

TVerificadorCampos::~TVerificadorCampos() {
    // A filter already destroyed elsewhere leaves a null QPointer, and deleting null does nothing.
    for (const QPointer<TFiltroFoco>& filtro : filtros_) delete filtro.data();
}

void TVerificadorCampos::Pintar(QLineEdit& Edit, bool Rechazado) {
    QPalette paleta = Edit.palette();
    paleta.setColor(QPalette::Base, Rechazado ? Qt::red : Qt::white);
    Edit.setPalette(paleta);
}

bool TVerificadorCampos::Rechazado(const QLineEdit& Edit) { return Edit.palette().color(QPalette::Base) == Qt::red; }

void TVerificadorCampos::Entrar(QLineEdit& Edit) {
    anterior_ = Edit.text().toStdString();
    Pintar(Edit, false);
}

void TVerificadorCampos::Salir(QLineEdit& Edit, TReglaCampo Regla, const std::function<double()>& Longitud,
                               const std::function<void()>& Despues) {
    try {
        // Without a length function the bound is 0, so a Posicion field would then accept nothing
        // but 0.
        const double valor = VerificarCampo(Edit.text().toStdString(), Regla, Longitud ? Longitud() : 0);
        Edit.setText(QString::fromStdString(FormatearReal(valor)));
        Pintar(Edit, false);
    } catch (const std::exception& e) {
        mensajes_.Mostrar(e.what());
        Pintar(Edit, true);
        Edit.setText(QString::fromStdString(anterior_));
        return;
    }
    if (!Despues) return;
    // A separate try, so an error in the follow-up neither reddens the field nor undoes its valid
    // value.
    try {
        Despues();
    } catch (const std::exception& e) {
        mensajes_.MostrarError(e.what());
    }
}
