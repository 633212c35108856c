/*
 * Checks a named series of time and value points in its three uses: as an identifier split back
 * into pieces, as a table going in and out, and as a text file. The tests start from small series
 * held in memory and compare texts, values and exact error messages. They share one rule: a bad
 * row or line raises an error, but the points accepted before it stay. File tests write their
 * input through a fixture that supplies the paths.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logica/grupos/Serie.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// The identifier does not follow the argument order: the variable comes second and the element
// last, which gives Medida:PRESION:NODO:N12.
TSerie Presion(const char* elemento = "N12") { return TSerie("Medida", elemento, "NODO", "PRESION", "d", "Pascales"); }

// Walks the table with its own cursor, so the table is left at its end and a caller must move it
// before reading a current row.
std::vector<std::string> Celdas(TMatriz& m, int c) {
    std::vector<std::string> celdas;
    for (m.First(); !m.Eof(); m.Next()) celdas.push_back(m.GetCelda(c));
    return celdas;
}

TEST(SerieTest, IdentifierIsBuiltAndReadBackInFourPieces) {
    const TSerie serie = Presion();
    EXPECT_EQ(serie.GetIdentificador(), "Medida:PRESION:NODO:N12");
    EXPECT_EQ(TSerie::GetEscenarioDeIdentificador(serie.GetIdentificador()), "Medida");
    EXPECT_EQ(TSerie::GetElementoDeIdentificador(serie.GetIdentificador()), "N12");
    // Five pieces, three pieces and an empty last piece are refused, because the element is read
    // from the fourth piece.
    for (const char* malo : {"Esc:A:PRESION:NODO:N1", "Medida:PRESION:NODO", "Medida:PRESION:NODO:", ""}) {
        SCOPED_TRACE(malo);
        EXPECT_EQ(Mensaje([&] { TSerie::GetElementoDeIdentificador(malo); }),
                  std::string(malo) + " no es válido como identificador de una serie. El identificador debe ser " +
                      "de la forma NombreEscenario:Variable:TipoElemento:IdElemento");
    }
    // An empty middle piece still counts.
    EXPECT_EQ(TSerie::GetElementoDeIdentificador("E::NODO:N1"), "N1");
}

TEST(SerieTest, PointsKeepTimeTextsAsWrittenByTheClock) {
    TSerie serie = Presion();
    serie.AddValor("01:30", 2.5);
    // The hour without its leading zero is accepted as minute 90 and its text is rebuilt as 01:30.
    // The lookup compares texts, so 1:30 is not found afterwards.
    serie.AddValor("1:30", 3);
    EXPECT_EQ(serie.GetCount(), 2);
    EXPECT_EQ(serie.GetTiempo(1), 90);
    EXPECT_EQ(serie.GetHora(1), "01:30");
    EXPECT_TRUE(serie.TieneHora("01:30"));
    EXPECT_FALSE(serie.TieneHora("1:30"));
    EXPECT_THROW(serie.AddValor("01:75", 1), NalvoError);
    EXPECT_THROW(serie.AddValor("xx", 1), NalvoError);
    // Neither refused point was stored. Positions start at 0, so position 2 is one past the last
    // point.
    EXPECT_EQ(serie.GetCount(), 2);
    EXPECT_THROW(serie.GetValor(2), NalvoError);
}

TEST(SerieTest, TablesRoundToThreeDecimalsAndConvertUnits) {
    TSerie serie = Presion();
    serie.AddValor("00:00", 0.12345);
    // Hours may pass 24. A whole value is shown without decimals.
    serie.AddValor("100:05", 98060);
    auto m = serie.GetMatriz();
    EXPECT_EQ(m->GetNumColumnas(), 2);
    EXPECT_EQ(Celdas(*m, 1), (std::vector<std::string>{"00:00", "100:05"}));
    EXPECT_EQ(Celdas(*m, 2), (std::vector<std::string>{"0.123", "98060"}));
    // One M.C.A. is 9806 Pascales: 98060 becomes 10, while 0.12345 becomes about 0.00001 and
    // rounds to 0.
    auto mca = serie.GetMatrizUnidad("M.C.A.");
    EXPECT_EQ(Celdas(*mca, 2), (std::vector<std::string>{"0", "10"}));
    EXPECT_THROW(serie.GetMatrizUnidad("Metros"), NalvoError);
}

TEST(SerieTest, SetMatrizChecksColumnsValuesAndTimes) {
    // Builds a table from pairs of hour and value. Table rows and columns count from 1, hence the
    // added 1. Asking for three columns leaves the third without text, enough to test the column
    // check.
    auto tabla = [](std::vector<std::pair<std::string, std::string>> filas, int columnas = 2) {
        auto m = std::make_unique<TMatriz>();
        m->SetNumColumnas(columnas);
        m->SetNumFilas(static_cast<int>(filas.size()));
        for (size_t f = 0; f < filas.size(); ++f) {
            m->SetCelda(1, static_cast<int>(f) + 1, filas[f].first);
            if (columnas > 1) m->SetCelda(2, static_cast<int>(f) + 1, filas[f].second);
        }
        return m;
    };
    TSerie serie = Presion();
    EXPECT_EQ(Mensaje([&] { serie.SetMatriz(*tabla({{"00:00", "1"}}, 3)); }),
              "La matriz debe tener dos columnas, hora (hh:mm) y valor");
    EXPECT_EQ(Mensaje([&] { serie.SetMatriz(*tabla({{"00:00", "1"}, {"00:30", "x1"}, {"01:00", "3"}})); }),
              "El valor x1 debe ser numérico");
    // The row before x1 was already stored and stays.
    EXPECT_EQ(serie.GetCount(), 1);
    EXPECT_THROW(serie.SetMatriz(*tabla({{"01:00", "4"}, {"1:99", "5"}})), NalvoError);
    // A second load appends: the point left at 00:00 keeps position 0, 01:00 takes position 1, and
    // 1:99 is refused.
    EXPECT_EQ(serie.GetCount(), 2);
    EXPECT_EQ(serie.GetValor(1), 4);
}

TEST(SerieTest, FiltrarHorasKeepsTextsAndOrder) {
    // A full creation keeps the given identifier instead of building one, and filtering carries it
    // over. No hours gives an empty series, not an error.
    auto vacia = TSerie::CreateCompleto("otro:id", "Esc", "N1", "NODO", "PRESION", "desc", "Pascales")
                     ->FiltrarHoras({});
    EXPECT_EQ(vacia->GetIdentificador(), "otro:id");
    EXPECT_EQ(vacia->GetCount(), 0);
    TSerie fuente = Presion();
    // The count is read before the point is added, so each value equals its position: 0, 1, 2, 3.
    for (const char* h : {"02:00", "00:00", "01:00", "00:00"}) fuente.AddValor(h, fuente.GetCount());
    auto filtrada = fuente.FiltrarHoras({"00:00", "02:00"});
    EXPECT_EQ(filtrada->GetDescripcion(), "d");
    // The result follows the source order, not the order of the requested hours, and keeps both
    // points at 00:00. Value 2, at 01:00, drops out.
    ASSERT_EQ(filtrada->GetCount(), 3);
    EXPECT_EQ(filtrada->GetValor(0), 0);
    EXPECT_EQ(filtrada->GetValor(1), 1);
    EXPECT_EQ(filtrada->GetValor(2), 3);
}

using ArchivoValTest = CarpetaTemporal;

TEST_F(ArchivoValTest, ReadsPointsSkipsCommentsAndNamesTheBadLine) {
    TSerie serie = Presion();
    // Both line endings are accepted, and text after a second tab is ignored.
    serie.CargarArchivo(Escribir("a.val", ";comentario\r\n00:00\t1.5\r\n00:30\t2\textra\n"));
    ASSERT_EQ(serie.GetCount(), 2);
    EXPECT_EQ(serie.GetTiempo(1), 30);
    EXPECT_EQ(serie.GetValor(0), 1.5);

    struct Caso {
        const char* contenido;
        const char* mensaje;
        int puntos;  // kept from the lines before
    };
    // The line number counts comment lines too: in the first case the bad line is third, after a
    // comment and one good point. A blank line is an error, not skipped.
    const Caso casos[] = {
        {";c\r\n00:00\t1\r\n01:00\r\n", "La línea 3 no es válida", 1},
        {"00:00\t1\r\n01:00\t\r\n", "La línea 2 no es válida", 1},
        {"00:00\t1\r\n\r\n02:00\t1\r\n", "La línea 2 no es válida", 1},
        {"0x:00\t1\r\n", "La línea 1 no es válida", 0},
        {"00:00\tuno\r\n", "La línea 1 no es válida", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.contenido);
        TSerie otra = Presion();
        EXPECT_EQ(Mensaje([&] { otra.CargarArchivo(Escribir("b.val", caso.contenido)); }), caso.mensaje);
        EXPECT_EQ(otra.GetCount(), caso.puntos);
    }
    EXPECT_THROW(serie.CargarArchivo(Ruta("no.val")), NalvoError);
}

}  // namespace
