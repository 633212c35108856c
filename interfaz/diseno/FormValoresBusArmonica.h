#pragma once
// "Búsqueda Armónica" values: the harmony search's numbers, shown at their defaults each time;
// "Disenar" runs the search with a progress bar and opens the results.
#include "interfaz/diseno/FormValoresDiseno.h"

class QLabel;

class TFormValoresBusArmonica : public TFormValoresDiseno {
    Q_OBJECT
public:
    TFormValoresBusArmonica(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // Resets the seven numbers of the search and shows them; the swarm rate is editable only
    // with the particle swarm.
    void Inicializar(bool Enjambre);
    void BitBtnDisenarClick() override;

    QProgressBar& Barra() const { return *ProgBarBA; }

private:
    QLineEdit* EditTMA;
    QLineEdit* EditTCMA;
    QLineEdit* EditTEP;
    QLineEdit* EditTAT;
    QLineEdit* EditNI;
    QLineEdit* EditPA;
    QLineEdit* EditPB;
    QLabel* LbNotaEnjambe;
    QProgressBar* ProgBarBA;
};
