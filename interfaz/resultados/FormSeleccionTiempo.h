#pragma once
// The small always-on-top window "Hora" that steps through the result times of an
// extended-period run; every choice becomes the program's time at once and redraws the map
// ("2D") or the 3D chart ("3D").
#include <QWidget>
#include <functional>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class Chart3D;
class QComboBox;
class QToolButton;
class TListaGenerica;

// Two arrow buttons holding a position within a range, without wrapping.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* padre = nullptr);

    int Posicion() const { return posicion_; }
    void SetPosicion(int posicion);
    // The position is kept inside the new range.
    void SetRango(int minimo, int maximo);

signals:
    // After a button moved the position (or tried to, at an end).
    void Pulsado();

private:
    void Avanzar(int paso);

    int minimo_ = 0;
    int maximo_ = 100;
    int posicion_ = 0;
};

class TFormSeleccionTiempo : public QWidget {
    Q_OBJECT
public:
    // The one window of the process, made on the first call with the given owner.
    static TFormSeleccionTiempo& GetInstance(TServiciosInterfaz& servicios, QWidget* duenio);

    // Lists the times' labels, selects the program's current time and redraws the map.
    void CargarTiempos(TListaGenerica& tiempos);
    void SetVista(const std::string& vista) { vista_ = vista; }
    const std::string& GetVista() const { return vista_; }
    void SetChart3D(Chart3D* chart) { chart3D_ = chart; }
    // The selected time becomes the program's; then the view redraws.
    void AplicarTiempo();

private:
    TFormSeleccionTiempo(TServiciosInterfaz& servicios, QWidget* duenio);
    // Selects the entry, moves the up-down there and applies it.
    void Seleccionar(int indice);
    void UpDown1Click();
    void Atender(const std::function<void()>& accion);

    TServiciosInterfaz& servicios_;
    QComboBox* CmbTimes;
    TUpDown* UpDown1;
    QToolButton* BtnRetrocederTodo;
    QToolButton* BtnAdelantarTodo;
    std::string vista_;
    Chart3D* chart3D_ = nullptr;
};
