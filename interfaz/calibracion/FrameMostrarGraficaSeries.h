#pragma once
// The checked series as lines over the minutes of the day; the legend only for two or more.
#include <QFrame>
#include <string>
#include <vector>

class QChart;

class TFrameMostrarGraficaSeries : public QFrame {
    Q_OBJECT
public:
    explicit TFrameMostrarGraficaSeries(QWidget* padre = nullptr);

    QChart& Chart() { return *chart_; }
    // One line per identifier that names a series, the old ones gone.
    void Mostrar(const std::vector<std::string>& series);
    void SetTitulosEjes(const std::string& izquierdo, const std::string& inferior);

private:
    QChart* chart_;
};
