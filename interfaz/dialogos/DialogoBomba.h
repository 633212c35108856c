#pragma once
// The pump-curve dialog of the property panel: the three head and flow points and a chart of the
// curve, redrawn after every valid exit from a field.
#include <array>

#include "interfaz/dialogos/DialogoElemento.h"

class QChartView;

class TDialogoBomba : public TDialogoElemento {
    Q_OBJECT
public:
    TDialogoBomba(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID);

    QChartView& Grafico() const { return *ChartCurva; }

private:
    void Actualizar() override;
    void DibujarCurva();
    // The text of the edit's unit label.
    std::string Unidad(const QLineEdit& Edit) const;

    std::array<QLineEdit*, 3> EditH{};
    std::array<QLineEdit*, 3> EditQ{};
    QChartView* ChartCurva;
};
