#pragma once
// The list of colour scales: one grid row per scale with its name and its colour strip, the row
// of the scale assigned to one drawing target selected; a click assigns the clicked scale.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "interfaz/servicios/ServiciosInterfaz.h"
#include "interfaz/utilidades/IntegerMatrix.h"

class QPushButton;
class TControlGUI;
class TStringGrid;

class TFrameListaEscalas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLargoFranja = 170;   //!< strip cells of a row
    static constexpr int kAnchoNombre = 150;   //!< pixels of the name column
    static constexpr int kAnchoCelda = 2;      //!< pixels of a strip cell
    static constexpr int kAltoFila = 18;

    TFrameListaEscalas(TServiciosInterfaz& servicios, QWidget* padre);

    // Sizes the grid and the strip table for the scales there are now and marks the target's scale.
    void Inicializar(const std::string& Destino);
    void CargarEscalas();
    void DibujarCeldaEscala(const std::string& Nombre, int Fila);
    std::string GetEscalaSeleccionada() const;
    void EliminarEscala();
    void SeleccionarEscalaAsignada();
    void SetElemento(const std::string& Destino);

    TStringGrid& Grid() const { return *StringGridListaEscalas; }
    const TIntegerMatrix& GetColoresPintados() const { return *colores_; }
    QPushButton& BotonEditar() const { return *BtnEditar; }

signals:
    // A click on the grid gave the target the clicked scale.
    void escalaAsignada();
    // "Eliminar" took a scale out; targets that had it now have another.
    void escalaEliminada();

private:
    void AsignarSeleccionada();

    TServiciosInterfaz& servicios_;
    TControlGUI* gui_ = nullptr;
    std::string destino_;
    std::unique_ptr<TIntegerMatrix> colores_;  //!< strip colours painted, column c - 1 of grid column c
    TStringGrid* StringGridListaEscalas;
    QPushButton* BtnEditar;
    QPushButton* BtnEliminar;
};
