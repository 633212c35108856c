#pragma once
// The three times of an extended-period run (start, duration, step) as "hh:mm" texts. The edits
// take no typing: pressing one asks for the time in the time popup laid over it.
#include <QFrame>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QLineEdit;

class TFrameDatosPeriodoExtendido : public QFrame {
    Q_OBJECT
public:
    TFrameDatosPeriodoExtendido(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    void SetDatos(const std::string& horaInicial, const std::string& duracion, const std::string& delta);
    std::string GetHoraInicial() const;
    std::string GetDuracion() const;
    std::string GetDelta() const;
    // The controller's start time, duration and step.
    void MostrarTiemposControlador();
    // Start time, duration and step to the controller, in this order.
    void AplicarTiemposControlador() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Hides the edit, asks for a time at its top-left corner and shows the answer in it.
    void PedirHora(QLineEdit& edit);

    TServiciosInterfaz& servicios_;
    QLineEdit* TxtHoraIni;
    QLineEdit* TxtDuracion;
    QLineEdit* TxtDelta;
};
