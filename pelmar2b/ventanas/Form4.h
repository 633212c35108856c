#pragma once
// "Datos del SubModulo": the sub-modules of the current project (inlet position, manifold pipe,
// inlet flow and head) and the automatic generation of their laterals.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>

#include "interfaz/servicios/ServicioMensajes.h"
#include "interfaz/servicios/ServicioVentanas.h"
#include "pelmar2b/Riego.h"

namespace pelmar2b {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    TForm4(IServicioMensajes& mensajes, IServicioVentanas& ventanas, Riego& proyecto, QWidget* padre);
    void SetFormaLaterales(QDialog& laterales) { laterales_ = &laterales; }

    void FormActivate();

public slots:
    void ComboBox1Change(int indice);
    void ComboBox2Change(int indice);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    struct TGeneracion {
        int plantas, laterales;
        std::array<double, 5> s;  //!< the sub-module's x, y, z, D, ks
        std::array<double, 5> l;  //!< lateral D and ks, lateral and plant spacing, angle
    };
    QLineEdit& Edit(const char* nombre) const;
    std::array<double, 5> DatosSubModulo() const;
    TGeneracion DatosGeneracion() const;
    // The lists and labels again, nothing chosen.
    void Refrescar();
    // The chosen sub-module; nothing (and "Seleccione un Submódulo") without one.
    std::optional<int> Elegido();

    IServicioMensajes& mensajes_;
    IServicioVentanas& ventanas_;
    Riego& proyecto_;
    QDialog* laterales_ = nullptr;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLabel* Label16;
    QLabel* Label18;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn5;
};

}  // namespace pelmar2b
