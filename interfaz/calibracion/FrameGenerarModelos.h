#pragma once
// Runs the checked scenarios over an extended period and keeps the results of the checked pipes
// and nodes as computed series; a read-only track bar follows the run.
#include <QFrame>
#include <memory>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QCheckBox;
class QListWidget;
class QSlider;
class QTextEdit;
class QToolButton;
class TFrameDatosPeriodoExtendido;
class TFrameListaChequeoGenerica;
class TListaIDs;
class TModeloProgresoTrackBar;

class TFrameGenerarModelos : public QFrame {
    Q_OBJECT
public:
    TFrameGenerarModelos(TServiciosInterfaz& servicios, QWidget* padre = nullptr);
    ~TFrameGenerarModelos() override;

    // Scenarios (all checked), the controller's period times, the progress model, and every pipe
    // and node unchecked.
    void Inicializar();
    void RefrescarEscenarios();
    // Resets the bar, writes the period times and runs the checked scenarios.
    void Ejecutar();

public slots:
    void CheckBoxSeleccionarTodasClick();
    void CheckBoxSoltarTodosClick();
    // Shows the selected scenario's description.
    void CheckListBoxEscenariosClick();
    void BtnEjecutarClick();

private:
    void ActualizarSelecciones();

    TServiciosInterfaz& servicios_;
    QListWidget* CheckListBoxEscenarios;
    QCheckBox* CheckBoxSeleccionarTodas;
    QCheckBox* CheckBoxSoltarTodos;
    QTextEdit* RichEditDescripcionEscenario;
    TFrameDatosPeriodoExtendido* FrameDatosPeriodoExtendido;
    TFrameListaChequeoGenerica* FrameListaChequeoTubos;
    TFrameListaChequeoGenerica* FrameListaChequeoNodos;
    QToolButton* BtnEjecutar;
    QSlider* TrackBarGeneracionModelos;
    std::unique_ptr<TModeloProgresoTrackBar> progreso_;
    // The items the pipe and node entries carry.
    std::unique_ptr<TListaIDs> tubos_;
    std::unique_ptr<TListaIDs> nodos_;
};
