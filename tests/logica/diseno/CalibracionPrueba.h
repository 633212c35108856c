/*
 * Prepares a serial network whose hydraulic answer is known, so that calibration tests can compare
 * what a run recovers with the values that produced the measurements. The fixture configures
 * process-wide singletons in its constructor and resets them in its destructor. A test measures
 * first, with Medir or MedirPresiones, then changes pipe values with AsignarATodos and reads them
 * back with Valores. To make a run fail halfway, a test wraps the current toolkit in
 * TToolkitConFalla and installs the wrapper, which forwards its calls and counts the hydraulic
 * steps.
 */
#pragma once
// Fixture of the calibration tests: the network controller on a three-pipe network run by the
// toolkit over six hourly steps, measured series taken from the model with the roughness it
// was built with, and the random source seeded for every run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/CalculoEpanet.h"
#include "logica/calculoHidraulico/ControlEpanet.h"
#include "logica/grupos/ControlSeries.h"
#include "logica/grupos/Serie.h"
#include "logica/utilidades/Aleatorio.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"
#include "tests/logica/red/ControlRedPrueba.h"

// The real toolkit, answering the hydraulic step number Falla with error 110.
class TToolkitConFalla : public TToolkit {
public:
    // Real is held by reference and not owned, so it must outlive this object. A Falla of 0 never
    // matches, because the count is already 1 when the first step is compared.
    TToolkitConFalla(TToolkit& Real, int Falla) : real_(Real), falla_(Falla) {}
    int ENopen(const std::string& E, const std::string& R, const std::string& S) override {
        return real_.ENopen(E, R, S);
    }
    int ENclose() override { return real_.ENclose(); }
    int ENsolveH() override { return real_.ENsolveH(); }
    int ENopenH() override { return real_.ENopenH(); }
    int ENinitH(int B) override { return real_.ENinitH(B); }
    // The counter goes up before the comparison, so steps are numbered from 1 and the failing one
    // is counted too. With Falla 20, calls 1 to 19 reach the real toolkit, call 20 returns 110 and
    // leaves T untouched, and call 21 would be forwarded again.
    int ENrunH(long& T) override { return ++pasos_ == falla_ ? 110 : real_.ENrunH(T); }
    int ENnextH(long& P) override { return real_.ENnextH(P); }
    int ENcloseH() override { return real_.ENcloseH(); }
    int ENgettimeparam(int P, long& V) override { return real_.ENgettimeparam(P, V); }
    int ENgetpatternindex(const std::string& ID, int& I) override { return real_.ENgetpatternindex(ID, I); }
    int ENgetpatternlen(int I, int& L) override { return real_.ENgetpatternlen(I, L); }
    int ENgetpatternvalue(int I, int P, double& V) override { return real_.ENgetpatternvalue(I, P, V); }
    int ENgetnodeindex(const std::string& ID, int& I) override { return real_.ENgetnodeindex(ID, I); }
    int ENgetnodevalue(int I, int P, double& V) override { return real_.ENgetnodevalue(I, P, V); }
    int ENsetnodevalue(int I, int P, double V) override { return real_.ENsetnodevalue(I, P, V); }
    int ENgetlinkid(int I, std::string& ID) override { return real_.ENgetlinkid(I, ID); }
    int ENgetlinkvalue(int I, int P, double& V) override { return real_.ENgetlinkvalue(I, P, V); }
    int ENsetlinkvalue(int I, int P, double V) override { return real_.ENsetlinkvalue(I, P, V); }
    int GetPasos() const { return pasos_; }

private:
    TToolkit& real_;
    int falla_;
    int pasos_ = 0;
};

class CalibracionPrueba : public ControlRedPrueba {
protected:
    static constexpr double kRugosidad = 1e-4;

