#pragma once
// Reading the edits of Pelmar's forms and the text of an error a form shows.
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <string>

#include "interfaz/servicios/ServicioMensajes.h"

namespace pelmar2b {

// The edit's number; a text that is not one raises TConversionException.
double RealDe(const QLineEdit& Edit);
double RealDe(const QString& Texto);

// The edit's whole number; other texts raise TConversionException.
int EnteroDe(const QLineEdit& Edit);

// Prefijo + the error's class name + "\n" + its message.
std::string MensajeErrorForma(const std::string& Prefijo, const std::exception& Error);

// Prefix of the errors of the forms that show them under a plain "Error".
inline constexpr const char* kPrefijoError = "Error :   \n";

// Runs a form's action; an error is shown as Prefijo + class name + "\n" + message.
template <class F>
void Atrapar(IServicioMensajes& Mensajes, const std::string& Prefijo, F&& Accion) {
    try {
        Accion();
    } catch (const std::exception& e) {
        Mensajes.Mostrar(MensajeErrorForma(Prefijo, e));
    }
}

// A row of a form's grid: caption, edit (named as given) and unit.
struct TFilaCampo {
    QLabel* titulo;
    QLineEdit* edit;
    QLabel* unidad;
    void SetVisible(bool visible) const;
};
TFilaCampo AgregarCampo(QGridLayout& Grid, int Fila, const QString& Titulo, const char* Nombre,
                        const QString& Unidad = {}, const QString& Inicial = {});

// An edit of a form: its name, caption, unit and first text.
struct TCampo {
    const char* edit;
    const char* titulo;
    const char* unidad;
    const char* inicial;
};

// A button named as given, added at the end of the row.
inline QPushButton* Boton(QWidget* padre, QBoxLayout* fila, const char* nombre, const char* texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    fila->addWidget(b);
    return b;
}

// A number as the forms write it ('.' as decimal separator).
QString TextoReal(double Valor);

}  // namespace pelmar2b
