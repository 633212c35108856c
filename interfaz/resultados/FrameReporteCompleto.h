#pragma once
// Choice of an element kind, one of its variables and a unit, and the export of that variable's
// full time history for every element of the kind to a text file.
#include <QFrame>
#include <functional>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QComboBox;
class QPushButton;

class TFrameReporteCompleto : public QFrame {
    Q_OBJECT
public:
    TFrameReporteCompleto(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    // The kinds (first selected), the kind's variables (first selected), the variable's units.
    void Inicializar();
    // Asks for a ".txt" file and writes the report into it; nothing when cancelled.
    void Exportar();

public slots:
    void ComboBoxTipoElementoChange();
    void ComboBoxVariableChange();
    // The chosen unit becomes the variable's display unit.
    void ComboBoxUnidadesChange();
    void BtnExportarSeriesClick();

private:
    std::string Tipo() const;
    std::string Variable() const;
    void LlenarVariables();
    void LlenarUnidades();
    void Atender(const std::function<void()>& accion);

    TServiciosInterfaz& servicios_;
    QComboBox* ComboBoxTipoElemento;
    QComboBox* ComboBoxVariable;
    QComboBox* ComboBoxUnidades;
    QPushButton* BtnExportarSeries;
};
