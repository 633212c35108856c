#pragma once
// Fixture of the design controller tests: the controller, the approximator, the plane, the
// cost, the random source and the calculator registry back at their start, the own sparse
// solver selected, and a calculator "FALLA" that fails at a chosen run.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/CalculoHidraulicoGenerico.h"
#include "logica/calculoHidraulico/CalculoSparseSolver.h"
#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/ControlDiseno.h"
#include "logica/diseno/Costo.h"
#include "logica/diseno/Ecuacion2DFactory.h"
#include "logica/diseno/PlanoOptimo.h"
#include "logica/red/ControlVariable.h"
#include "logica/utilidades/Aleatorio.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"
#include "tests/logica/diseno/DisenoPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

// The own sparse solver, failing at run number Falla (never when 0).
class TCalculoConFalla : public TCalculoHidraulicoGenerico {
public:
    static TCalculoConFalla& GetInstance() {
        static TCalculoConFalla instancia;
        return instancia;
    }
    int Calcular(int Modo, TRed& Red, TEcuacionFriccionGenerica& Ecuacion) override {
        if (++contador_ == falla) throw NalvoError("Falla inyectada");
        return TCalculoSparseSolver::GetInstance().Calcular(Modo, Red, Ecuacion);
    }
    int falla = 0;

private:
    TCalculoConFalla() : TCalculoHidraulicoGenerico("FALLA") {}
};

// Runs in a private folder of its own: the design passes write their trace files in the
// current folder, and tests run side by side.
class ControlDisenoPrueba : public ::testing::Test {
protected:
    ControlDisenoPrueba() {
        std::filesystem::current_path(privada.carpeta_);
        Reiniciar();
    }
    ~ControlDisenoPrueba() override {
        Reiniciar();
        std::filesystem::current_path(anterior);
    }
    CarpetaPrivada privada;
    const std::filesystem::path anterior = std::filesystem::current_path();

    static void Reiniciar() {
        ReiniciarEstadoCalculo();
        TControlVariable::GetInstance().Restablecer();
        TDiameterAproximer::GetInstance().Reiniciar();
        TPlanoOptimo::GetInstance().Reiniciar();
        TCosto::GetInstance().Reiniciar();
        TEcuacion2DFactory::GetInstance().GetCuadratica().SetFlecha(TEcuacionCuadratica::kFlechaInicial);
        TControlDiseno::GetInstance().Reiniciar();
        TAleatorio::GetInstance().SetSemilla(TAleatorio::kSemillaInicial);
        TCalculoConFalla::GetInstance().falla = 0;
        TControlCalculoHidraulico::GetInstance().RegistrarCalculadora(TCalculoConFalla::GetInstance());
    }
    // Selects "FALLA", failing at run Falla.
    static void FallarEnCalculo(int Falla) {
        TCalculoConFalla::GetInstance().falla = Falla;
        TCalculoConFalla::GetInstance().ReiniciarContador();
        TControlCalculoHidraulico::GetInstance().SetCalculator("FALLA");
    }
    static std::string Leer(const std::string& Archivo) {
        std::ifstream in(Archivo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::vector<double> Diametros(const RedDiseno& R) {
        std::vector<double> d;
        for (int i = 1; i <= R.red->GetListaTubos().Count(); ++i)
            d.push_back(R.red->GetTuboPorIndice(i)->GetDiametro());
        return d;
    }
    static std::vector<double> Rugosidades(const RedDiseno& R) {
        std::vector<double> d;
        for (int i = 1; i <= R.red->GetListaTubos().Count(); ++i)
            d.push_back(R.red->GetTuboPorIndice(i)->GetRugosidad());
        return d;
    }
    // A steady run of the design as it stands, then the smallest node pressure.
    static double PresionMinima(RedDiseno& R) {
        TControlCalculoHidraulico::GetInstance().Calcular(0, *R.red);
        return R.red->GetPresionMinima();
    }
    bool TodosComerciales(const RedDiseno& R) const {
        for (double d : Diametros(R))
            if (!ap.EsComercial(d)) return false;
        return true;
    }

    TControlDiseno& diseno = TControlDiseno::GetInstance();
    TDiameterAproximer& ap = TDiameterAproximer::GetInstance();
};
