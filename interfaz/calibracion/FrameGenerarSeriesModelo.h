#pragma once
// Runs the current network over an extended period and keeps the computed values of the checked
// variables of the checked pipes and nodes as series.
#include <QFrame>
#include <memory>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QGroupBox;
class QPushButton;
class TFrameDatosPeriodoExtendido;
class TFrameListaChequeoGenerica;
class TListaIDs;

class TFrameGenerarSeriesModelo : public QFrame {
    Q_OBJECT
public:
    TFrameGenerarSeriesModelo(TServiciosInterfaz& servicios, QWidget* padre = nullptr);
    ~TFrameGenerarSeriesModelo() override;

    // The series variables of pipes and nodes, nothing checked; then Refrescar.
    void Inicializar();
    // The controller's period times, and every pipe and node, nothing checked; the checked
    // variables stay.
    void Refrescar();

public slots:
    // Period times to the controller, then the run and the series of the checked entries.
    void BtnGenerarSeriesClick();

private:
    TServiciosInterfaz& servicios_;
    QGroupBox* GroupBoxTubos;
    TFrameListaChequeoGenerica* ListaChequeoIdsTubos;
    TFrameListaChequeoGenerica* ListaChequeoVariablesTubo;
    QGroupBox* GroupBoxNodos;
    TFrameListaChequeoGenerica* ListaChequeoIdsNodos;
    TFrameListaChequeoGenerica* ListaChequeoVariablesNodos;
    TFrameDatosPeriodoExtendido* FrameDatosPeriodoExtendido;
    QPushButton* BtnGenerarSeries;
    // The items the pipe and node entries carry.
    std::unique_ptr<TListaIDs> tubos_;
    std::unique_ptr<TListaIDs> nodos_;
};
