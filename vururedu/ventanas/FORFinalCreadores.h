#pragma once
// Credits window: borderless, closed by the small hot area in its top right corner.
#include <QDialog>

namespace vururedu {

class TFORFinalCreadores : public QDialog {
    Q_OBJECT
public:
    explicit TFORFinalCreadores(QWidget* padre);

public slots:
    void Image2Click();
};

}  // namespace vururedu
