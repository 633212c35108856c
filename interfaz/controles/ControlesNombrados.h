#pragma once
// Controls made with only an object name, for the option frames that lay them out themselves,
// and the text of an edit.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

template <class Control>
Control* Nombrado(Control* control, const char* nombre) {
    control->setObjectName(nombre);
    return control;
}

inline QComboBox* Combo(const char* nombre, QWidget* padre) { return Nombrado(new QComboBox(padre), nombre); }
inline QLabel* Etiqueta(const char* nombre, QWidget* padre) { return Nombrado(new QLabel(padre), nombre); }
inline QLineEdit* Edit(const char* nombre, QWidget* padre) { return Nombrado(new QLineEdit(padre), nombre); }
inline QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
    return Nombrado(new QPushButton(texto, padre), nombre);
}

inline std::string Texto(const QLineEdit& edit) { return edit.text().toStdString(); }
