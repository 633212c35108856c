#pragma once
// The four strategy choosers of the calibration genetic algorithm. Each shows the strategy names
// the calibration publishes, a sub-frame with the chosen strategy's own parameters, and builds
// the strategy from its controls.
#include <QFrame>
#include <QGroupBox>
#include <functional>
#include <memory>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TMetodoGeneracionInicial;
class TMetodoMutacion;
class TMetodoReproduccion;
class TMetodoSeleccion;

// A group with a drop-down of strategy names and a panel holding the chosen one's sub-frame.
class TFrameMetodoAG : public QGroupBox {
    Q_OBJECT
public:
    TFrameMetodoAG(TServiciosInterfaz& servicios, const char* titulo, const char* nombreCombo, const char* nombrePanel,
                   QWidget* padre);
    std::string GetNombre() const;
    QWidget* GetSubframe() const { return subframe_; }

protected:
    // Destroys what the panel holds, then places the new sub-frame (may be null) in it.
    void CambiarSubframe(QWidget* subframe);
    // Shows the sub-frame made by crear; any failure reaches the user as the message.
    void MostrarSeguro(const std::string& mensaje, const std::function<void()>& crear);
    TServiciosInterfaz& servicios_;
    QComboBox* Combo;
    QWidget* Panel;

private:
    QWidget* subframe_ = nullptr;
};

class TFrameMetodoGeneracionInicialActual : public QFrame {
public:
    explicit TFrameMetodoGeneracionInicialActual(QWidget* padre);
    QLabel* LabelTipoActual;
    QLabel* LabelVariableActual;
};

class TFrameMetodoGeneracionInicialAleatoria : public QFrame {
public:
    explicit TFrameMetodoGeneracionInicialAleatoria(QWidget* padre);
    QLineEdit* EditValorMinimo;
    QLineEdit* EditValorMaximo;
    QComboBox* ComboBoxUnidades;
};

class TFrameMetodoGeneracionInicial : public TFrameMetodoAG {
    Q_OBJECT
public:
    TFrameMetodoGeneracionInicial(TServiciosInterfaz& servicios, QWidget* padre = nullptr);
    void Inicializar();
    // The bounds are read in the chosen unit and handed over in the variable's internal unit.
    std::unique_ptr<TMetodoGeneracionInicial> CrearMetodo() const;

public slots:
    void ComboBoxMetodoGeneracionInicialChange();

private:
    void MostrarSubframe();
};

class TFrameMetodoMutacionAleatoria : public QFrame {
public:
    explicit TFrameMetodoMutacionAleatoria(QWidget* padre);
    QLineEdit* EditAmplitud;
};

class TFramMetodoMutacion : public TFrameMetodoAG {
    Q_OBJECT
public:
    TFramMetodoMutacion(TServiciosInterfaz& servicios, QWidget* padre = nullptr);
    void Inicializar();
    std::unique_ptr<TMetodoMutacion> CrearMetodo() const;

public slots:
    void ComboBoxMutacionChange();

private:
    // The probability the calibration holds, then the sub-frame of the chosen item.
    void Mostrar();
    QLineEdit* EditProbabilidadMutacion;
};

class TFrameMetodoReproduccionNPuntos : public QFrame {
public:
    explicit TFrameMetodoReproduccionNPuntos(QWidget* padre);
    QLineEdit* EditPorcentaje;
};

class TFrameMetodoReproduccion : public TFrameMetodoAG {
    Q_OBJECT
public:
    TFrameMetodoReproduccion(TServiciosInterfaz& servicios, QWidget* padre = nullptr);
    void Inicializar();
    // Built over the mutation method the calibration holds now.
    std::unique_ptr<TMetodoReproduccion> CrearMetodo() const;

public slots:
    void ComboBoxMetodoReproduccionChange();

private:
    void MostrarSubframe();
};

class TFrameMetodoSeleccion : public TFrameMetodoAG {
    Q_OBJECT
public:
    TFrameMetodoSeleccion(TServiciosInterfaz& servicios, QWidget* padre = nullptr);
    void Inicializar();
    // Built with the population and the fitness series the calibration holds now.
    std::unique_ptr<TMetodoSeleccion> CrearMetodo() const;
};
