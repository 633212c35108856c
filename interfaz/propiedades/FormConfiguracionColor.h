#pragma once
// "Configuración de Propiedades Gráficas": the colour scales (list, editor and the scale of each
// drawing target) and the graphic options of the map and of the surfaces.
#include <QDialog>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TControlGUI;
class TFrameCrearEscalaColor;
class TFrameListaEscalas;
class TPanelColor;

class TFormConfiguracionColor : public QDialog {
    Q_OBJECT
public:
    TFormConfiguracionColor(TServiciosInterfaz& servicios, QWidget* duenio);

    void CargarValores();
    void LlenarDestinos();
    void CargarOpcionesSuperficie();
    // Selects the target in the list and marks its scale (the targets given always exist).
    void SeleccionarElemento(const std::string& Destino);
    void EditarEscalaSeleccionada();
    // Every box is read before any option is stored; a box that is no number stores nothing.
    void Aceptar();

private:
    QWidget* CrearPaginaEscalas();
    QWidget* CrearPaginaOpciones();
    std::string DestinoElegido() const;
    void MostrarEscalaActual();
    void GuardarEscala();

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    QTabWidget* PagOpciones;
    TFrameListaEscalas* FrameListaEscalas;
    TFrameCrearEscalaColor* FrameCrearEscalaColor;
    QLabel* LabelEscalaActual;
    QComboBox* CmbElementos;
    QPushButton* BtnEditar;
    QLineEdit* EditTamanoNodos;
    QLineEdit* EditAnchoFlechas;
    QLineEdit* EditAltoFlechas;
    QLineEdit* EditGrosorTuberias;
    QLineEdit* EditTamanoEjes;
    TPanelColor* PanelFondo;
    QLineEdit* EditNumCurvas;
    QLineEdit* EditResolucionHorizontal;
    QLineEdit* EditResolucionVertical;
    QLineEdit* EditExponente;
    QLineEdit* EditTransparencia;
};
