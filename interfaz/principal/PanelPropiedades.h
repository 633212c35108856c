#pragma once
// The property panel of the main window: a group box per element kind in the tool panel, filled
// with the selected element's values in display units, whose boxes, combos, state groups and
// buttons write each change back to the model at once and redraw the map.
#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "interfaz/principal/ServiciosPrincipal.h"
#include "interfaz/principal/TablaPanel.h"
#include "interfaz/servicios/ServiciosInterfaz.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class TControlGUI;
class TFormEditarGeometria;
class TFormaInterfaz1;

class TPanelPropiedades : public QObject {
    Q_OBJECT
public:
    enum TTipoValidacion { tvEnteroPositivo, tvRealPositivo, tvReal };

    // Builds the eleven group boxes, hidden, at the end of the tool panel's layout.
    TPanelPropiedades(TFormaInterfaz1& Ventana, QWidget& Herramientas, const TServiciosPrincipal& Servicios);
    const std::vector<QGroupBox*>& Grupos() const { return grupos_; }

    // Opens a hidden tool panel first for the kinds that do so, then fills.
    void MostrarPanel(TTipoPanel Tipo, const std::string& ID);
    // Hides every property group box, shows the kind's one and fills it from the model.
    void CargarPanel(TTipoPanel Tipo, const std::string& ID);

    // Checks and rewrites an edit box's number; a refused text is reported, the box turns red
    // and shows the number it held on entering.
    bool ValidarValorPanel(QObject* Control, TTipoValidacion Tipo);
    void TextBoxFloatValOnEnter(QObject* Sender);

    double ValorAnterior = 0;
    int ValorEnteroAnterior = 0;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void CrearGrupo(QWidget& Herramientas, const TTipoElementoPanel& Tipo);
    template <class T>
    T& Control(const char* Nombre) const;
    std::string IdMostrado(const TTipoElementoPanel& Tipo) const;
    void Rechazar(QLineEdit& Caja, const std::string& Mensaje, const std::string& Anterior);
    // Runs a user's action; an error that nothing else takes goes to the error box.
    void Proteger(const std::function<void()>& Accion);
    // Writes the element (Escribir answers false when it stopped without writing), redraws;
    // a refused write is reported by kind and the panel refilled.
    void Escribir(const TTipoElementoPanel& Tipo, bool RedibujaTrasError, const std::function<bool()>& Escribir);
    void SalirCaja(const TTipoElementoPanel& Tipo, const TCajaPanel& Caja);
    void CambiarCombo(const TTipoElementoPanel& Tipo, const TComboPanel& Combo);
    void CambiarEstado(const TTipoElementoPanel& Tipo, int Item);
    void PulsarBoton(const TTipoElementoPanel& Tipo, const TBotonPanel& Boton);
    int MostrarDialogo(QDialog& Dialogo);

    TFormaInterfaz1& ventana_;
    TControlGUI& gui_;
    TServiciosPrincipal servicios_;
    TServiciosInterfaz interfaz_;
    std::vector<QGroupBox*> grupos_;
    // The value boxes and what their leaving writes.
    std::map<QObject*, std::pair<const TTipoElementoPanel*, const TCajaPanel*>> cajas_;
    TFormEditarGeometria* geometria_ = nullptr;
};
