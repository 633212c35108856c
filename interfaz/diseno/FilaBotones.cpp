/*
 * Creates parented buttons and lays them out after a stretch; the row itself has no parent, so the
 * caller must add it to a layout.
 */
#include "interfaz/diseno/FilaBotones.h"

#include <QHBoxLayout>
#include <QPushButton>

QPushButton* CrearBoton(const QString& Texto, const char* Nombre, QWidget* Padre) {
    auto* boton = new QPushButton(Texto, Padre);
    boton->setObjectName(Nombre);
    return boton;
}

QHBoxLayout* FilaBotones(std::initializer_list<QWidget*> Botones) {
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (QWidget* boton : Botones) fila->addWidget(boton);
    return fila;
}
