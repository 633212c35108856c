#pragma once
// Numbers typed in edits, each failure with the caller's own message.
#include <QLineEdit>
#include <string>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

inline std::string TextoCampo(const QLineEdit& edit) { return edit.text().toStdString(); }

inline double LeerRealCampo(const QLineEdit& edit, const std::string& mensaje) {
    double valor = 0;
    if (!IntentarLeerReal(TextoCampo(edit), valor)) throw NalvoError(mensaje);
    return valor;
}

inline int LeerEnteroCampo(const QLineEdit& edit, const std::string& mensaje) {
    int32_t valor = 0;
    if (!IntentarLeerEntero(TextoCampo(edit), valor)) throw NalvoError(mensaje);
    return valor;
}

// The value must lie within minimo..maximo; each side fails with its own message.
inline double LeerRealEntre(const QLineEdit& edit, double minimo, double maximo, const std::string& noNumerico,
                            const std::string& bajo, const std::string& alto) {
    const double valor = LeerRealCampo(edit, noNumerico);
    if (valor < minimo) throw NalvoError(bajo);
    if (valor > maximo) throw NalvoError(alto);
    return valor;
}

inline void MostrarReal(QLineEdit& edit, double valor) { edit.setText(QString::fromStdString(FormatearReal(valor))); }
