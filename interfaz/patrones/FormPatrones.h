#pragma once
// "Edición de Patrones": creates, edits, deletes, loads, saves, normalises and assigns the
// network's demand patterns, with their chart and an interpolation viewer. Every change goes
// straight into the network through the GUI controller.
#include <QDialog>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QChart;
class QChartView;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TControlGUI;
class TStringGrid;

class TFormPatrones : public QDialog {
    Q_OBJECT
public:
    TFormPatrones(TServiciosInterfaz& servicios, QWidget* duenio);

    // Editable when a pattern other than "CONSTANTE" is selected: shows or hides the editing
    // controls and, when editable, the selected pattern.
    void ActualizarControles();
    // The selected pattern in the grid and on the chart.
    void MostrarPatron();
    // "Crear", "Borrar", "Actualizar" and "Cargar".
    void CrearPatron();
    void BorrarPatron();
    void GuardarTabla();
    void CargarPatron();

private:
    void CrearControles();
    void Conectar();
    // The selected pattern's 1-based position in the pattern collection.
    int Indice() const;
    void LlenarLista();
    // Empties chart and grid and leaves a header row and an empty row.
    void ReiniciarVista();
    void SetEditable(bool editable);

    void CmbBoxPatronesChange();
    void BtnPredeterminarClick();
    void BitBtnAdicioanrMultClick();
    void BitBtnEliminarMultClick();
    void BtnNormalizarClick();
    void BtnVmClick();
    void BtnSalvarClick();
    void UpDown1Click();
    void StrGrMultiplicadoresMouseDown(int fila, int columna);

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;

    QComboBox* CmbBoxPatrones;
    QPushButton* BtnEliminar;
    QPushButton* BtnPredeterminar;
    QFrame* PnlNuevoPatron;
    QLineEdit* TxtNuevoPatron;
    QPushButton* BtnCrear;
    QFrame* PnlMultiplicadores;
    TStringGrid* StrGrMultiplicadores;
    QPushButton* BitBtn1;
    QFrame* PnlEditMult;
    QPushButton* BitBtnAdicioanrMult;
    QPushButton* BitBtnEliminarMult;
    QFrame* PnlViewMult;
    QLineEdit* txtMinutos;
    QSpinBox* UpDown1;
    QLineEdit* txtHora;
    QLineEdit* txtValor;
    QPushButton* BtnNormalizar;
    QPushButton* BtnVm;
    QFrame* PnlIO;
    QPushButton* BtnCargar;
    QPushButton* BtnSalvar;
    QChart* grafico_;
    QChartView* ChartPatron;
};
