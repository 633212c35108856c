#pragma once
// The "Anterior" and "Siguiente" buttons of the chart forms: a read-only number edit between
// them, each button in the row of its caption.
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelmar2b {

inline QLineEdit* FilaNavegacion(QWidget* padre, QBoxLayout& fila, const QString& rotulo, const char* edit,
                                 const char* anterior, const char* siguiente) {
    fila.addWidget(new QLabel(rotulo, padre));
    auto* numero = new QLineEdit(padre);
    numero->setObjectName(edit);
    numero->setReadOnly(true);
    numero->setMaximumWidth(50);
    fila.addWidget(numero);
    for (const auto& [nombre, texto] : {std::pair{anterior, "Anterior"}, std::pair{siguiente, "Siguiente"}}) {
        auto* boton = new QPushButton(texto, padre);
        boton->setObjectName(nombre);
        fila.addWidget(boton);
    }
    return numero;
}

}  // namespace pelmar2b
