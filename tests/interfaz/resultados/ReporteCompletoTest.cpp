// The full report: the kind, variable and unit lists, and the report file they give.
#include <QComboBox>
#include <QPushButton>
#include <sstream>

#include "ResultadosPrueba.h"
#include "interfaz/resultados/FormReporteCompleto.h"
#include "interfaz/resultados/FrameReporteCompleto.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// Follows the full report from its lists to the written file. Choosing a kind refills the
// variables and the units, choosing a variable refills the units, and the export button writes a
// heading and one row per element of the kind. The lists are compared with what gui answers for
// the same kind and variable. Exportar scripts the save dialog, clicks the button and reads the
// file back from the private folder.
class ReporteCompleto : public ResultadosPrueba, protected CarpetaPrivada {
protected:
    // The body runs after the members are built, so forma is created before the network is added
    // and solved. The window therefore has to fetch the times and values when it exports, not when
    // it is constructed.
    ReporteCompleto() { Resolver(); }

    QComboBox& Combo(const char* nombre) { return Hijo<QComboBox>(forma, nombre); }
    void Elegir(const char* combo, const std::string& texto) { ElegirTexto(Combo(combo), texto); }
    // Walks the list with its own cursor, so a caller in the middle of iterating the same list
    // would lose its place.
    static std::vector<std::string> IDs(TListaGenerica& lista) {
        std::vector<std::string> ids;
        for (lista.First(); !lista.Eof(); lista.Next()) ids.push_back(lista.GetActual()->GetID());
        return ids;
    }
    // Exports to the file chosen in the save dialog and answers the report's lines.
    std::vector<std::string> Exportar(const std::string& elegido, const std::string& escrito) {
        // The answer has to be queued before the click that opens the dialog. elegido is the name
        // given there and escrito the file expected on disk; they differ when the extension is
        // added, as with "report" and "report.txt".
        dialogos.Responder(TArchivoElegido{Ruta(elegido), 1});
        QTest::mouseClick(&Hijo<QPushButton>(forma, "BtnExportarSeries"), Qt::LeftButton);
        std::istringstream texto(Leer(Ruta(escrito)));
        std::vector<std::string> lineas;
        // getline cuts at the line feed only, so each line keeps its carriage return and the tests
        // can check it.
        for (std::string linea; std::getline(texto, linea);) lineas.push_back(linea);
        return lineas;
    }
    // The numbers of a report row.
    static std::vector<double> Valores(const std::string& linea) {
        std::vector<double> valores;
        // Starts after the first tab, which skips the ID. A row "1\t10\t20\t30\t\r" gives 10, 20
        // and 30: the tab after the last value leaves a cell holding just the carriage return, and
        // that one is skipped.
        std::istringstream celdas(linea.substr(linea.find('\t') + 1));
        for (std::string celda; std::getline(celdas, celda, '\t');)
            if (celda != "\r") valores.push_back(LeerReal(celda));
        return valores;
    }

    TFormReporteCompleto forma{servicios, nullptr};
};

TEST_F(ReporteCompleto, ListsFollowTheKindAndTheVariable) {
    EXPECT_EQ(forma.windowTitle().toStdString(), "Reporte Completo");
    EXPECT_EQ(TextosCombo(Combo("ComboBoxTipoElemento")),
              (std::vector<std::string>{"UNION", "EMBALSE", "TANQUE", "NODO", "TUBO", "VALVULA", "VRP", "VCC", "VPG",
                                        "VRC", "CHEQUE", "VBP", "BOMBA"}));
    EXPECT_EQ(Combo("ComboBoxTipoElemento").currentIndex(), 0);
    EXPECT_EQ(TextosCombo(Combo("ComboBoxVariable")), IDs(gui.GetListaVariablesVisibles("UNION")));
    Elegir("ComboBoxTipoElemento", "TUBO");
    // Only the kind was chosen, yet a variable must be selected and its units listed: one choice
    // refills both lists below it.
    ASSERT_EQ(Combo("ComboBoxVariable").currentIndex(), 0);
    const std::string primera = Combo("ComboBoxVariable").currentText().toStdString();
    EXPECT_EQ(TextosCombo(Combo("ComboBoxUnidades")), IDs(gui.GetUnidadesVariable("TUBO", primera)));
    EXPECT_EQ(Combo("ComboBoxUnidades").currentText().toStdString(), gui.GetUnidadVariable("TUBO", primera));
    Elegir("ComboBoxVariable", "VELOCIDAD");
    EXPECT_EQ(TextosCombo(Combo("ComboBoxUnidades")), IDs(gui.GetUnidadesVariable("TUBO", "VELOCIDAD")));
    GuardarPantalla(forma, "FormReporteCompleto");
}

