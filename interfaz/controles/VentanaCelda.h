#pragma once
// Base of the small borderless windows laid over one grid cell to take one value in place:
// placed on the cell, sized to their controls, shown modally through the window service; keys
// pressed on a control run the window's handlers from a table. Every way of closing hands the
// text to the caller: there is no cancel.
#include <QDialog>
#include <functional>
#include <initializer_list>
#include <map>

#include "interfaz/servicios/ServiciosInterfaz.h"
#include "interfaz/controles/StringGrid.h"

class TVentanaCelda : public QDialog {
public:
    TVentanaCelda(TServiciosInterfaz& servicios, QWidget* duenio);

protected:
    // Key code -> handler; the key does not reach the control. Qt::Key_Return stands for both
    // Enter keys.
    using TTeclas = std::map<int, std::function<void()>>;

    void AtenderTeclas(QWidget& control, TTeclas teclas);
    // Shrinks the window to the given controls, moves it to the cell's corner and shows it modally.
    int MostrarSobre(const TLugarCelda& lugar, std::initializer_list<QWidget*> controles);
    void Cerrar() { accept(); }
    TServiciosInterfaz& Servicios() { return servicios_; }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TServiciosInterfaz& servicios_;
    std::map<QObject*, TTeclas> teclas_;
};
