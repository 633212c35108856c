#pragma once
// Narrows the series by element kind, variable and element, checks some of them, and creates,
// imports, exports and deletes series. Series are named scenario:variable:kind:element.
#include <QFrame>
#include <functional>
#include <string>
#include <vector>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class TFrameListaChequeoGenerica;

class TFrameElegirSeries : public QFrame {
    Q_OBJECT
public:
    TFrameElegirSeries(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    // Kinds with series (first selected), their variables, units and elements, and the series.
    void Inicializar();
    // "Todos", then the elements with measured series of the kind and variable.
    void LlenarElementos();
    // Units again, then the series of the kind and variable (of the chosen element unless
    // "Todos"), unchecked unless "Seleccionar todos" is checked.
    void RefrescarSeries();
    std::vector<std::string> GetSeriesMarcadas() const;
    std::string GetTipo() const;
    std::string GetVariable() const;
    std::string GetUnidad() const;
    // Asks for a file and writes the series into it in the format of the chosen filter.
    void Exportar(std::vector<std::string> series);

    TFrameListaChequeoGenerica& ListaSeries() { return *FrameListaChequeoSeries; }

signals:
    // The choice of series shown changed: kind, variable, unit, element or checks.
    void SeleccionCambiada();
    // Series were created or imported.
    void SeriesAgregadas();

public slots:
    void ComboBoxTipoElementoChange();
    void ComboBoxVariableChange();
    void ComboBoxIdElementoChange();
    void ComboBoxUnidadesChange();
    void BtnCrearSerieClick();
    void BtnImportarClick();
    void BtnExportarSeriesClick();
    void BtnEliminarSeriesClick();
    void ItemEliminarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void LlenarVariables();
    void Importar();
    void Atender(const std::function<void()>& accion);

    TServiciosInterfaz& servicios_;
    QComboBox* ComboBoxTipoElemento;
    QComboBox* ComboBoxVariable;
    QComboBox* ComboBoxUnidades;
    QComboBox* ComboBoxIdElemento;
    TFrameListaChequeoGenerica* FrameListaChequeoSeries;
    QPushButton* BtnCrearSerie;
    QPushButton* BtnImportar;
    QPushButton* BtnExportarSeries;
    QPushButton* BtnEliminarSeries;
    QMenu* PopupMenuEliminarSerie;
    QAction* ItemEliminar;
};