TEST_F(ReporteCompleto, WritesEveryElementOverTheResultTimes) {
    Elegir("ComboBoxTipoElemento", "NODO");
    Elegir("ComboBoxVariable", "PRESION");
    const auto lineas = Exportar("report", "report.txt");
    // The heading and the four junctions; the reservoir and the tank are kinds of their own and
    // get no row under NODO.
    ASSERT_EQ(lineas.size(), 5u);
    EXPECT_EQ(lineas[0], "Id - Hora\t00:00\t01:00\t02:00\t\r");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(lineas[i].substr(0, 2), std::to_string(i) + "\t");
        EXPECT_EQ(lineas[i].back(), '\r');
        EXPECT_EQ(lineas[i][lineas[i].size() - 2], '\t');
        EXPECT_EQ(Valores(lineas[i]).size(), 3u);
    }
    // A name that already ends in .txt is used as it is, and a second export of the same data
    // gives the same lines.
    EXPECT_EQ(Exportar("otro.txt", "otro.txt"), lineas);
    EXPECT_FALSE(std::filesystem::exists(Ruta("otro.txt.txt")));
    EXPECT_EQ(dialogos.Peticiones().back().peticion.filtro, "Archivos de Texto| *.txt");
    // Another unit: the numbers change, program-wide.
    const std::string antes = gui.GetUnidadVariable("NODO", "PRESION");
    const std::vector<std::string> unidades = TextosCombo(Combo("ComboBoxUnidades"));
    // Takes an entry other than the unit in use, otherwise the factor below would be 1. With a
    // single unit in the list, at(1) throws instead of reading past the end.
    const std::string otra = unidades[0] == antes ? unidades.at(1) : unidades[0];
    Elegir("ComboBoxUnidades", otra);
    EXPECT_EQ(gui.GetUnidadVariable("NODO", "PRESION"), otra);
    const auto convertidas = Exportar("report.txt", "report.txt");
    ASSERT_EQ(convertidas.size(), 5u);
    // The factor comes from the first junction at 00:00, which must not be zero. The other values
    // have to follow the same factor, within a relative 1e-9, so a row or time left in the old
    // unit shows up.
    const double factor = Valores(convertidas[1])[0] / Valores(lineas[1])[0];
    EXPECT_NE(factor, 1.0);
    for (int i = 1; i <= 4; ++i)
        for (int h = 0; h < 3; ++h)
            EXPECT_NEAR(Valores(convertidas[i])[h], factor * Valores(lineas[i])[h], 1e-9 * std::abs(Valores(convertidas[i])[h]));
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(ReporteCompleto, KindWithoutElementsAndCancelledDialog) {
    // The network's valves are a CHEQUE and a VRP, so a VCC report consists of its heading alone.
    Elegir("ComboBoxTipoElemento", "VCC");
    const auto lineas = Exportar("vcc", "vcc.txt");
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].substr(0, 10), "Id - Hora\t");
    dialogos.Responder(std::nullopt);
    QTest::mouseClick(&Hijo<QPushButton>(forma, "BtnExportarSeries"), Qt::LeftButton);
    // An empty answer stands for a cancelled dialog: the folder must still hold just the vcc.txt
    // written above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_), {}), 1);
    EXPECT_TRUE(mensajes.Textos().empty());
}

}  // namespace
