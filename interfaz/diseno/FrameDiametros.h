#pragma once
// The commercial diameter sets of the design services: a saved set is only shown; a set typed
// in and added becomes the set in use for design.
#include <QFrame>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class IServicioMensajes;
class TStringGrid;

class TFrameDiametros : public QFrame {
    Q_OBJECT
public:
    TFrameDiametros(IServicioMensajes& Mensajes, QWidget* Padre);

    // Units and saved sets from the services, the set in use selected and shown.
    void Inicializar();
    // Either radio button: the grid emptied, then the entry mode sized from the count or the
    // selected saved set shown.
    void RadioButtonClick();
    void ListBoxDiametrosGuardadosClick();
    // With a count typed, the grid sized to it and emptied.
    void SpinEditNumDiametrosChange();
    // Adds the typed set, makes it the set in use and selects it in the saved list.
    void BtnAgregarClick();

private:
    // Every saved set, the set in use selected.
    void LlenarGuardados();
    void MostrarConjunto();
    // The grid gets count + 1 rows.
    void DimensionarGrid();
    void ModoEntrada(bool Entrada);

    IServicioMensajes& mensajes_;
    QRadioButton* RadioButtonDiamUsuario;
    QRadioButton* RadioButtonCargarDiametros;
    QSpinBox* SpinEditNumDiametros;
    QComboBox* ComboBoxUnidadesDiametros;
    QLineEdit* EditNombreConjunto;
    QPushButton* BtnAgregar;
    QListWidget* ListBoxDiametrosGuardados;
    TStringGrid* StringGridDiametros;
};
