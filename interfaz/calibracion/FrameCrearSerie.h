#pragma once
// Creates the measured series of one element and variable from a file of measured values
// (".val": "hh:mm", TAB, value on each line).
#include <QFrame>
#include <functional>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFrameCrearSerie : public QFrame {
    Q_OBJECT
public:
    TFrameCrearSerie(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    // Kinds (first selected), then the kind's elements, series variables and units.
    void Inicializar();
    // Refuses a missing file; asks before replacing an existing measured series, which stays
    // until the new file has been read.
    void CrearSerie();

    QPushButton& Cancelar() { return *BtnCancelar; }

public slots:
    void ComboBoxTipoElementoChange();
    void ComboBoxVariableChange();
    void BtnExaminarArchivoClick();
    void BtnCrearClick();

private:
    std::string Texto(const QComboBox& combo) const;
    void LlenarElementos();
    void LlenarUnidades();
    void Atender(const std::function<void()>& accion);

    TServiciosInterfaz& servicios_;
    QLineEdit* EditDescripcion;
    QComboBox* ComboBoxTipoElemento;
    QComboBox* ComboBoxIdElemento;
    QComboBox* ComboBoxVariable;
    QComboBox* ComboBoxUnidad;
    QLineEdit* EditNombreArchivo;
    QToolButton* BtnExaminarArchivo;
    QPushButton* BtnCrear;
    QPushButton* BtnCancelar;
};
