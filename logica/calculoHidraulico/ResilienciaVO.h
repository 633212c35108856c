#pragma once
// Parameters of a rehabilitation study, filled by the rehabilitation form and handed to
// TResiliencia together with the network to work on. Defaults are the form's.
#include <string>

#include "logica/red/CoeficientesFugas.h"

class TRed;

struct TResilienciaVO {
    std::string NombreArchivo;        // set by the form, not read by the study
    double PresionObjetivo = 15;      // P*, m of head
    double DiametroMaximo = 0.508;    // pipes with D >= Dmax are never rehabilitated, m
    double ExponenteCosto = 0;        // X of the cost K L De^X
    double CoeficienteCosto = 0;      // K
    double CoeficienteEmisor = 0;     // uniform emitter coefficient of the leakage model
    double ExponenteEmisor = 0.5;
    double CostoAgua = 0.15;          // price of the water lost, per m3
    double Lambda = 1;                // weight between the two ranking measures
    int OpcionIANC = 0;               // 0 "Modelar IANC", 1 "No Modelar IANC", 2 "No Modificar IANC"
    TRed* Red = nullptr;              // the copy the study works on; owned by whoever made it
    double Margen = 0;                // the pressure kept is (1 + Margen) P*
    int Metodo = 0;                   // ranking method 0..4
    int NumIteraciones = 50;          // columns of the results table
    double PorcentajeTubos = 0.1;     // share of pipes examined by methods 2 and 3
    int CriterioFin = 0;              // 0 iterations, 1 profitability, 2 both
    double TasaDescuento = 0;         // r
    int NumPeriodos = 0;              // N
    double Rugosidad = 0;             // roughness of a rehabilitated pipe, internal units
    double Inflacion = 0;             // g
    TVO_IANC VO_IANC;                 // its reservoir heads are applied to the network
};
