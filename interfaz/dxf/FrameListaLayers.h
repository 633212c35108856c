#pragma once
// The layer panel of the DXF import form: the layer grid, the switch-all button and the
// instructions. The form drives it.
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class TStringGrid;

class TFrameListaLayers : public QWidget {
    Q_OBJECT
public:
    explicit TFrameListaLayers(QWidget* padre);

    TStringGrid* StringGridLayers;
    QPushButton* BtnActDes;
    QPlainTextEdit* Memo;
};
