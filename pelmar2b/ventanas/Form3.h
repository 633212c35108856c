#pragma once
// "Datos Generales del RLAF": the emitter law, the temperature and the uniformity data of the
// current project; "Aceptar" stores them (and the emitter coefficient k) and closes.
#include <QDialog>
#include <QLineEdit>

#include "interfaz/servicios/ServicioMensajes.h"
#include "pelmar2b/Riego.h"

namespace pelmar2b {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre);

    void FormActivate();

public slots:
    void BitBtn1Click();
    void BitBtn2Click() { reject(); }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLineEdit& Edit(const char* nombre) const;

    IServicioMensajes& mensajes_;
    Riego& proyecto_;
};

}  // namespace pelmar2b
