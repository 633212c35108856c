// Import of toolkit input files through the network controller.
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "logica/control/ControlEstado.h"
#include "logica/control/ControlVersion.h"
#include "logica/control/Simulacion.h"
#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/grupos/Grupo.h"
#include "logica/red/Bomba.h"
#include "logica/red/EscritorInp.h"
#include "logica/red/ImportadorInp.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patron.h"
#include "logica/red/Patrones.h"
#include "logica/red/Red.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/LorvanFile.h"
#include "tests/logica/red/ControlRedPrueba.h"

namespace fs = std::filesystem;

namespace {

// A small network: reservoir R1 feeding J1 through P1, J1-J2 through pump PU1, J2-J3 through
// valve V1, tank T1 on J3 through P2; three-period pattern PAT.
struct TArchivoInp {
    // May span several lines, since Texto puts a blank line after it before the next section.
    std::string Titulo = "prueba";
    std::string Unidades = "LPS";
    // The fixed roughness 0.1 of P2 and P3 suits Darcy-Weisbach. A test that switches to H-W also
    // replaces PipeP1, because the same column then holds the coefficient.
    std::string Perdidas = "D-W";
    std::string Duracion = "2:00";
    std::string TipoValvula = "PRV";
    // Kept as text because the setting of a GPV is the ID of a curve, not a number.
    std::string AjusteValvula = "30";
    // Rows of [CURVES] as curve ID, flow and head. Curve 1 has to be among them because PU1 is
    // written with HEAD 1; further curves can be appended after a line break.
    std::string CurvaBomba = "1\t50\t40\n1\t100\t30\n1\t150\t15";
    // Rows of [STATUS], for pumps as well as the valve. Left empty, the section has its label and
    // no rows.
    std::string EstadoValvula;
    // The whole row: ID, end nodes, length, diameter, roughness or coefficient, minor loss and
    // status. The rows of P2 (check valve) and P3 (closed) are fixed in Texto.
    std::string PipeP1 = "P1\tR1\tJ1\t1000\t300\t0.1\t0\tOpen";
    // Row of T1: elevation 10, initial level 2, minimum 1, maximum 5, diameter 10, minimum volume
    // 0.
    std::string Tanques = "T1\t10\t2\t1\t5\t10\t0";
    // Complete sections, each with its own label and closing blank line, because [TIMES] follows
    // directly. A section repeated here comes before the one Texto writes itself only if that one
    // stands further down, as [LABELS] does.
    std::string Extra;

    // Joins the fields with fixed rows into one file. Some tests look up pieces of the result,
    // such as "HEAD 1", "Start ClockTime\t12 am" or "Hydraulic Timestep\t0:30", and replace them
    // by a counted length; if their wording changes here, find returns npos and replace throws.
    std::string Texto() const {
        return "[TITLE]\n" + Titulo + "\n\n[JUNCTIONS]\n;ID\tElev\tDemand\tPattern\nJ1\t10\t5\tPAT\nJ2\t12\t2.5\t\nJ3\t8\t0\n\n"
               "[RESERVOIRS]\nR1\t60\n\n[TANKS]\n" + Tanques + "\n\n[PIPES]\n" + PipeP1 +
               "\nP2\tJ3\tT1\t500\t200\t0.1\t2\tCV\nP3\tJ1\tJ3\t800\t150\t0.1\t0\tClosed\n\n"
               "[PUMPS]\nPU1\tJ1\tJ2\tHEAD 1\n\n[VALVES]\nV1\tJ2\tJ3\t150\t" + TipoValvula + "\t" +
               AjusteValvula + "\t0.5\n\n[STATUS]\n" + EstadoValvula + "\n\n[PATTERNS]\nPAT\t1\t1.5\n"
               "PAT\t0.5\n\n[CURVES]\n" + CurvaBomba + "\n\n[EMITTERS]\nJ2\t0.5\n\n" + Extra +
               "[TIMES]\nDuration\t" + Duracion + "\nHydraulic Timestep\t0:30\nPattern Timestep\t1:00\n"
               "Start ClockTime\t12 am\n\n[OPTIONS]\nUnits\t" + Unidades + "\nHeadloss\t" + Perdidas +
               "\n\n[COORDINATES]\nJ1\t10\t20\nR1\t0\t0\n\n[VERTICES]\nP1\t5\t5\nP1\t7\t9\n\n"
               "[LABELS]\n3\t4\t\"Zona norte\"\n\n[END]\n";
    }
};

// Fixture with a scratch folder for the input files. Simulation settings and version defaults live
// in singletons that outlast a test, so they are reset both before and after it; otherwise a
// duration or coefficient imported by one test would reach the next.
class ImportadorInpPrueba : public ControlRedPrueba {
protected:
    // The process ID in the name keeps test processes that run at the same time out of each
    // other's folder. Tests of one process reuse the name, which works because the destructor
    // removes the folder.
    ImportadorInpPrueba() : carpeta(fs::temp_directory_path() / ("importador_inp_" + std::to_string(::getpid()))) {
        fs::create_directories(carpeta);
        TSimulacion::GetInstance().Reiniciar();
        TControlVersion::GetInstance().Reiniciar();
    }
    ~ImportadorInpPrueba() override {
        fs::remove_all(carpeta);
        TSimulacion::GetInstance().Reiniciar();
        TControlVersion::GetInstance().Reiniciar();
    }

