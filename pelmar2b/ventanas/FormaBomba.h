#pragma once
// Pump form: the current pump against the one the critical sub-module needs; "&Si" lowers the
// station's head to the needed one and checks the network again.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "interfaz/servicios/ServicioMensajes.h"
#include "pelmar2b/Riego.h"

class QGridLayout;

namespace pelmar2b {

class TFormaBomba : public QDialog {
    Q_OBJECT
public:
    TFormaBomba(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre);

    void FormShow();

public slots:
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* Grupo(const QString& titulo, const char* presion, const char* potencia, const char* requerida,
                   const char* eficiencia);

    IServicioMensajes& mensajes_;
    Riego& proyecto_;
    QLabel* Label19;
    QLabel* Label20;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

}  // namespace pelmar2b
