#pragma once
// "Geometría": the shape of one tank, a prism (width and length) or a cylinder (diameter), each
// dimension with its display unit. A click on a shape sets it on the tank at once; "Cancelar"
// and the close box give the tank back the shape it had when the window opened.
#include <QDialog>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TControlGUI;

class TFormEditarGeometria : public QDialog {
    Q_OBJECT
public:
    TFormEditarGeometria(TServiciosInterfaz& servicios, QWidget* duenio);

    void SetIdTanque(const std::string& ID) { idTanque_ = ID; }

    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    void AplicarForma();
    void BtnAceptarClick();
    // A dimension read in the tank's display unit, in the unit of the shape's variable shown beside it.
    double EnUnidadDe(const std::string& tipo, const std::string& variable, double valor) const;
    // The edit's text as a number above 0; otherwise raises the message.
    static double Dimension(const QLineEdit& edit, const std::string& mensaje);

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    std::string idTanque_;
    std::string formaInicial_;

    QRadioButton* RadioBtnPrisma;
    QRadioButton* RadioBtnCilindro;
    QLabel* LabelAncho;
    QLabel* LabelLargo;
    QLabel* LabelDiametro;
    QLineEdit* EditPrismaAncho;
    QLineEdit* EditPrismaLargo;
    QLineEdit* EditCilindroDiametro;
    QComboBox* ComboBoxAnchoPrisma;
    QComboBox* ComboBoxLargoPrisma;
    QComboBox* ComboBoxDiametroCilindro;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;
};