    // Binary mode writes the line ends exactly as given. The stream is a temporary, closed at the
    // end of its statement, so the file is complete when the path is returned. A repeated name
    // overwrites the earlier file.
    std::string Escribir(const std::string& Texto, const std::string& Nombre = "red.inp") {
        const fs::path ruta = carpeta / Nombre;
        std::ofstream(ruta, std::ios::binary) << Texto;
        return ruta.string();
    }
    // The value in the variable's current unit, whereas SI gives it in SI: a demand of 5 L/s reads
    // 5 here and 0.005 there.
    double Valor(const std::string& Tipo, const std::string& Variable, const std::string& ID) {
        return control.GetValorVariable(Tipo, Variable, ID);
    }
    std::string Unidad(const std::string& Tipo, const std::string& Variable) {
        return TControlVariable::GetInstance().GetUnidad(Tipo, Variable);
    }
    // Imports and returns the message of the refusal; an empty string means the file was accepted.
    // Only NalvoError is caught, so an exception of another type still fails the test.
    std::string ErrorDe(const std::string& Archivo) {
        try {
            control.ImportarInp(Archivo);
        } catch (const NalvoError& e) {
            return e.what();
        }
        return "";
    }

    fs::path carpeta;
};

TEST(LeerTablaInp, CortaComentariosCompletaColumnasYTerminaEnLaSiguienteSeccion) {
    const fs::path ruta = fs::temp_directory_path() / ("tabla_inp_" + std::to_string(::getpid()) + ".inp");
    // Mixes what separates fields in practice: double blanks, tabs, a comment after the last field
    // and CRLF line ends. The blank lines inside both sections check that they do not end the
    // table.
    std::ofstream(ruta, std::ios::binary) << "[PIPES]\r\n;comentario\r\nP1  N1\tN2 ;resto\r\n\r\nP2\tA\tB\tC\tD\r\n"
                                             "[OPTIONS]\r\nUnits   GPM\r\nSpecific Gravity\t1\r\n\r\nX\tY\r\n";
    LorvanFile lector;
    lector.LoadFromFile(ruta);
    // Three columns are asked for. The row of P2 has five fields, and the extra C and D must not
    // disturb the first three.
    const TMatrixString tubos = TImportadorInp::LeerTablaInp(3, "PIPES", lector);
    // Blank and comment lines are skipped; the next section's label ends the section.
    ASSERT_EQ(tubos.GetNumFilas(), 2);
    EXPECT_EQ(tubos.GetValor(0, 1), "N1");
    EXPECT_EQ(tubos.GetValor(0, 2), "N2");
    EXPECT_EQ(tubos.GetValor(1, 2), "B");
    // Options are split at blanks too, as the format is defined.
    const TMatrixString opciones = TImportadorInp::LeerTablaInp(2, "OPTIONS", lector);
    // The rows are Units, Specific and X: the blank line before X does not close the section, and
    // the end of the file does.
    ASSERT_EQ(opciones.GetNumFilas(), 3);
    EXPECT_EQ(opciones.GetValor(0, 1), "GPM");
    EXPECT_EQ(opciones.GetValor(1, 0), "Specific");
    // A section the file leaves out reads as empty.
    EXPECT_EQ(TImportadorInp::LeerTablaInp(2, "CURVES", lector).GetNumFilas(), 0);
    fs::remove(ruta);
}

TEST(ImportadorInpTablas, TiposDeValvulaYCurvas) {
    // Matching is by exact text. PSV has no equivalent and lower case is not recognised, and both
    // give an empty type instead of an exception.
    for (auto [inp, tipo] : {std::pair{"PRV", "VRP"}, {"FCV", "VCC"}, {"TCV", "VRC"}, {"GPV", "VPG"}, {"PBV", "VBP"},
                             {"PSV", ""}, {"prv", ""}})
        EXPECT_EQ(TImportadorInp::GetTipoValvulaDeInp(inp), tipo) << inp;
    // The row of curve 2 stands between the two of curve 1, so the points have to be picked by ID
    // and not by position.
    TMatrixString curvas(3, 3);
    const char* filas[3][3] = {{"1", "10", "5"}, {"2", "1", "1"}, {"1", "20", "3"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) curvas.SetValor(r, c, filas[r][c]);
    std::vector<double> xs, ys;
    // The two steps together drop the row of curve 2 and put the origin in front: (10, 5) and (20,
    // 3) become x = 0, 10, 20 and y = 0, 5, 3.
    TImportadorInp::MatrizAVectores(TImportadorInp::GetPuntosCurvaInp("1", curvas), xs, ys);
    EXPECT_EQ(xs, (std::vector<double>{0, 10, 20}));
    EXPECT_EQ(ys, (std::vector<double>{0, 5, 3}));
}

TEST_F(ImportadorInpPrueba, ImportaLpsDarcyConTodasLasSecciones) {
    TArchivoInp archivo;
    // No assertion below looks at the content of these sections; the import has to get past them
    // and still read the sections around them correctly.
    archivo.Extra = "[CONTROLS]\nLINK P3 OPEN IF NODE T1 BELOW 2\n\n[RULES]\nRULE 1\nIF TANK T1 LEVEL > 4\n"
                    "THEN LINK P3 STATUS IS CLOSED\n\n[ENERGY]\nGlobal Efficiency\t75\n\n[QUALITY]\nJ1\t1\n\n"
                    "[REACTIONS]\nOrder Bulk\t1\n\n[REPORT]\nStatus\tNo\n\n";
    control.ImportarInp(Escribir(archivo.Texto()));

    EXPECT_EQ(Unidad("TUBO", "DIAMETRO"), "Milimetros");
    EXPECT_EQ(Unidad("NODO", "DEMANDA_BASE"), "Lps");
    EXPECT_NEAR(SI("TUBO", "DIAMETRO", "P1"), 0.3, 1e-12);
    EXPECT_NEAR(SI("TUBO", "LONGITUD", "P1"), 1000, 1e-9);
    EXPECT_NEAR(SI("TUBO", "RUGOSIDAD", "P1"), 0.0001, 1e-12);  // 0.1 mm
    EXPECT_NEAR(Valor("NODO", "DEMANDA_BASE", "J1"), 5, 1e-9);
    EXPECT_EQ(control.GetPatronNodo("J1"), "PAT");
    EXPECT_NEAR(Valor("EMBALSE", "LGH", "R1"), 60, 1e-9);
    EXPECT_EQ(control.GetTipoTanque("T1"), "COMPENSACION");
    EXPECT_NEAR(SI("TANQUE", "NIVEL_MAX", "T1"), 5, 1e-9);
    EXPECT_TRUE(control.EsValvula("V1"));
    EXPECT_TRUE(control.EsBomba("PU1"));
    // P2 becomes the one check valve because its status column says CV.
    EXPECT_EQ(control.GetListaIDCheque()->Count(), 1);
    EXPECT_FALSE(control.GetTubo("P3")->GetAbierto());
    EXPECT_GT(control.GetNodo("J2")->GetCoeficienteEmisor(), 0);
    // Both vertices belong to P1, so the count is of points and not of pipes that have them.
    EXPECT_EQ(control.GetVertices().Count(), 2);
    ASSERT_EQ(control.GetMarcas().Count(), 1);
    EXPECT_EQ(control.GetMarca(1)->GetEtiqueta(), "Zona");  // split at blanks: first word only
    // The file says 2:00; the duration is stored with two-digit hours.
    EXPECT_EQ(TSimulacion::GetInstance().GetDuracionTexto(), "02:00");

    // A day of one-hour periods, each held over its hour, the three multipliers repeated.
    TPatron& patron = control.GetPatrones().GetPatron("PAT");
    // 24 periods with two entries each make 48. The two-hour duration of the file does not shorten
    // the pattern.
    EXPECT_EQ(patron.GetCount(), 48);
    // Minutes 59 and 60 check the jump at the edge of a period, and 90 that the value is held
    // instead of interpolated. Minute 180 opens the fourth period, where the three multipliers
    // start again with 1.
    for (auto [minutos, valor] : {std::pair{0.0, 1.0}, {59.0, 1.0}, {60.0, 1.5}, {90.0, 1.5}, {150.0, 0.5}, {180.0, 1.0}})
        EXPECT_DOUBLE_EQ(patron.GetValorEnTiempo(minutos), valor) << minutos;
}

TEST_F(ImportadorInpPrueba, UnidadesDelArchivoYFormulaDePerdidas) {
    struct TCaso {
        const char* unidades;
        const char* perdidas;
        const char* diametro;
        const char* caudal;
        double d, l, demanda;  // SI values of P1 and J1
    };
    // The same digits are read under each unit, so the sizes need not be realistic: a diameter of
    // 300 is 0.3 m in a metric file and 300 inches, 7.62 m, in a US one. The flow unit alone
    // decides the units of length and diameter.
    const TCaso casos[] = {
        {"GPM", "H-W", "Pulgadas", "Galones/min", 300 * 0.0254, 1000 * 0.3048, 5 * 0.0000630901964},
        {"LPS", "H-W", "Milimetros", "Lps", 0.3, 1000, 0.005},
        {"CMH", "D-W", "Milimetros", "m^3/h", 0.3, 1000, 5 / 3600.0},
        {"GPM", "D-W", "Pulgadas", "Galones/min", 300 * 0.0254, 1000 * 0.3048, 5 * 0.0000630901964},
        {"IMGD", "H-W", "Pulgadas", "MegaGalónImperial/día", 300 * 0.0254, 1000 * 0.3048, 5 * 0.0526168},
    };
    for (const auto& c : casos) {
        TArchivoInp archivo;
        archivo.Unidades = c.unidades;
        archivo.Perdidas = c.perdidas;
        // The sixth column changes its meaning with the formula: 120 is a Hazen-Williams
        // coefficient, and the next line swaps it for a roughness of 0.5 under D-W.
        archivo.PipeP1 = "P1\tR1\tJ1\t1000\t300\t120\t0\tOpen";
        if (std::string(c.perdidas) == "D-W") archivo.PipeP1 = "P1\tR1\tJ1\t1000\t300\t0.5\t0\tOpen";
        control.ImportarInp(Escribir(archivo.Texto()));
        EXPECT_EQ(Unidad("TUBO", "DIAMETRO"), c.diametro) << c.unidades;
        // This network has no VCC, so the check shows that the flow unit is set for the variable
        // itself and not just for elements that were read.
        EXPECT_EQ(Unidad("VCC", "Q_OBJETIVO"), c.caudal) << c.unidades;
        EXPECT_NEAR(SI("TUBO", "DIAMETRO", "P1"), c.d, 1e-9) << c.unidades;
        EXPECT_NEAR(SI("TUBO", "LONGITUD", "P1"), c.l, 1e-6) << c.unidades;
        EXPECT_NEAR(SI("NODO", "DEMANDA_BASE", "J1"), c.demanda, 1e-7) << c.unidades;
        if (std::string(c.perdidas) == "H-W") {
            // The column is the Hazen-Williams coefficient, not a roughness: the pipe gets a new
            // pipe's roughness (1.5e-6 m), which the checks before a run ask for.
            EXPECT_DOUBLE_EQ(TControlVersion::GetInstance().GetCoeficienteHWPorDefecto(), 120) << c.unidades;
            EXPECT_NEAR(SI("TUBO", "RUGOSIDAD", "P1"), 1.5e-6, 1e-15) << c.unidades;
        } else {
            // Under D-W the roughness comes in thousandths of a foot in US files and in
            // millimetres in metric ones: 0.5 gives 1.524e-4 m or 5e-4 m.
            const double mm = std::string(c.unidades) == "GPM" ? 0.0003048 : 0.001;
            EXPECT_NEAR(SI("TUBO", "RUGOSIDAD", "P1"), 0.5 * mm, 1e-12) << c.unidades;
        }
        // An H-W import leaves 120 as the default coefficient in the singleton; without the reset
        // the next case could pass on a value left by this one.
        TControlVersion::GetInstance().Reiniciar();
    }
}

TEST_F(ImportadorInpPrueba, ArchivoRechazadoDejaRedUnidadesYAjustes) {
    RedBasica();
    // Each setting made here differs from what the files would bring (millimetres, 02:00,
    // coefficient 120), so a value changed by a refused import cannot go unnoticed.
    TControlVariable::GetInstance().SetUnidad("TUBO", "DIAMETRO", "Metros");
    TSimulacion::GetInstance().SetDuracionTexto("05:00");
    TControlVersion::GetInstance().SetCoeficienteHWPorDefecto(100);
    const int nodos = control.GetNumNodos();
    const std::string demanda = Unidad("NODO", "DEMANDA_BASE");
    const std::string patronAntes = control.GetPatrones().GetPatron("0").GetID();

    struct TCaso {
        std::string texto;
        std::string mensaje;  // start of the message after "Error al importar el archivo \"<file>\": "
    };
    TArchivoInp cfs, desconocida, numero, referencia, hw, curva, vpg, etiqueta;
    cfs.Unidades = "CFS";
    desconocida.Unidades = "XYZ";
    // From here to the curve case the fault is a word in a numeric column, a pipe to the undefined
    // node J9, an unreadable duration, and a pump that asks for curve 1 when only curve 7 exists.
    // All four are expected to stop at the pattern stage with the same message.
    numero.Tanques = "T1\t10\t2\t1\tcinco\t10\t0";
    referencia.PipeP1 = "P1\tR1\tJ9\t1000\t300\t120\t0\tOpen";
    hw.Perdidas = "H-W";
    hw.PipeP1 = "P1\tR1\tJ1\t1000\t300\t120\t0\tOpen";
    hw.Duracion = "nada";
    curva.CurvaBomba = "7\t50\t40";
    // Files the toolkit takes but the program refuses, once the new network is under way.
    vpg.TipoValvula = "GPV";
    // The setting names curve A, which is added below with a single point.
    vpg.AjusteValvula = "A";
    vpg.CurvaBomba += "\nA\t10\t1";
    // The x coordinate is not a number. Labels have no ID in the file, so the expected message
    // identifies this one by its position, 1.
    etiqueta.Extra = "[LABELS]\nx\t4\t\"Zona\"\n\n";
    const TCaso casos[] = {
        {cfs.Texto(), "No se pudo importar la tabla [OPTIONS]\n[TControlRed.LoadUnitsFromInpString]\nCFSNO es una unidad INP Válida"},
        {desconocida.Texto(), "No se pudo importar la tabla [OPTIONS]\n[TControlRed.LoadUnitsFromInpString]\nXYZNO es"},
        {numero.Texto(), "Error al importar patrones\n"},
        {referencia.Texto(), "Error al importar patrones\n"},
        {hw.Texto(), "Error al importar patrones\n"},
        {curva.Texto(), "Error al importar patrones\n"},
        {vpg.Texto(), "No se pudo importar la tabla [VALVES] Id : V1\n"},
        {etiqueta.Texto(), "No se pudo importar la tabla [LABELS] Id : 1\n"},
    };
    // What a new network resets: groups, actions, map variables, calculation state.
    control.NewGrupoDeElementos("G", "", "NODO", {"N1", "N2"});
    control.AddAccion("NODO", "DEMANDA_BASE", "SUMA", 1.5);
    // The controller makes the action's ID itself, so it is read back from the list for the checks
    // after each import.
    const std::string accion = control.GetListaAcciones().at(0);
    control.SetNodoProp("Z");
    control.SetTuboProp("LONGITUD");
    // Marks the hydraulics as calculated, a state a successful import clears and a refused one has
    // to keep.
    TControlEstado::GetInstance().SetCalculoEstatico();
    int n = 0;
    // All the cases run against the same network without rebuilding it, so anything one refusal
    // damaged would also show in the cases after it.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        const std::string archivo = Escribir(c.texto, "mala" + std::to_string(++n) + ".inp");
        const std::string mensaje = ErrorDe(archivo);
        // Searching backwards from position 0 matches only at the start, which makes this a prefix
        // test: the text after the expected beginning is free.
        EXPECT_EQ(mensaje.rfind("Error al importar el archivo \"" + archivo + "\": " + c.mensaje, 0), 0u) << mensaje;
        EXPECT_EQ(control.GetNumNodos(), nodos);
        EXPECT_NE(control.GetNodo("N1"), nullptr);
        EXPECT_EQ(control.GetPatrones().GetPatron("0").GetID(), patronAntes);
        EXPECT_EQ(Unidad("TUBO", "DIAMETRO"), "Metros");
        EXPECT_EQ(Unidad("NODO", "DEMANDA_BASE"), demanda);
        EXPECT_EQ(TSimulacion::GetInstance().GetDuracionTexto(), "05:00");
        EXPECT_DOUBLE_EQ(TControlVersion::GetInstance().GetCoeficienteHWPorDefecto(), 100);
        ASSERT_TRUE(control.ExisteGrupo("G"));
        EXPECT_EQ(control.GetGrupo("G").GetCount(), 2);
        // Compares addresses, not IDs. The group has to point to the very node the network holds;
        // a network rebuilt with equal IDs would leave the group with pointers to other objects.
        EXPECT_EQ(control.GetGrupo("G").GetMiembros()[0], control.GetNodo("N1"));
        EXPECT_TRUE(control.ExisteAccion(accion));
        EXPECT_EQ(control.GetNodoProp(), "Z");
        EXPECT_EQ(control.GetTuboProp(), "LONGITUD");
        EXPECT_TRUE(TControlEstado::GetInstance().GetHidraulicaCalculada());
    }
    // Uses group and action together after all the refusals: adding 1.5 to the members of G has to
    // reach N2, which shows that both still work on the live network.
    control.AplicarAccionSobreGrupo(accion, "G");
    EXPECT_DOUBLE_EQ(control.GetValorVariable("NODO", "DEMANDA_BASE", "N2"), 1.5);
}

TEST_F(ImportadorInpPrueba, ImportacionAceptadaEmpiezaSinGruposNiAcciones) {
    RedBasica();
    control.NewGrupoDeElementos("G", "", "NODO", {"N1"});
    control.AddAccion("NODO", "DEMANDA_BASE", "SUMA", 1.5);
    TControlEstado::GetInstance().SetCalculoEstatico();
    // The counterpart of the refused imports: here the groups, the actions and the calculated
    // state of the earlier network have to be gone.
    control.ImportarInp(Escribir(TArchivoInp().Texto()));
    EXPECT_FALSE(control.ExisteGrupo("G"));
    EXPECT_TRUE(control.GetListaAcciones().empty());
    EXPECT_FALSE(TControlEstado::GetInstance().GetHidraulicaCalculada());
    EXPECT_EQ(control.GetNodoProp(), "DEMANDA_BASE");
}

TEST_F(ImportadorInpPrueba, ExtensionDeLasUniones) {
    double x0, y0, x1, y1;
    control.GetExtension(x0, y0, x1, y1);
    // Without unions there is nothing to enclose, and the extent is a default square of side 1000.
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({0, 0, 1000, 1000}));
    control.AddNodo("N1", 5, -3, 0, 0);
    control.GetExtension(x0, y0, x1, y1);
    // A single union would give a box of zero width and height, so the default square is still
    // returned, even though y = -3 lies outside it.
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({0, 0, 1000, 1000}));
    control.AddEmbalse("E1", -20, 40, 0, 10);
    control.AddNodo("N2", 70, 12, 0, 0);
    control.GetExtension(x0, y0, x1, y1);
    // The box takes each limit from a different place: x from E1 (-20) to N2 (70), y from N1 (-3)
    // to E1 (40). Reservoirs count as unions.
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({-20, -3, 70, 40}));
}

