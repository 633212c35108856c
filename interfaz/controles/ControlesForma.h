#pragma once
// Named controls of the main program's windows, made one way: buttons never act as
// the dialog's default on Enter unless told, edits may be read-only.
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ControlesForma {

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto, const char* pista = nullptr);
QFrame* Panel(QWidget* padre, const char* nombre);
QLineEdit* Edit(QWidget* padre, const char* nombre, bool soloLectura = false);
QLabel* Etiqueta(QWidget* padre, const std::string& texto, const std::string& nombre = "");

}  // namespace ControlesForma
