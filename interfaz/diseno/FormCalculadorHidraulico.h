#pragma once
// "Calculador Hidráulico": the hydraulic calculator of analysis and design. It shows the last
// choice made in it.
#include <QDialog>

class TGrupoRadio;

class TFormCalculadorHidraulico : public QDialog {
    Q_OBJECT
public:
    explicit TFormCalculadorHidraulico(QWidget* Duenio);

    // 0 "EPANET", 1 "SPARSE_SOLVER", 2 "GAUSS"; closes.
    void BitBtnOKClick();

private:
    TGrupoRadio* RgCalHidra;
};