TEST_F(ImportadorInpPrueba, EstadoAbiertoConservaValvulaYBomba) {
    TArchivoInp archivo;
    // Open under [STATUS] sets only the state; the valve and the pump must not turn into plain
    // open pipes.
    archivo.EstadoValvula = "V1\tOpen\nPU1\tOpen";
    control.ImportarInp(Escribir(archivo.Texto()));
    EXPECT_TRUE(control.EsValvula("V1"));
    EXPECT_TRUE(control.EsBomba("PU1"));
    EXPECT_EQ(control.GetEstadoTubo("V1"), "ABIERTO");
    archivo.EstadoValvula = "V1\tClosed";
    // The same IDs are imported again without clearing anything first, because an import replaces
    // the network.
    control.ImportarInp(Escribir(archivo.Texto()));
    EXPECT_EQ(control.GetEstadoTubo("V1"), "CERRADO");
}

// Only a line whose first non-blank character is "[" starts a section: brackets inside a title
// line neither start [STATUS] or [PIPES] there nor end the title.
TEST_F(ImportadorInpPrueba, CorchetesDentroDelTituloNoEmpiezanSecciones) {
    TArchivoInp archivo;
    // Names two real sections in the middle of a line and ends the second line with a bracket.
    archivo.Titulo = "Sector [STATUS] con [PIPES] nuevos\nnota: a ] b [";
    archivo.EstadoValvula = "V1\tClosed";
    control.ImportarInp(Escribir(archivo.Texto()));
    // Closed comes from the real [STATUS] section, so this fails if the reader stops at the
    // title's mention of it.
    EXPECT_EQ(control.GetEstadoTubo("V1"), "CERRADO");
    // Pumps and valves are counted too: P1, P2, P3, PU1 and V1.
    EXPECT_EQ(control.GetNumTubos(), 5);
    EXPECT_TRUE(control.ExisteTubo("P3"));
}