    // A duration of 05:00 in steps of 01:00 covers hours 0 to 5, which makes six steps. The demand
    // unit is set before the nodes are added with their 5 L/s; T3 then carries 15, T1 10 and T2 5.
    CalibracionPrueba() {
        ReiniciarEstadoCalculo();
        TControlCalculoHidraulico::GetInstance().RegistrarCalculadora(TCalculoEpanet::GetInstance());
        TAleatorio::GetInstance().SetSemillaCorridas(11);
        TSimulacion::GetInstance().SetPasoTexto("01:00");
        TSimulacion::GetInstance().SetDuracionTexto("05:00");
        TControlVariable::GetInstance().SetUnidad("NODO", "DEMANDA_BASE", "Lps");
        // E1 (head 60) - T3 - N1 - T1 - N2 - T2 - N3, 15 L/s taken in all.
        control.AddEmbalse("E1", 0, 100, 50, 60);
        control.AddNodo("N1", 0, 0, 10, 5);
        control.AddNodo("N2", 100, 0, 15, 5);
        control.AddNodo("N3", 200, 0, 20, 5);
        control.AddTubo("T3", "E1", "N1", 0.15, 600, kRugosidad, 0);
        control.AddTubo("T1", "N1", "N2", 0.12, 500, kRugosidad, 0);
        control.AddTubo("T2", "N2", "N3", 0.1, 400, kRugosidad, 0);
    }
    // Runs after the test body, when a toolkit declared there is already destroyed, so the
    // controller's pointer to it has to be dropped. The run seed is cleared as well, because the
    // singleton would carry it into the next test.
    ~CalibracionPrueba() override {
        TControlEpanet::GetInstance().SetToolkit(nullptr);
        TAleatorio::GetInstance().SetSemillaCorridas(std::nullopt);
        control.DeleteSeries(control.GetSeriesPorTipoVariable("NODO", "PRESION"));
        control.DeleteSeries(control.GetSeriesPorTipoVariable("TUBO", "CAUDAL"));
        ReiniciarEstadoCalculo();
    }

    // Runs the network as it is and keeps the result of the element as a measured series,
    // named like the other measured series.
    std::string Medir(const std::string& Tipo, const std::string& Variable, const std::string& ID) {
        auto& registro = TControlCalculoHidraulico::GetInstance();
        registro.SetCalculator("EPANET");
        TControlDinamico& dinamico = TControlDinamico::GetInstance();
        dinamico.SetPatrones(&control.GetPatrones());
        // The steps are solved one by one to fill the whole series. Step and calculator are global
        // settings, which is why both are set again after the loop.
        for (int k = 0; k < dinamico.GetNumPasos(); ++k) {
            dinamico.SetPaso(k);
            registro.Calcular(1, Red());
        }
        dinamico.SetPaso(0);
        registro.SetCalculator("SPARSE_SOLVER");
        const TSerie& calculada =
            control.GetControlSeries().GetSerie(control.GenerarSerieCalculada(Tipo, Variable, ID, Red()));
        const std::string medida =
            control.AddSerieCalculada(TSerie::kMedida, ID, Tipo, Variable, "medida", calculada.GetUnidad());
        // Hour and value are copied in pairs, so the measured series holds its own values; an
        // empty calculated series gives an empty measured one.
        for (int i = 0; i < calculada.GetCount(); ++i)
            control.AddValorSerie(medida, calculada.GetHora(i), calculada.GetValor(i));
        return medida;
    }
    std::vector<std::string> MedirPresiones() {
        return {Medir("NODO", "PRESION", "N2"), Medir("NODO", "PRESION", "N3")};
    }

    void AsignarATodos(const std::string& Variable, double Valor) {
        for (const char* id : {"T1", "T2", "T3"}) control.SetValorVariable("TUBO", Variable, id, Valor);
    }
    // The order is T1, T2, T3, not the order along the network, which starts at T3. Expected
    // vectors must follow it.
    std::vector<double> Valores(const std::string& Variable) {
        std::vector<double> v;
        for (const char* id : {"T1", "T2", "T3"}) v.push_back(control.GetValorVariable("TUBO", Variable, id));
        return v;
    }
};
