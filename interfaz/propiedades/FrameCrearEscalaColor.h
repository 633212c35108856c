#pragma once
// The scale editor: a name box and a row of colour panels, one per colour of the scale being made
// or changed, with buttons to add a colour, take off the last one and save the scale.
#include <QWidget>
#include <string>
#include <vector>

#include "interfaz/propiedades/PanelColor.h"
#include "interfaz/servicios/ServiciosInterfaz.h"
#include "logica/utilidades/IntegerList.h"

class QLineEdit;
class QPushButton;
class TControlGUI;

class TFrameCrearEscalaColor : public QWidget {
    Q_OBJECT
public:
    // Panel k sits at (kIzquierdaPanel + kPasoPanel k, kArribaPanel), kLadoPanel square.
    static constexpr int kIzquierdaPanel = 10, kPasoPanel = 32, kArribaPanel = 30, kLadoPanel = 30;

    TFrameCrearEscalaColor(TServiciosInterfaz& servicios, QWidget* padre);

    void Inicializar();
    // "Agregar color": the colour dialog; an accepted colour becomes a new last panel.
    void ElegirColor();
    void AgregarPanelColor(TColor Color);
    void QuitarUltimoColor();
    void QuitarTodos();
    // No panels and an empty name.
    void Limpiar();
    void ModoCrear();
    void ModoActualizar();
    void CargarEscala(const std::string& Nombre);
    // Empty name: "Debe escribir un nombre para la escala".
    std::string GetNombreEscala() const;
    // No panel: "Debe elegir al menos un color".
    TIntegerList GetColores() const;
    // Changes the colours of the scale of that name, or adds a scale when there is none.
    void GuardarEscala();

    int GetNumPaneles() const { return static_cast<int>(paneles_.size()); }
    TPanelColor& GetPanel(int k) const { return *paneles_.at(k); }
    // The save button ("Crear" or "Actualizar"); its owner decides what a press does.
    QPushButton& BotonGuardar() const { return *BtnGuardarEscala; }

private:
    TServiciosInterfaz& servicios_;
    TControlGUI* gui_ = nullptr;
    TColor ultimoColor_ = kColorNegro;  //!< the colour dialog opens at the last colour accepted
    std::vector<TPanelColor*> paneles_;  //!< in order; panel k is named "FramePanelColor" + k
    QLineEdit* EditNombreEscala;
    QPushButton* BtnAgregarColor;
    QPushButton* BtnEliminarColor;
    QPushButton* BtnGuardarEscala;
};
