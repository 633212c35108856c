#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "logica/control/Simulacion.h"
#include "logica/grupos/ControlSeries.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/Matriz.h"
#include "tests/logica/red/ControlRedPrueba.h"

namespace {

// The basic network over a clock of three hourly steps that starts at 06:00; N1 and T1 carry a
// value at every step, every junction has room for three. The series the controller keeps across networks are removed afterwards.
class ControlRedSeriesTest : public ControlRedPrueba {
protected:
    ControlRedSeriesTest() {
        RedBasica();
        TSimulacion& reloj = TSimulacion::GetInstance();
        reloj.SetInicioTexto("06:00");
        reloj.SetPasoTexto("01:00");
        reloj.SetDuracionTexto("02:00");
        for (const char* id : {"N1", "N2", "N3"}) Red().GetNodo(id)->SetNumPasos(3);
        TNodo* n1 = Red().GetNodo("N1");
        TTubo* t1 = Red().GetTubo("T1");
        t1->SetNumPasos(3);
        for (int s = 0; s < 3; ++s) {
            n1->SetLGH(s, 40 + s);
            t1->SetCaudal(s, 0.0123456789 * (s + 1));
        }
    }
    ~ControlRedSeriesTest() override {
        control.DeleteSeries(SeriesLista(control.GetControlSeries()));
        TSimulacion::GetInstance().Reiniciar();
    }

    static std::vector<std::string> SeriesLista(TControlSeries& Series) {
        std::vector<std::string> ids;
        for (const char* tipo : {"NODO", "TUBO", "EMBALSE"})
            for (const char* variable : {"LGH", "PRESION", "CAUDAL", "VELOCIDAD"})
                for (const std::string& id : Series.GetSeriesPorTipoVariable(tipo, variable)) ids.push_back(id);
        return ids;
    }

    static std::vector<std::string> Horas(const TSerie& Serie) {
        std::vector<std::string> horas;
        for (int i = 0; i < Serie.GetCount(); ++i) horas.push_back(Serie.GetHora(i));
        return horas;
    }
};

// A computed series is named after the network, holds SI values and counts its times from
// 00:00, not from the clock's start.
TEST_F(ControlRedSeriesTest, SerieCalculadaDeUnaRed) {
    const std::string id = control.GenerarSerieCalculada("NODO", "PRESION", "N1", Red());
    EXPECT_EQ(id, "Escenario_Base:PRESION:NODO:N1");
    const TSerie& serie = control.GetControlSeries().GetSerie(id);
    EXPECT_EQ(serie.GetDescripcion(), "Calculada: Escenario_Base");
    EXPECT_EQ(serie.GetUnidad(), TControlVariable::GetUnidadSI("PRESION"));
    EXPECT_EQ(Horas(serie), (std::vector<std::string>{"00:00", "01:00", "02:00"}));
    EXPECT_DOUBLE_EQ(serie.GetValor(2), (42 - 10) * 9806.0);
    EXPECT_EQ(control.GetIdElementoSerie(id), "N1");
    EXPECT_EQ(control.GetTipoElementoSerie(id), "NODO");
    EXPECT_EQ(control.GetVariableSerie(id), "PRESION");
    EXPECT_TRUE(control.ExisteSerieDe("Escenario_Base", "NODO", "N1", "PRESION"));

    // Shown in the current display unit of the kind and variable.
    TControlVariable::GetInstance().SetUnidad("NODO", "PRESION", "M.C.A.");
    std::unique_ptr<TMatriz> m = control.GetMatrizSerie(id);
    ASSERT_EQ(m->GetNumFilas(), 3);
    m->MoveTo(3);
    EXPECT_EQ(m->GetCelda(2), "32");
}

// One series per variable and element, variables outer; the pipe and junction results go
// through a table of text values.
TEST_F(ControlRedSeriesTest, SeriesCalculadasYDeResultados) {
    control.GenerarSeriesCalculadas("NODO", {"LGH", "PRESION"}, {"N2", "N1"}, Red());
    EXPECT_EQ(control.GetSeriesPorTipoVariable("NODO", "LGH"),
              (std::vector<std::string>{"Escenario_Base:LGH:NODO:N2", "Escenario_Base:LGH:NODO:N1"}));
    EXPECT_EQ(control.GetSeriesPorTipoVariable("NODO", "PRESION").size(), 2u);

    control.GenerarSeriesResultados("TUBO", {"CAUDAL"}, {"T1"});
    const TSerie& caudal = control.GetControlSeries().GetSerie("Escenario_Base:CAUDAL:TUBO:T1");
    EXPECT_EQ(Horas(caudal), (std::vector<std::string>{"00:00", "01:00", "02:00"}));
    EXPECT_DOUBLE_EQ(caudal.GetValor(1), 0.0246913578);
    EXPECT_EQ(caudal.GetUnidad(), TControlVariable::GetUnidadSI("CAUDAL"));

    control.GenerarSeriesResultados("VALVULA", {"CAUDAL"}, {});
    EXPECT_EQ(Mensaje([&] { control.GenerarSeriesResultados("VALVULA", {"CAUDAL"}, {"T1"}); }),
              "El tipo VALVULA no es válido");
}

// The series forwards: values added by hand, the ".ser" store written and read back, deletion.
TEST_F(ControlRedSeriesTest, SeriesManualesGuardadasYLeidas) {
    const std::string id = control.AddSerieCalculada("Medida", "N3", "NODO", "LGH", "A mano", "Metros");
    control.AddValorSerie(id, "00:00", 12.5);
    control.AddValorSerie(id, "00:30", 13);
    EXPECT_TRUE(control.ExisteSerie(id));
    EXPECT_EQ(control.GetSeriesMedidas(), std::vector<std::string>{id});
    EXPECT_EQ(control.GetElementosMedidos("NODO", "LGH"), std::vector<std::string>{"N3"});

    const auto archivo =
        std::filesystem::temp_directory_path() / ("controlred_series_" + std::to_string(getpid()) + ".ser");
    control.GuardarSeries(archivo.string(), {id});
    control.DeleteSerie(id);
    EXPECT_FALSE(control.ExisteSerie(id));
    control.CargarSeries(archivo.string());
    std::filesystem::remove(archivo);
    ASSERT_TRUE(control.ExisteSerie(id));
    const TSerie& leida = control.GetControlSeries().GetSerie(id);
    EXPECT_EQ(leida.GetDescripcion(), "A mano");
    EXPECT_EQ(Horas(leida), (std::vector<std::string>{"00:00", "00:30"}));
    EXPECT_DOUBLE_EQ(leida.GetValor(1), 13);
}

TEST_F(ControlRedSeriesTest, IDElementoPorTipo) {
    control.AddValvulaTubo("VRP", "V1", "N1", "N3", 0.2, 100, 0.0001, 0);
    const struct {
        const char* tipo;
        const char* id;
    } casos[] = {{"NODO", "N1"}, {"TUBO", "T1"}, {"EMBALSE", "E1"}, {"VALVULA", "V1"}};
    for (const auto& caso : casos) EXPECT_EQ(control.GetIDElemento(caso.tipo, 1), caso.id) << caso.tipo;
    EXPECT_EQ(Mensaje([&] { control.GetIDElemento("MARCA", 1); }), "El tipo MARCA no existe");
}

}  // namespace
