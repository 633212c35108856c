#pragma once
// "Informacion de los Laterales": the laterals of the project's current sub-module and the
// plants (emitter points) of each; grid edits are stored by "Aceptar".
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <optional>

#include "interfaz/servicios/ServicioMensajes.h"
#include "pelmar2b/Riego.h"

namespace pelmar2b {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    TForm6(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre);

    void FormActivate();

public slots:
    void ComboBox1Change(int indice);
    void ComboBox2Change(int indice);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn6Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLineEdit& Edit(const char* nombre) const;
    int SubModulo() const { return proyecto_.SubModuloActual(); }
    void Refrescar();
    void LlenarGrilla(int lateral);
    // x, y, z of the junction, D, ks, read in this order.
    std::array<double, 5> DatosLateral() const;
    std::optional<int> Elegido() const;

    IServicioMensajes& mensajes_;
    Riego& proyecto_;
    QLabel* Label11;
    QLabel* Label16;
    QLabel* Label18;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QTableWidget* StringGrid1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
};

}  // namespace pelmar2b
