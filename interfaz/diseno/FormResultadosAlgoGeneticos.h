#pragma once
// "Resultados de Diseño con Algorítmos Genéticos": the elite designs of the last genetic run;
// "Asignar" gives the chosen one to the network and shows the common results.
#include <QDialog>

class TAsistenteDiseno;
class TStringGrid;

class TFormResultadosAlgoGeneticos : public QDialog {
    Q_OBJECT
public:
    TFormResultadosAlgoGeneticos(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // A title row and one row per elite design, numbered from 1.
    void Inicializar();
    // Design k of the selection's top row: "No se ha podido asignar el individuo" when it
    // cannot be given to the network.
    void BtnAsignarClick();
    // "Ignorar": the network keeps its diameters.
    void BtnCloseClick();

    TStringGrid& Grid() const { return *StrGridResultados; }

private:
    TAsistenteDiseno& asistente_;
    TStringGrid* StrGridResultados;
};
