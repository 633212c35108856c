#pragma once
// "Acerca de": the program's version and its maker.
#include <QDialog>

class TFormAcercaDe : public QDialog {
    Q_OBJECT
public:
    explicit TFormAcercaDe(QWidget* Duenio = nullptr);
};
