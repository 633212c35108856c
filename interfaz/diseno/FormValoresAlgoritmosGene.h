#pragma once
// "Algoritmos Genéticos" values: the genetic design's numbers; "Diseñar" runs the design with a
// progress bar and opens its elite designs.
#include "interfaz/diseno/FormValoresDiseno.h"

class QLabel;

class TFormValoresAlgoritmosGene : public TFormValoresDiseno {
    Q_OBJECT
public:
    TFormValoresAlgoritmosGene(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // The defaults the first time, the values left last time afterwards; keeps the options.
    void Inicializar(const TOpcionesDiseno& Opciones);
    void BitBtnDisenarClick() override;

    QProgressBar& Barra() const { return *ProgBarDisGen; }

private:
    QLineEdit* EditTamanoPoblacion;
    QLineEdit* EditNumeroGeneraciones;
    QLineEdit* EditProbabilidadMutacion;
    QLineEdit* EditConstanteReproduccion;
    QLineEdit* EditPesoCostoDeficitPresion;
    QLabel* LabelNota;
    QProgressBar* ProgBarDisGen;
    TOpcionesDiseno opciones_;
    bool predeterminadosMostrados_ = false;
};
