#pragma once
// "DOC Mayor B/C": the variant of the largest benefit/cost flow split. Its choice reaches no
// design setting.
#include <QDialog>
#include <string>

class TGrupoRadio;

class TFormDOCI : public QDialog {
    Q_OBJECT
public:
    explicit TFormDOCI(QWidget* Duenio);

    std::string GetDOC() const;

private:
    TGrupoRadio* RgDOC;
};
