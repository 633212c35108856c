#pragma once
// Choice between making a valve or pump together with a new pipe and putting it on an existing
// pipe (one that is neither a valve nor a pump), with accept and cancel buttons.
#include <QWidget>
#include <string>

class QComboBox;
class QFrame;
class QPushButton;
class QRadioButton;

class TFrameCrearAccesorio : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCrearAccesorio(QWidget* padre);

    // Accepted, the pipe list filled (the first chosen) and "new pipe" selected.
    void Inicializar();
    void RecargarTubos();
    bool GetAceptado() const { return aceptado_; }
    bool GetTuboNuevo() const;
    std::string GetIdTubo() const;
    // Captions of the two choices.
    void Rotular(const QString& tuboNuevo, const QString& tuboExistente);

    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

private:
    void MostrarPanelTubo();

    QRadioButton* RadioButtonTuboNoExiste;
    QRadioButton* RadioButtonTuboExistente;
    QFrame* PanelIdTubo;
    QComboBox* ComboBoxIdTubo;
    bool aceptado_ = true;
};
