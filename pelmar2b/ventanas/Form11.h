#pragma once
// "Nodos": the ordinary nodes of the current project's network (node 1 is the pumping station):
// add, change and delete them by their position in the list.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <optional>

#include "interfaz/servicios/ServicioMensajes.h"
#include "pelmar2b/Riego.h"

namespace pelmar2b {

class TForm11 : public QDialog {
    Q_OBJECT
public:
    TForm11(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre);

    void FormShow();

public slots:
    void ComboBox1Change(int indice);
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLineEdit& Edit(const char* nombre) const;
    void Vaciar();
    std::tuple<int, double, double, double> Datos() const;
    // The chosen node's position; nothing (and "Seleccione un Nodo") without one.
    std::optional<int> Elegido();

    IServicioMensajes& mensajes_;
    Riego& proyecto_;
    QComboBox* ComboBox1;
};

}  // namespace pelmar2b
