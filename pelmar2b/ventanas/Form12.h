#pragma once
// "Tuberías": the pipes of the current project's network. Pipe ends are node positions: the
// ordinary nodes, then the sub-module inlets.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <optional>

#include "interfaz/servicios/ServicioMensajes.h"
#include "pelmar2b/Riego.h"

namespace pelmar2b {

class TForm12 : public QDialog {
    Q_OBJECT
public:
    TForm12(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre);

    void FormShow();

public slots:
    void ComboBox1Change(int indice);
    void ComboBox2Change(int indice);
    void ComboBox3Change(int indice);
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLineEdit& Edit(const char* nombre) const;
    void Llenar();
    // Start, end, D, ks, Km read from the edits.
    std::tuple<int, int, double, double, double> Datos() const;

    IServicioMensajes& mensajes_;
    Riego& proyecto_;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
};

}  // namespace pelmar2b