TEST_F(ImportadorInpPrueba, CurvasDeBombaYValvulaDeUsoGeneral) {
    // Pump points (Q1, H1), (Q2, H2), (Q3, H3) in SI from curve 1, given in litres per second:
    // one point is the format's one-point curve (shutoff 1.33334 H, maximum flow 2 Q), two get
    // their midpoint, more keep three.
    const struct {
        const char* curva;
        double q[3], h[3];
    } casos[] = {
        {"1\t100\t30", {0, 0.1, 0.2}, {1.33334 * 30, 30, 0}},
        {"1\t0\t40\n1\t100\t20", {0, 0.05, 0.1}, {40, 30, 20}},
        {"1\t50\t40\n1\t100\t30\n1\t150\t15\n1\t200\t1", {0.05, 0.1, 0.15}, {40, 30, 15}},
    };
    // With one point, 100 L/s at 30 m, the curve goes from 40.0002 m at no flow through (0.1, 30)
    // to zero head at 0.2. With (0, 40) and (100, 20) the added midpoint is (0.05, 30). With four
    // points the last, (200, 1), is dropped.
    for (const auto& c : casos) {
        TArchivoInp archivo;
        // Curve 2 is the loss parabola 600 Q^2 (SI), given in litres per second.
        archivo.CurvaBomba = std::string(c.curva) + "\n2\t50\t1.5\n2\t100\t6\n2\t200\t24";
        archivo.TipoValvula = "GPV";
        // Names curve 2, so pump and valve each have to find their own curve in the same section.
        archivo.AjusteValvula = "2";
        control.ImportarInp(Escribir(archivo.Texto()));
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            EXPECT_NEAR(SI("BOMBA", "Q" + n, "PU1"), c.q[i], 1e-12) << c.curva << " Q" << n;
            EXPECT_NEAR(SI("BOMBA", "H" + n, "PU1"), c.h[i], 1e-12) << c.curva << " H" << n;
        }
        // The three points lie on the parabola exactly: 600 times 0.05, 0.1 and 0.2 squared is
        // 1.5, 6 and 24. The fit must therefore return 600 for the quadratic term and nothing for
        // the other two.
        EXPECT_NEAR(SI("VPG", "ALPHA", "V1"), 600, 1e-6);
        EXPECT_NEAR(SI("VPG", "BETA", "V1"), 0, 1e-6);
        EXPECT_NEAR(SI("VPG", "GAMMA", "V1"), 0, 1e-6);
    }
}

