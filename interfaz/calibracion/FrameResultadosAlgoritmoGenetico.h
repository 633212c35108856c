#pragma once
// The table of results of the calibration genetic algorithm.
#include <QFrame>
#include <string>
#include <vector>

class IServicioPortapapeles;
class TMatrizGenerica;
class TStringGrid;

class TFrameResultadosAlgoritmoGenetico : public QFrame {
    Q_OBJECT
public:
    explicit TFrameResultadosAlgoritmoGenetico(QWidget* padre = nullptr);
    void Mostrar(TMatrizGenerica& tabla, const std::vector<std::string>& titulos);
    // The individual of the selected row.
    std::string GetSeleccion() const;
    void CopiarAlPortapapeles(IServicioPortapapeles& portapapeles) const;

    TStringGrid* StringGridResultados;
};
