#pragma once
// Network design form: the head available at the pumping station ("Hbomba =") and "Diseñar",
// which runs the design of the current project, shows its status and closes the form.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "interfaz/servicios/ServicioMensajes.h"
#include "pelmar2b/Riego.h"

namespace pelmar2b {

class TfrmDisRed : public QDialog {
    Q_OBJECT
public:
    TfrmDisRed(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre);

public slots:
    void BitBtn1Click();

private:
    IServicioMensajes& mensajes_;
    Riego& proyecto_;
    QLineEdit* Edit1;
};

}  // namespace pelmar2b
