#pragma once
// "EPANET": solves the network with the hydraulic toolkit through TControlEpanet. The network
// handed in is written as the toolkit input file in the process's work folder, solved, and
// the heads and flows are copied back into its elements.
#include <map>
#include <string>
#include <vector>

#include "logica/calculoHidraulico/CalculoHidraulicoGenerico.h"

class TControlEpanet;
class TNodo;
class TPatrones;

class TCalculoEpanet : public TCalculoHidraulicoGenerico {
public:
    static TCalculoEpanet& GetInstance();

    // Modes 0 to 6; returns 1.
    int Calcular(int Modo, TRed& Red, TEcuacionFriccionGenerica& Ecuacion) override;
    // False after the toolkit warned that the network stayed unbalanced.
    bool GetConvergido() const override { return aviso_ != 1; }
    // The toolkit's warning of the last run (1 to 6; 0 when none) and its text.
    int GetCodigoAviso() const { return aviso_; }
    std::string GetAviso() const;

    // Pattern collection written with the network (null: none).
    void SetPatrones(TPatrones* Patrones) { patrones_ = Patrones; }

private:
    TCalculoEpanet();
    // Restarts the run count, writes the network for the toolkit and opens it.
    void EscribirYAbrir(bool PeriodoExtendido);
    void Indexar();
    void LeerCargas(int Paso);
    void LeerCaudales(int Paso);
    // Heads and flows of the step, then the pipes oriented by their flows.
    void LeerResultados(int Paso);
    void EnviarDiametros();
    void EnviarEmisores();
    void EnviarCargasEmbalses();
    void AvanzarTanques();
    void Resolver();
    void PasoPeriodoExtendido();

    TControlEpanet& epanet_;
    TPatrones* patrones_ = nullptr;
    std::vector<TNodo*> nodos_;
    // Toolkit link index of each arc ID, from the IDs the toolkit reports.
    std::map<std::string, int> enlaces_;
    int aviso_ = 0;
};
