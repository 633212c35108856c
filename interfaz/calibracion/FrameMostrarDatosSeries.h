#pragma once
// The checked series as tables side by side: one titled two-column table ("Hora", "Valor") per
// series, in a scroll area.
#include <QFrame>
#include <string>
#include <vector>

class QLabel;
class QScrollArea;
class TMatrizGenerica;
class TStringGrid;

class TFrameMostrarDatosUnaSerie : public QFrame {
    Q_OBJECT
public:
    explicit TFrameMostrarDatosUnaSerie(QWidget* padre = nullptr);

    // The identifier as title and the table's rows under "Hora" and "Valor".
    void Mostrar(const std::string& serie, TMatrizGenerica& tabla);

private:
    QLabel* LabelNombreSerie;
    TStringGrid* StringGridSerie;
    const std::vector<std::string> titulos_{"Hora", "Valor"};
};

class TFrameMostrarDatosSeries : public QFrame {
    Q_OBJECT
public:
    explicit TFrameMostrarDatosSeries(QWidget* padre = nullptr);

    // A table "Serie" + k for the k-th identifier that names a series, the old ones gone.
    void Mostrar(const std::vector<std::string>& series);

private:
    QScrollArea* ScrollBoxDatosSeries;
    QWidget* contenido_;
};
