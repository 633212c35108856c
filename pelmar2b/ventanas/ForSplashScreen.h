#pragma once
// Start-up window: the program's picture and "Continuar", which closes it.
#include <QDialog>

namespace pelmar2b {

class TForSplashScreen : public QDialog {
    Q_OBJECT
public:
    explicit TForSplashScreen(QWidget* padre);

public slots:
    void BtnContinuarClick() { accept(); }
};

}  // namespace pelmar2b
