#pragma once
// The display choices of the three families side by side, loaded from the GUI controller and
// handed back to it by "Aceptar".
#include <QWidget>
#include <memory>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QPushButton;
class TControlGUI;
class TFrameVisualizacionPropiedad;
class TListaGenerica;
struct TFamiliaVisual;

class TFrameVisualizacionPropiedades : public QWidget {
    Q_OBJECT
public:
    TFrameVisualizacionPropiedades(TServiciosInterfaz& servicios, QWidget* padre);
    ~TFrameVisualizacionPropiedades() override;

    void Inicializar();
    void CargarNodo();
    void CargarEmbalse();
    void CargarTubo();
    // The variable's units when it is among the family's visible variables, else an empty list.
    TListaGenerica& GetUnidades(const std::string& Tipo, const std::string& Variable);
    // Reservoirs, junctions and pipes, in this order.
    void Aplicar();
    void AplicarNodo();
    void AplicarEmbalse();
    void AplicarTubo();

    TFrameVisualizacionPropiedad& FrameVisPropNodo() const { return *nodo_; }
    TFrameVisualizacionPropiedad& FrameVisPropEmbalse() const { return *embalse_; }
    TFrameVisualizacionPropiedad& FrameVisPropTubo() const { return *tubo_; }
    QPushButton& BotonAceptar() const { return *BtnAceptar; }
    QPushButton& BotonCancelar() const { return *BtnCancelar; }

private:
    void Cargar(const TFamiliaVisual& Familia, TFrameVisualizacionPropiedad& Frame);
    void Aplicar(const TFamiliaVisual& Familia, const TFrameVisualizacionPropiedad& Frame);
    void ActualizarUnidades(const std::string& Tipo, TFrameVisualizacionPropiedad& Frame);

    TServiciosInterfaz& servicios_;
    TControlGUI* gui_ = nullptr;
    std::unique_ptr<TListaGenerica> sinUnidades_;
    TFrameVisualizacionPropiedad* nodo_;
    TFrameVisualizacionPropiedad* embalse_;
    TFrameVisualizacionPropiedad* tubo_;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;
};
