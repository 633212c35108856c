#pragma once
// Yes/no question asked before something is replaced. A question shown starts with the answer
// No; closing the window by its frame counts as No.
#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

class TFormConfirmar : public QDialog {
    Q_OBJECT
public:
    TFormConfirmar(const std::string& pregunta, QWidget* duenio);

    // Sets the question; the window's width becomes the label's left edge + its width + 20.
    void SetPregunta(const std::string& texto);
    bool GetRespuesta() const { return respuesta_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Responder(bool respuesta);

    QLabel* LabelPregunta;
    QPushButton* BtnSi;
    QPushButton* BtnNo;
    bool respuesta_ = false;
};