TEST_F(ImportadorInpPrueba, HoraDeArranqueConAmYPm) {
    // Twelve is the special hour: 12 am is 00:00 and 12 pm stays 12:00, while other pm hours gain
    // 12, as 11:15 PM gives 23:15. Without a suffix the hour is taken on the 24-hour clock, and
    // the suffix may be in either case.
    const std::pair<const char*, const char*> casos[] = {
        {"12 am", "00:00"}, {"12 pm", "12:00"}, {"1 pm", "13:00"}, {"6:30 AM", "06:30"}, {"11:15 PM", "23:15"},
        {"14:00", "14:00"}, {"12", "12:00"}};
    for (const auto& [hora, esperada] : casos) {
        std::string texto = TArchivoInp().Texto();
        // 21 is the length of the text searched for, tab included; the rest of the line is kept.
        texto.replace(texto.find("Start ClockTime\t12 am"), 21, std::string("Start ClockTime\t") + hora);
        control.ImportarInp(Escribir(texto));
        EXPECT_EQ(TSimulacion::GetInstance().GetInicioTexto(), esperada) << hora;
    }
}

TEST_F(ImportadorInpPrueba, MezclaDeLosTanques) {
    const struct {
        const char* mezcla;
        const char* modelo;
        double fraccion;
    } casos[] = {{"", "MEZCLA_COMPLETA", 0}, {"[MIXING]\nT1\tMIXED\n\n", "MEZCLA_COMPLETA", 0},
                 {"[MIXING]\nT1\t2COMP\t0.4\n\n", "DOBLE_COMPARTIMIENTO", 0.4},
                 {"[MIXING]\nT1\tFIFO\n\n", "MEZCLA_FIFO", 0}, {"[MIXING]\nT1\tLIFO\n\n", "MEZCLA_LIFO", 0}};
    // No [MIXING] section and an explicit MIXED give the same model. Only 2COMP brings a fraction;
    // for the other models it has to read 0.
    for (const auto& c : casos) {
        TArchivoInp archivo;
        archivo.Extra = c.mezcla;
        control.ImportarInp(Escribir(archivo.Texto()));
        const TTanque* tanque = control.GetRedActual().GetTanquePorID("T1");
        EXPECT_EQ(tanque->GetModeloMezcla(), c.modelo) << c.mezcla;
        EXPECT_DOUBLE_EQ(tanque->GetFraccionMezcla(), c.fraccion) << c.mezcla;
    }
}

