#pragma once
// A captioned group of radio items, one column, the first item at position 0. Choosing an item
// by hand emits Click; choosing it from code does not.
#include <QGroupBox>
#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;

class TGrupoRadio : public QGroupBox {
    Q_OBJECT
public:
    TGrupoRadio(const std::string& Nombre, const std::string& Titulo, const std::vector<std::string>& Items,
                int Elegido, QWidget* Padre);

    int ItemIndex() const;
    void SetItemIndex(int Indice);
    // Text of the chosen item; empty when none is chosen.
    std::string Texto() const;
    int Cuenta() const;
    // The item's radio button, for tests and layouts.
    QAbstractButton* Boton(int Indice) const;

signals:
    void Click();

private:
    QButtonGroup* grupo_;
};
