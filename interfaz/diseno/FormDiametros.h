#pragma once
// "Diámetros de Diseño": a new named set of commercial diameters, added to the design services
// and made the set in use.
#include <QDialog>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class IServicioMensajes;
class TStringGrid;

class TFormDiametros : public QDialog {
    Q_OBJECT
public:
    TFormDiametros(IServicioMensajes& Mensajes, QWidget* Duenio);

    // Empties the form for a new set; Lista is refilled once the set is added.
    void Inicializar(QListWidget& Lista);
    // "Agregar": checks the name, the count and every cell, adds the set in the order of its
    // rows, makes it the set in use, refills the list and closes.
    void BtnAgregarClick();

private:
    // The grid gets count + 1 rows.
    void SpinEditNumDiametrosChange();

    IServicioMensajes& mensajes_;
    QPointer<QListWidget> lista_;
    QSpinBox* SpinEditNumDiametros;
    QLineEdit* EditNombreConjunto;
    QComboBox* ComboBoxUnidadesDiametros;
    TStringGrid* StringGridDiametros;
};
