#pragma once
// The small window "Mostrar grupo" that shows one given group, without being modal.
#include <QDialog>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class TFrameMostrarGrupo;

class TFormMostrarGrupo : public QDialog {
    Q_OBJECT
public:
    TFormMostrarGrupo(TServiciosInterfaz& servicios, QWidget* duenio, const std::string& ID);

    void MostrarGrupo(const std::string& ID);

private:
    TFrameMostrarGrupo* FrameMostrarGrupo;
};