TEST_F(ImportadorInpPrueba, BombaDePotenciaConstanteRechazada) {
    std::string texto = TArchivoInp().Texto();
    // Replaces the six characters of "HEAD 1", leaving PU1 a power in place of a curve.
    texto.replace(texto.find("HEAD 1"), 6, "POWER 50");
    const std::string archivo = Escribir(texto);
    // The full message is compared, because it has to tell the user which pump is refused and why.
    EXPECT_EQ(ErrorDe(archivo), "Error al importar el archivo \"" + archivo +
                                    "\": No se pudo importar la tabla [PUMPS] Id : PU1\nLa bomba PU1 es de potencia "
                                    "constante (POWER): no se admiten bombas de potencia constante");
}

TEST_F(ImportadorInpPrueba, HazenWilliamsConVariosCoeficientesAvisa) {
    TArchivoInp archivo;
    archivo.Perdidas = "H-W";
    archivo.PipeP1 = "P1\tR1\tJ1\t1000\t300\t120\t0\tOpen";
    control.ImportarInp(Escribir(archivo.Texto()));
    // P1 sets 120 for the network, while P2 and P3 still carry 0.1 in that column, hence 2 pipes.
    // The pump and the valve are not counted.
    EXPECT_EQ(control.GetAvisoImportacion(),
              "Todos los tubos usan el coeficiente de Hazen-Williams C = 120 del primer tubo; 2 tubos tenían otro "
              "coeficiente");
    archivo.Perdidas = "D-W";
    // The notice belongs to the latest import: a D-W file leaves it empty, though P1 still has 120
    // in its roughness column and the others 0.1.
    control.ImportarInp(Escribir(archivo.Texto()));
    EXPECT_EQ(control.GetAvisoImportacion(), "");
}

