#pragma once
// "Usuario": the modal login asked before a database is opened or saved. It keeps the texts
// typed last; each showing forgets only the answer.
#include <QDialog>
#include <string>

#include "interfaz/principal/FramePreguntarUsuarioClave.h"

class IServicioVentanas;

class TFormPreguntarUsuarioClave : public QDialog {
    Q_OBJECT
public:
    explicit TFormPreguntarUsuarioClave(QWidget* Duenio = nullptr);

    // Shows the dialog modally; true when "Aceptar" closed it.
    bool Preguntar(IServicioVentanas& Ventanas);
    std::string GetUsuario() const { return FramePreguntarUsuarioClave->GetUsuario(); }
    std::string GetClave() const { return FramePreguntarUsuarioClave->GetClave(); }

    TFramePreguntarUsuarioClave* FramePreguntarUsuarioClave;
};
