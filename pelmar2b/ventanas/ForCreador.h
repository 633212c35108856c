#pragma once
// "Los Creadores": the picture of the program's makers, shown when the program closes.
#include <QDialog>

namespace pelmar2b {

class TForCreador : public QDialog {
    Q_OBJECT
public:
    explicit TForCreador(QWidget* padre);
};

}  // namespace pelmar2b