TEST_F(ImportadorInpPrueba, SinTanquesNiEmbalsesYDuracionCero) {
    // No tank nor reservoir: the toolkit refuses with 224 and the patterns get no multipliers.
    const std::string sinFuentes =
        "[JUNCTIONS]\nJ1\t10\t5\tPAT\nJ2\t10\t1\n\n[PIPES]\nP1\tJ1\tJ2\t100\t100\t0.1\t0\tOpen\n\n"
        "[PATTERNS]\nPAT\t1\t2\n\n[RESERVOIRS]\n\n[TANKS]\n\n[COORDINATES]\n\n[LABELS]\n\n[CURVES]\n\n"
        "[EMITTERS]\n\n[VALVES]\n\n[PUMPS]\n\n[STATUS]\n\n[VERTICES]\n\n[TIMES]\nDuration\t0\n\n"
        "[OPTIONS]\nUnits\tLPS\n\n[END]\n";
    control.ImportarInp(Escribir(sinFuentes));
    EXPECT_EQ(control.GetNumNodos(), 2);
    // The pattern is there under its ID but empty; code that reads its values has to allow for a
    // count of 0.
    EXPECT_EQ(control.GetPatrones().GetPatron("PAT").GetCount(), 0);

    // A pattern covers a day whatever the duration.
    TArchivoInp cero;
    cero.Duracion = "0";
    control.ImportarInp(Escribir(cero.Texto()));
    EXPECT_EQ(control.GetPatrones().GetPatron("PAT").GetCount(), 48);
}

