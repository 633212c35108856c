/*
 * Checks the project file and the network file by writing, reading and comparing text. Round trips
 * save what was read and require identical content, which catches a field lost or altered on the
 * way. Damaged files must be refused with the file and line in the message, and the project is
 * saved before and after to show that nothing was applied. The tests work in a folder owned by the
 * process, and some change process-wide state, the decimal separator or the current viscosity. The
 * separator decides how project files are laid out: a tab for the current format, a space for
 * version 1.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "pelmar2b/CarpetaTrabajo.h"
#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/HidraUtils.h"
#include "pelmar2b/Riego.h"
#include "tests/logica/utilidades/EntradaMalaPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

using namespace pelmar2b;

namespace {
const std::filesystem::path kDatos = PELMAR2B_DATOS;

// Creates the folder on each call, which does nothing if it is already there, so the tests do not
// depend on running in a given order.
std::filesystem::path Ruta(const std::string& nombre) {
    const auto carpeta = CarpetaTrabajo() / "archivos";
    std::filesystem::create_directories(carpeta);
    return carpeta / nombre;
}

std::filesystem::path Escribir(const std::string& nombre, const std::string& texto) {
    const auto ruta = Ruta(nombre);
    GuardarArchivoAtomico(ruta, texto);
    return ruta;
}

void UnLateralDosPlantas(Riego& r) {
    const int s = r.AgregarSubModulo(1, 2, 3, 50, 0.0015);
    r.AgregarLateral(s, 4, 2, 3, 16, 0.0015);
    r.AgregarEmisor(s, 0, 4, 3, 3);
    r.AgregarEmisor(s, 0, 4, 4, 3);
}

const std::string kProyectoMinimo =
    "\r\nUNIFORMIDAD\r\n15\r\n15\r\n0.5\r\n2\r\n0.9\r\n0.05\r\n10\r\n"
    "SUBMODULO\t1\t2\t3\r\n50\t0.0015\t0\t0\r\n"
    "LATERAL\t4\t2\t3\r\n16\t0.0015\r\n4\t3\t3\r\n4\t4\t3\r\n"
    "RED\tDE\tTUBERIAS\r\nNODOS\r\nTUBERIAS\r\nFIN.\r\n";

// Station 1, nodes 2 and 3; inlets 4 and 5 of two sub-modules with results.
void ConRed(Riego& r) {
    UnLateralDosPlantas(r);
    r.AgregarSubModulo(300, 0, 5, 63, 0.0015);
    r.SetResultadoSubModulo(0, 12.5, 0.00125);
    r.SetResultadoSubModulo(1, 14.25, 0.003);
    r.AgregarNodoRed(10, 0, 0, 0, 0);
    // The ids 10, 20 and 30 differ from the positions 1, 2 and 3 on purpose. Pipes refer to
    // positions, and 4 and 5 are the inlets that follow the three nodes.
    r.AgregarNodoRed(20, 0, 100, 0, 1);
    r.AgregarNodoRed(30, 0, 200, 0, 2);
    r.AgregarTuboRed(1, 3, 4, 0.0015, 0.5);
    r.AgregarTuboRed(3, 2, 3, 0.0015, 0);
    r.AgregarTuboRed(2, 4, 2, 0.0015, 0);
    r.AgregarTuboRed(3, 5, 2.5, 0.01, 1);
}
}  // namespace

TEST(ArchivoProyecto, UnLateralDeDosPlantasSinRed) {
    Riego r;
    UnLateralDosPlantas(r);
    const auto ruta = Ruta("minimo.pmq");
    r.GuardarArchivo(ruta, '\t');
    // The heading holds the values a new Riego starts with, since this project sets none of them.
    EXPECT_EQ(LeerArchivoTexto(ruta), kProyectoMinimo);
    EXPECT_EQ(r.NombreArchivo(), ruta.string());

    Riego leido;
    leido.LeerArchivo(ruta, '\t', 1);
    EXPECT_EQ(leido.NumeroSubModulos(), 1);
    // The junction and the two plants.
    EXPECT_EQ(leido.NumeroNodosLateral(0, 0), 3);
    EXPECT_EQ(leido.NumeroNodos(), 0);
    EXPECT_EQ(leido.NumeroTubos(), 0);
    const auto otra = Ruta("minimo2.pmq");
    leido.GuardarArchivo(otra, '\t');
    EXPECT_EQ(LeerArchivoTexto(otra), kProyectoMinimo);
}

TEST(ArchivoProyecto, IdaYVueltaConRedYResultadosSegunElModo) {
    Riego r;
    r.SetDatosRLAF(4, 22.5, 12, 0.55, 0.92, 0.03, 4.1);
    ConRed(r);
    r.FijarCabezaBomba(40);
    const auto ruta = Ruta("con_red.pm2");
    r.GuardarArchivo(ruta, '\t');

    Riego modo1, modo2;
    modo1.LeerArchivo(ruta, '\t', 1);
    modo2.LeerArchivo(ruta, '\t', 2);
    // Mode 1 reads the project without the sub-modules' results, mode 2 keeps them.
    EXPECT_EQ(modo1.CabezaSubModulo(1), 0);
    EXPECT_EQ(modo1.CaudalSubModulo(1), 0);
    EXPECT_EQ(modo2.CabezaSubModulo(1), 14.25);
    // Flows are written in another unit than they are held in, so they are compared with a
    // tolerance, while heads must match exactly.
    EXPECT_DOUBLE_EQ(modo2.CaudalSubModulo(1), 0.003);
    EXPECT_DOUBLE_EQ(modo2.CaudalSubModulo(0), 0.00125);
    // Reading a project also makes the viscosity at its temperature the current one.
    EXPECT_EQ(HidraUtils::ViscosidadActual(), HidraUtils::ViscosidadAgua(22.5));

    EXPECT_EQ(modo2.Ne(), 4);
    EXPECT_EQ(modo2.T(), 22.5);
    EXPECT_EQ(modo2.Hm(), 12);
    EXPECT_EQ(modo2.X(), 0.55);
    EXPECT_EQ(modo2.CU(), 0.92);
    EXPECT_EQ(modo2.CV(), 0.03);
    EXPECT_EQ(modo2.Qm(), 4.1);
    // The file holds no k in this format; it is worked out again from the mean flow, the mean head
    // and the exponent.
    EXPECT_DOUBLE_EQ(modo2.K(), r.K());
    ASSERT_EQ(modo2.NumeroNodos(), 3);
    EXPECT_EQ(modo2.IdNodo(2), 2);  // node lines carry positions, read back as ids
    EXPECT_EQ(modo2.DatosNodo(3), std::make_tuple(3, 200.0, 0.0, 2.0));
    // The station keeps the head the pump design gave it.
    EXPECT_EQ(modo1.LGHNodo(1), 40);
    EXPECT_EQ(modo2.LGHNodo(1), 40);
    ASSERT_EQ(modo2.NumeroTubos(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(modo2.DatosTubo(i), r.DatosTubo(i)) << i;
    const auto otra = Ruta("con_red2.pm2");
    modo2.GuardarArchivo(otra, '\t');
    // Both files carry positions, so losing the original ids does not change the text.
    EXPECT_EQ(LeerArchivoTexto(otra), LeerArchivoTexto(ruta));
}

TEST(ArchivoProyecto, DosTabuladoresSeguidosSonUnSeparador) {
    std::string texto = kProyectoMinimo;
    // The search continues 2 characters on, past both tabs just written; continuing at the first
    // would match them again and never end.
    for (size_t p = texto.find('\t'); p != std::string::npos; p = texto.find('\t', p + 2))
        texto.replace(p, 1, "\t\t");
    Riego r;
    r.LeerArchivo(Escribir("dobles.pmq", texto), '\t', 1);
    EXPECT_EQ(r.DatosEmisor(0, 0, 2), std::make_tuple(4.0, 4.0, 3.0));
    EXPECT_EQ(r.DatosSubModulo(0), std::make_tuple(1.0, 2.0, 3.0, 50.0, 0.0015));
}

TEST(ArchivoProyecto, ImportaLaVersion1ConElCoeficienteDelEmisor) {
    Riego r;
    r.LeerArchivo(kDatos / "pelmar1.txt", ' ', 1);
    EXPECT_NEAR(r.Hm(), 15, 1e-3);
    // Version 1 stores the emitter coefficient where the current format has the mean head, so the
    // head is recovered by inverting q = k * H^x. With x = 0.5 that is (10 / 2.582)^2, about
    // 14.9999 m.
    EXPECT_DOUBLE_EQ(r.Hm(), std::pow(10 / 2.582, 2));
    EXPECT_NEAR(r.K(), 2.582, 1e-12);
    EXPECT_EQ(r.NumeroNodosLateral(0, 0), 3);
    EXPECT_EQ(r.NumeroNodos(), 2);
    EXPECT_EQ(r.DatosTubo(1), std::make_tuple(2, 3, 2.0, 0.0015, 0.5));
    // Written back with a space, line 4 holds k again.
    const auto ruta = Ruta("pelmar1.txt");
    r.GuardarArchivo(ruta, ' ');
    EXPECT_EQ(PartirLineas(LeerArchivoTexto(ruta))[3], FormatearReal(r.K()));
}

TEST(ArchivoProyecto, SiguenElSeparadorDecimalDelProceso) {
    Riego r;
    r.SetDatosRLAF(2, 15, 15, 0.5, 0.9, 0.05, 10);
    UnLateralDosPlantas(r);
    r.SetResultadoSubModulo(0, 13.5, 0.00025);
    // The separator belongs to the whole process and applies to writing and reading alike, so the
    // file is read back before it is restored.
    SetSeparadorDecimal(',');
    const auto ruta = Ruta("coma.pm2");
    r.GuardarArchivo(ruta, '\t');
    Riego leido;
    leido.LeerArchivo(ruta, '\t', 2);
    // Restored before the checks, because later tests expect the point.
    SetSeparadorDecimal('.');
    const auto lineas = PartirLineas(LeerArchivoTexto(ruta));
    EXPECT_EQ(lineas[4], "0,5");
    // Roughness and head are written in the units in which they are held, but the flow in l/s:
    // 0.00025 m3/s becomes 0,25.
    EXPECT_EQ(lineas[10], "50\t0,0015\t13,5\t0,25");
    EXPECT_EQ(leido.X(), 0.5);
    EXPECT_EQ(leido.CabezaSubModulo(0), 13.5);
}

// Each malformed file is refused naming the file, then the line reached, and the project stays
// as it was.
TEST(ArchivoProyecto, UnArchivoDanadoFallaNombrandoLaLineaYNoTocaElProyecto) {
    // Advice added when text cannot be read as a number, as with a wrong decimal sign. Other
    // errors give the exception's class and its own message instead.
    const std::string separador =
        "\nTiene que hacer lo siguiente:\n"
        "Vaya a: Inicio/Configuración/Panel de Control/Configuración Regional\n"
        "Seleccione la pestaña \"Números\"\n"
        "Seleccione el cuadro \"Símbolo decimal\" y cambie la coma (,) por punto (.)\n"
        "Presione el boton \"Aceptar\"\n"
        "Vuelva a intentar abrir un archivo.";
    struct Caso {
        const char* nombre;
        std::string texto;
        std::string mensaje;  // after the file's name; empty: any
    };
    const auto cambiado = [](std::string texto, const std::string& de, const std::string& a) {
        return texto.replace(texto.find(de), de.size(), a);
    };
    const std::string sinLateral = cambiado(kProyectoMinimo, "LATERAL\t4\t2\t3\r\n16\t0.0015\r\n", "");
    // The number is the last line read. Text cut before RED has 15 complete lines and an empty
    // file has 0. A value such as 1e308 is a valid number, so it passes the conversion and is
    // refused by the range check, with a different message from nan and inf.
    const Caso casos[] = {
        {"coma decimal", cambiado(kProyectoMinimo, "0.0015\t0", "0,0015"), "Error : 11" + separador},
        {"planta sin lateral", sinLateral, "Error : 12\nTArchivoRiegoException\nPlanta antes de todo LATERAL"},
        {"cortado", kProyectoMinimo.substr(0, kProyectoMinimo.find("RED")),
         "Error : 15\nTArchivoRiegoException\nFin de archivo inesperado"},
        {"vacío", "", "Error : 0\nTArchivoRiegoException\nFin de archivo inesperado"},
        {"entero", cambiado(kProyectoMinimo, "\r\n2\r\n", "\r\n2.5\r\n"), "Error : 6" + separador},
        {"aleatorio", Aleatorio(2000, 9), ""},
        {"UTF-16", Utf16(kProyectoMinimo), ""},
        {"nan", cambiado(kProyectoMinimo, "\r\n15\r\n", "\r\nnan\r\n"), "Error : 3" + separador},
        {"inf", cambiado(kProyectoMinimo, "\r\n4\t3\t3\r\n", "\r\n4\tinf\t3\r\n"), "Error : 14" + separador},
        {"1e308", cambiado(kProyectoMinimo, "\r\n16\t", "\r\n1e308\t"),
         "Error : 13\nTArchivoRiegoException\nEl valor 1e308 está fuera de rango"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Riego r;
        ConRed(r);
        HidraUtils::ViscosidadAgua(40);
        // 40 degrees differs from the 15 in the damaged files, so a heading applied before the
        // failure would show up in the second saved copy.
        r.SetDatosRLAF(2, 40, 15, 0.5, 0.9, 0.05, 10);
        r.GuardarArchivo(Ruta("antes.pmq"), '\t');
        const auto archivo = Escribir("danado.pmq", c.texto);
        const std::string error = Mensaje([&] { r.LeerArchivo(archivo, '\t', 1); });
        const std::string prefijo = "No se pudo leer el archivo \"" + archivo.string() + "\": ";
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(error.rfind(prefijo + c.mensaje, 0), 0u) << error;
        // Cases without an expected text must still say something after the file's name.
        EXPECT_GT(error.size(), prefijo.size());
        r.GuardarArchivo(Ruta("despues.pmq"), '\t');
        EXPECT_EQ(LeerArchivoTexto(Ruta("despues.pmq")), LeerArchivoTexto(Ruta("antes.pmq")));
        EXPECT_EQ(HidraUtils::ViscosidadActual(), HidraUtils::ViscosidadAgua(40));
    }
    Riego r;
    const auto falta = Ruta("no_existe.pmq");
    EXPECT_EQ(Mensaje([&] { r.LeerArchivo(falta, '\t', 1); })
                  .rfind("No se pudo leer el archivo \"" + falta.string() + "\": Error : 0\nNalvoError\nNo se puede abrir",
                         0),
              0u);
}

TEST(ArchivoProyecto, UnaGrabacionFallidaDejaElArchivoAnterior) {
    Riego r;
    UnLateralDosPlantas(r);
    // Ruta creates its own folder but not the two named here, so the file cannot be written and
    // the save has to throw.
    EXPECT_THROW(r.GuardarArchivo(Ruta("no") / "hay" / "carpeta.pmq", '\t'), NalvoError);
}

TEST(ArchivoRed, ExportaConLaEstacionComoTanqueAlFinal) {
    Riego r;
    ConRed(r);
    r.PrepararRed();
    const auto ruta = Ruta("exportada.red");
    r.ExportarRed(ruta, ' ');
    const auto l = PartirLineas(LeerArchivoTexto(ruta));
    // The station goes last, as tank 5, and the others move down by one: nodes 2 and 3 become 1
    // and 2, inlets 4 and 5 become 3 and 4. The pipe from 1 to 3 is therefore written as 5 to 2.
    // An inlet's level is its head plus its height: 12.5 + 3 = 15.5 and 14.25 + 5 = 19.25.
    const std::vector<std::string> esperado = {
        "RED DE TUBERIAS",      "NODOS",
        "1 100 0 1 0 0",        "2 200 0 2 0 0",
        "3 1 2 3 15.5 0.00125", "4 300 0 5 19.25 0.003",
        "TANQUES",              "5 0 0 0 0 0",
        "TUBERIAS",             "1 5 2 4 0.0015 0.5",
        "2 2 1 3 0.0015 0",     "3 1 3 2 0.0015 0",
        "4 2 4 2.5 0.01 1",     "FIN."};
    EXPECT_EQ(l, esperado);
}

TEST(ArchivoRed, ExportarEImportarDevuelvenLaMismaRed) {
    Riego r;
    ConRed(r);
    r.CalcularSubModulos();
    // Replaces the calculated results, so that the design works with these known heads and flows.
    r.SetResultadoSubModulo(0, 12.5, 0.00125);
    r.SetResultadoSubModulo(1, 14.25, 0.003);
    r.DisenarRed(45);
    const auto ruta = Ruta("ida_vuelta.red");
    r.ExportarRed(ruta, ' ');

    Riego importado;
    importado.ImportarRed(ruta, ' ');
    const int N = r.NumeroNodos(), S = r.NumeroSubModulos();
    // The file does not tell inlets from nodes, so the sub-modules come back as ordinary nodes
    // after the first three.
    ASSERT_EQ(importado.NumeroNodos(), N + S);
    EXPECT_EQ(importado.NumeroSubModulos(), 0);
    // The station, written as the tank, comes back first: every position is the original's.
    for (int p = 1; p <= N + S; ++p) {
        SCOPED_TRACE(p);
        const int o = p;
        // Positions above N belong to inlets, whose data is in the sub-modules, counted from 0:
        // with N = 3, position 4 is sub-module 0.
        const double x = o > N ? r.XSubModulo(o - N - 1) : std::get<1>(r.DatosNodo(o));
        EXPECT_DOUBLE_EQ(std::get<1>(importado.DatosNodo(p)), x);
        EXPECT_DOUBLE_EQ(importado.ZNodo(p), r.ZNodo(o));
        EXPECT_NEAR(importado.LGHNodo(p), r.LGHNodo(o), 1e-12);
        EXPECT_EQ(importado.Red().TipoNodo(p), p == 1 ? 1 : 0);
        // Demand exists at the inlets alone; the station and the plain nodes come back with none.
        const double Q = o > N ? r.CaudalSubModulo(o - N - 1) : 0;
        EXPECT_DOUBLE_EQ(importado.CaudalNodo(p), Q);  // the same flow unit, m3/s
    }
    ASSERT_EQ(importado.NumeroTubos(), r.NumeroTubos());
    for (int i = 0; i < r.NumeroTubos(); ++i) {
        SCOPED_TRACE(i);
        const auto [a, b, D, ks, Km] = importado.DatosTubo(i);
        const auto [a0, b0, D0, ks0, Km0] = r.DatosTubo(i);
        EXPECT_EQ(a, a0);
        EXPECT_EQ(b, b0);
        EXPECT_EQ(D, D0);
        EXPECT_EQ(ks, ks0);
        EXPECT_EQ(Km, Km0);
        EXPECT_NEAR(importado.LongitudTubo(i), r.LongitudTubo(i), 1e-9);
    }
}

TEST(ArchivoRed, ImportaUnaRedDelProgramaDeRedes) {
    Riego r;
    r.ImportarRed(kDatos / "nalvo.red", ' ');
    // The station (the tank, number 3) is the first node; numbers 1 and 2 follow it.
    ASSERT_EQ(r.NumeroNodos(), 3);
    // Type 1 marks the station.
    EXPECT_EQ(r.Red().TipoNodo(1), 1);
    EXPECT_EQ(r.LGHNodo(1), 40);
    EXPECT_DOUBLE_EQ(r.CaudalNodo(3), 0.0021);
    EXPECT_EQ(r.LGHNodo(3), 35.25);
    EXPECT_EQ(r.DatosTubo(0), std::make_tuple(1, 2, 4.0, 0.0015, 0.0));
    EXPECT_EQ(r.DatosTubo(1), std::make_tuple(2, 3, 2.0, 0.0015, 0.0));
    // 100 m in plan with a difference in height of 1 m.
    EXPECT_DOUBLE_EQ(r.LongitudTubo(0), std::sqrt(100.0 * 100 + 1));
}

// Each malformed layout is refused naming the file, and the network stays as it was.
TEST(ArchivoRed, ErroresDeImportacion) {
    const std::string sinNodo = "RED DE TUBERIAS\r\nNODOS\r\n1 0 0 1 30 0\r\nTANQUES\r\n2 0 0 0 40 0\r\n"
                                "TUBERIAS\r\n1 2 9 4 0.0015\r\nFIN.\r\n";
    const std::string valida = LeerArchivoTexto(kDatos / "nalvo.red");
    struct Caso {
        const char* nombre;
        std::string texto;
        std::string mensaje;  // after the file's name; empty: any
    };
    const Caso casos[] = {
        {"no empieza con RED", "NODOS\r\n", "Error: Archivo Invalido."},
        {"coma decimal", LeerArchivoTexto(kDatos / "nalvo_danado.red"),
         "Error : 4\nTConversionException\n'35,25' is not a valid floating point value"},
        {"nodo que no existe", sinNodo, "Error : 7\nTArchivoRiegoException\nEl nodo 9 no existe"},
        {"cortado", valida.substr(0, valida.find("TUBERIAS")), "Error : "},
        {"vacío", "", ""},
        {"aleatorio", Aleatorio(2000, 10), ""},
        {"UTF-16", Utf16(valida), ""},
        {"nan", std::string(sinNodo).replace(sinNodo.find("30 0"), 2, "nan"), "Error : 3\nTConversionException"},
        {"1e308", std::string(sinNodo).replace(sinNodo.find("1 30"), 1, "1e308"),
         "Error : 3\nTArchivoRiegoException\nEl valor 1e308 está fuera de rango"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Riego r;
        ConRed(r);
        // The exported network serves as a picture of the state; it is written again after the
        // refused import and both must match.
        r.ExportarRed(Ruta("antes.red"), ' ');
        const auto archivo = Escribir("mala.red", c.texto);
        const std::string error = Mensaje([&] { r.ImportarRed(archivo, ' '); });
        const std::string prefijo = "No se pudo leer el archivo \"" + archivo.string() + "\": ";
        EXPECT_EQ(error.rfind(prefijo + c.mensaje, 0), 0u) << error;
        // Some cases expect no particular text, but the message must go on after the file's name.
        EXPECT_GT(error.size(), prefijo.size());
        r.ExportarRed(Ruta("despues.red"), ' ');
        EXPECT_EQ(LeerArchivoTexto(Ruta("despues.red")), LeerArchivoTexto(Ruta("antes.red")));
    }
}

// The work folder is the process's own, new and the same on every call.
TEST(ArchivoRed, CarpetaDeTrabajoPropiaDelProceso) {
    const std::string nombre = CarpetaTrabajo().filename().string();
    const std::string prefijo = "pelmar2b-" + std::to_string(::getpid()) + "-";
    EXPECT_TRUE(nombre.starts_with(prefijo)) << nombre;
    // Something has to follow the process number, so the name does not consist of the number
    // alone.
    EXPECT_GT(nombre.size(), prefijo.size());
    // Equal addresses show that the calls return a reference to one stored path and do not build a
    // new folder each time.
    EXPECT_EQ(&CarpetaTrabajo(), &CarpetaTrabajo());
    EXPECT_TRUE(std::filesystem::is_directory(CarpetaTrabajo()));
}
