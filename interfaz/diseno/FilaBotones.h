#pragma once
// The buttons of the design forms: named push buttons in a row along the bottom, right-aligned.
#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

QPushButton* CrearBoton(const QString& Texto, const char* Nombre, QWidget* Padre);
// The buttons in a row, in order, after a stretch.
QHBoxLayout* FilaBotones(std::initializer_list<QWidget*> Botones);
