#pragma once
// What the two curve-point forms share: "Nombre" with the curve's name control, the point grid
// with its "+" and "-" buttons, the form's own button and "Cerrar".
#include <QDialog>

class IServicioMensajes;
class QPushButton;
class TControlGUI;
class TStringGrid;

class TFormPuntosCurva : public QDialog {
    Q_OBJECT
protected:
    // Takes the name control and the own button into the layout.
    TFormPuntosCurva(IServicioMensajes& Mensajes, QWidget* Duenio, const QString& Titulo, QWidget& Nombre,
                     QPushButton& Boton);

    TControlGUI& gui_;
    IServicioMensajes& mensajes_;
    TStringGrid* SGRPuntos;
    QPushButton* BTNAgregarFila;
    QPushButton* BTNRemoverFila;
};
