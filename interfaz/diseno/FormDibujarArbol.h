#pragma once
// "Nota Arbol": reminds the user to save the tree network.
#include <QDialog>

class TFormDibujarArbol : public QDialog {
    Q_OBJECT
public:
    explicit TFormDibujarArbol(QWidget* Duenio);
};
