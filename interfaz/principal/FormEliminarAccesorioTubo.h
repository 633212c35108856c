#pragma once
// Asks whether removing a valve or pump also removes the pipe that carries it.
#include <QDialog>

class QRadioButton;

class TFormEliminarAccesorioTubo : public QDialog {
    Q_OBJECT
public:
    explicit TFormEliminarAccesorioTubo(QWidget* Duenio);
    // True when "Eliminar el accesorio con el tubo" is checked.
    bool GetEliminar() const { return eliminar_; }

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void Actualizar();

    QRadioButton* RadioBtnEliminarAccesorio;
    QRadioButton* RadioBtnEliminarTubo;
    bool eliminar_ = false;
};
