#pragma once
// "Acerca de Pelmar 2": the makers' names and marks, closed by "Aceptar".
#include <QDialog>

namespace pelmar2b {

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* padre);

public slots:
    void BitBtn1Click() { accept(); }
};

}  // namespace pelmar2b
