#pragma once
// Base of the small question boxes of the main window: white, a framed bevel around the message
// label and a row of buttons, each closing with its modal result. Enter presses the default
// button; Escape gives the Escape result; the window's close box gives "cancel" (2).
#include <QDialog>
#include <string>
#include <vector>

#include "interfaz/servicios/ServicioMensajes.h"

class QLabel;

struct TBotonDialogo {
    const char* nombre;
    const char* titulo;
    TResultadoModal resultado;
};

class TDialogoPregunta : public QDialog {
    Q_OBJECT
public:
    void SetMensaje(const std::string& texto);

protected:
    // The first button is the default one.
    TDialogoPregunta(const char* titulo, const std::vector<TBotonDialogo>& botones, TResultadoModal resultadoEscape,
                     QWidget* duenio);

    void keyPressEvent(QKeyEvent* evento) override;
    void reject() override;

    QLabel* Label1;

private:
    TResultadoModal resultadoEscape_;
};