TEST_F(ImportadorInpPrueba, NoBorraArchivosDeLaCarpetaDelArchivo) {
    // A file of the user with a name that looks temporary, next to the input file. It has to
    // outlive both an accepted import and a refused one.
    const fs::path ajeno = carpeta / "rtemp.tmp";
    std::ofstream(ajeno) << "del usuario";
    control.ImportarInp(Escribir(TArchivoInp().Texto()));
    TArchivoInp cfs;
    cfs.Unidades = "CFS";
    EXPECT_FALSE(ErrorDe(Escribir(cfs.Texto())).empty());
    EXPECT_TRUE(fs::exists(ajeno));
    // Nor may the import leave a work file of its own in that folder.
    EXPECT_FALSE(fs::exists(carpeta / "temp.tmp"));
}

TEST_F(ImportadorInpPrueba, IdaYVueltaPorElEscritor) {
    // The equation is held in a singleton shared with other tests, so it is set here. The
    // roughness of P1 is compared after the round trip, and under Hazen-Williams that column would
    // hold a coefficient.
    TControlCalculoHidraulico::GetInstance().SetEcuacion("DARCY-WEISSBACH");
    // Pattern periods of one hydraulic step, so the writer's patterns keep their multipliers.
    std::string texto = TArchivoInp().Texto();
    texto.replace(texto.find("Hydraulic Timestep\t0:30"), 23, "Hydraulic Timestep\t1:00");
    control.ImportarInp(Escribir(texto));
    const std::string escrito = (carpeta / "escrito.inp").string();
    // The writer works on the controller's current network and patterns, so it has to finish
    // before the next import replaces them.
    TEscritorInp(control.GetRed(), &control.GetPatrones()).EscribirInpPeriodoExtendido(escrito);
    control.ImportarInp(escrito);

    // Counts only the junctions J1, J2 and J3; the reservoir and the tank are not included.
    EXPECT_EQ(control.GetNumNodos(), 3);
    EXPECT_NEAR(SI("TUBO", "DIAMETRO", "P1"), 0.3, 1e-9);
    EXPECT_NEAR(SI("TUBO", "RUGOSIDAD", "P1"), 0.0001, 1e-12);
    EXPECT_NEAR(SI("NODO", "Z", "J2"), 12, 1e-9);
    EXPECT_NEAR(Valor("NODO", "DEMANDA_BASE", "J1"), 5, 1e-9);
    EXPECT_EQ(control.GetPatronNodo("J1"), "PAT");
    EXPECT_EQ(control.GetListaIDCheque()->Count(), 1);
    EXPECT_FALSE(control.GetTubo("P3")->GetAbierto());
    // Second and third point of curve 1, 100 L/s and 15 m, which have to come back through the
    // written curve unchanged.
    EXPECT_NEAR(SI("BOMBA", "Q2", "PU1"), 0.1, 1e-12);
    EXPECT_NEAR(SI("BOMBA", "H3", "PU1"), 15, 1e-9);
    EXPECT_NEAR(Valor("VRP", "P_OBJETIVO", "V1"), 30, 1e-9);
    EXPECT_EQ(control.GetVertices().Count(), 2);
    EXPECT_EQ(TSimulacion::GetInstance().GetDuracionTexto(), "02:00");
    ASSERT_EQ(control.GetPatrones().GetPatron("PAT").GetCount(), 48);
    // Written again, the imported network gives the same file: patterns and curves included.
    const std::string primero = TEscritorInp(control.GetRed(), &control.GetPatrones()).GenerarTexto(true);
    control.ImportarInp(Escribir(primero, "segundo.inp"));
    // Compares whole texts, so a difference in order, number format or units between two passes
    // fails here, even in fields that no check above reads.
    EXPECT_EQ(TEscritorInp(control.GetRed(), &control.GetPatrones()).GenerarTexto(true), primero);
}

}  // namespace
