/*
 * Holds network texts in memory so that two sets of tests run on the same input: the reader's unit
 * tests pass them straight to the reader, and the comparison with the reference engine writes them
 * to files first. A case is built by putting text after or before the base network, except
 * sinUniones and sinFuentes, which are written out whole because they need a network that lacks a
 * part. The tests count on the order of elements and on line positions, so a line inserted in one
 * of the networks shifts the indexes and line numbers they expect.
 */
#pragma once
// Input files of the reader's tests: a small valid network, cases of input errors with the
// code and report line they give, and a file using every section.
#include <ostream>
#include <string>
#include <vector>

namespace casos_inp {

// A small valid network; each case adds or replaces lines.
inline const std::string kRed =
    "[JUNCTIONS]\n"
    "J1 10 1\n"
    "J2 5 2\n"
    "[RESERVOIRS]\n"
    "R1 50\n"
    "[PIPES]\n"
    "P1 R1 J1 100 12 100\n"
    "P2 J1 J2 100 12 100\n";

// Rows are filled by position, and a row that stops after the fourth value keeps the default of
// the fifth. A new field therefore belongs at the end, with a default of its own, or the existing
// rows would change meaning or stop compiling.
struct TCasoError {
    // Serves as the GoogleTest parameter name and as the file name in the comparison with the
    // reference engine. It must be unique and hold only letters, digits and underscores;
    // "completa" and "programa" are already taken by files that the comparison adds.
    const char* nombre;
    std::string texto;
    // Expected return of the reader, which is often not the number in the report. With
    // nodoDeTuboInexistente the call returns 200 while the report line says Error 203; sinUniones
    // returns 223 directly.
    int codigo;
    // Searched for as a substring of all the error lines joined together, so "Error 215" matches
    // whatever text follows it. When it is empty the lines are not examined, even if there are
    // some.
    std::string enInforme;  // text the report must hold ("" when the code comes alone)
    // A row with false is left out of the files given to the reference engine, but the reader's
    // own test still checks its code.
    bool comoReferencia = true;  // false where the toolkit deliberately differs from EPANET
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TCasoError. Without it a failed case would be printed as raw bytes instead of by name.
inline void PrintTo(const TCasoError& c, std::ostream* os) { *os << c.nombre; }

// Longest ID that is accepted: case id31 uses it for a junction and for the pipe end that refers
// to it. The parentheses matter, since braces would select the initializer list and give a string
// of two characters.
inline const std::string kId31(31, 'a');
// One character over the limit. As a node or link ID it is a line error under code 200, while as a
// pattern or curve ID it makes the reader return 252.
inline const std::string kId32(32, 'a');

// Returns a reference to a table that lives until the program ends, so callers may keep references
// to its rows. The first call builds it from kRed, kId31 and kId32, and must not come from a
// static initializer that runs before theirs.
inline const std::vector<TCasoError>& Casos() {
    static const std::vector<TCasoError> casos = {
        TCasoError{"valida", kRed, 0, ""},
        TCasoError{"sinUniones", "[RESERVOIRS]\nR1 50\n[TANKS]\nT1 0 1 0 2 5\n", 223, ""},
        TCasoError{"sinFuentes", "[JUNCTIONS]\nJ1 10\nJ2 5\n[PIPES]\nP1 J1 J2 100 12 100\n", 224, ""},
        TCasoError{"idNodoDuplicado", kRed + "[JUNCTIONS]\nJ1 3\n", 200,
                   "Error 215: duplicate ID label \"J1\" at line 10 of [JUNCTIONS] section: J1 3"},
        TCasoError{"idNodoRepetidoEntreTipos", kRed + "[TANKS]\nJ2 0 1 0 2 5\n", 200, "Error 215"},
        TCasoError{"idLineaDuplicado", kRed + "[PUMPS]\nP2 J1 J2 POWER 5\n", 200, "Error 215"},
        TCasoError{"nodoDeTuboInexistente", kRed + "[PIPES]\nP3 J1 J9 100 12 100\n", 200,
                   "Error 203: undefined node \"J9\" at line 10 of [PIPES] section"},
        TCasoError{"mismosNodos", kRed + "[PIPES]\nP3 J1 J1 100 12 100\n", 200, "Error 222"},
        TCasoError{"numeroIlegal", kRed + "[JUNCTIONS]\nJ3 1O\n[PIPES]\nP3 J2 J3 1 1 1\n", 200,
                   "Error 202: illegal numeric value \"1O\""},
        TCasoError{"tuboDiametroCero", kRed + "[PIPES]\nP3 J1 J2 100 0 100\n", 200, "Error 211"},
        TCasoError{"seccionDesconocida", kRed + "[JUNKTIONS]\n", 200, "Error 201"},
        TCasoError{"patronIndefinido", kRed + "[JUNCTIONS]\nJ3 1 1 PX\n[PIPES]\nP3 J2 J3 1 1 1\n", 200, "Error 205"},
        TCasoError{"curvaIndefinida", kRed + "[PUMPS]\nB1 J1 J2 HEAD C9\n", 200, "Error 206"},
        TCasoError{"bombaSinCurva", kRed + "[PUMPS]\nB1 J1 J2 SPEED 1\n", 200, "Error 226: no head curve or power rating for pump B1"},
        TCasoError{"curvaBombaRechazada", kRed + "[PUMPS]\nB1 J1 J2 HEAD C1\n[CURVES]\nC1 0 10\nC1 5 20\nC1 8 5\n", 200,
                   "Error 227: invalid head curve for pump B1"},
        TCasoError{"curvaNoCrecienteSinUso", kRed + "[CURVES]\nC1 5 10\nC1 5 20\n", 0, ""},
        TCasoError{"nodoSuelto", kRed + "[JUNCTIONS]\nJ3 1\n", 200, "Error 233: network has unconnected node J3"},
        TCasoError{"nivelesTanque", kRed + "[TANKS]\nT1 0 5 1 3 10\n[PIPES]\nP3 J2 T1 1 1 1\n", 200, "Error 225"},
        TCasoError{"valvulaJuntoAEmbalse", kRed + "[VALVES]\nV1 R1 J2 12 PRV 10\n", 200, "Error 219"},
        TCasoError{"dosPRVMismoNodo", kRed + "[JUNCTIONS]\nJ3 1\n[VALVES]\nV1 J1 J2 12 PRV 10\nV2 J3 J2 12 PRV 10\n", 200,
                   "Error 220"},
        TCasoError{"opcionInvalida", kRed + "[OPTIONS]\nUnits XYZ\n", 200, "Error 213"},
        TCasoError{"tiempoInvalido", kRed + "[TIMES]\nDuration 12 FORTNIGHTS\n", 200, "Error 213"},
        TCasoError{"estadoActivo", kRed + "[VALVES]\nV1 J1 J2 12 TCV 5\n[STATUS]\nV1 Active\n", 200, "Error 211"},
        TCasoError{"estadoDeRetencion", kRed + "[PIPES]\nP3 J1 J2 1 1 1 0 CV\n[STATUS]\nP3 Closed\n", 200, "Error 207"},
        TCasoError{"controlLineaIndefinida", kRed + "[CONTROLS]\nLINK P9 OPEN AT TIME 2\n", 200, "Error 204"},
        TCasoError{"controlMalEscrito", kRed + "[CONTROLS]\nLINK P1 OPEN AT TIEMPO 2\n", 200, "Error 201"},
        TCasoError{"controlHoraMala", kRed + "[CONTROLS]\nLINK P1 OPEN AT TIME 2:xx\n", 200, "Error 202"},
        TCasoError{"controlesValidos", kRed + "[CONTROLS]\nLINK P1 CLOSED AT TIME 2:30\nLINK P1 OPEN AT CLOCKTIME 6 AM\n"
                                              "LINK P2 0.5 IF NODE J2 BELOW 20\n", 0, ""},
        TCasoError{"reglaValida", kRed + "[RULES]\nRULE 1\nIF TANK J2 LEVEL > 5\nAND SYSTEM CLOCKTIME >= 8 AM\n"
                                         "OR NODE J1 PRESSURE BELOW 20\nTHEN LINK P1 STATUS IS CLOSED\n"
                                         "ELSE PIPE P2 SETTING IS 100\nPRIORITY 2\n", 0, ""},
        TCasoError{"reglaThenAntesDeIf", kRed + "[RULES]\nRULE 1\nTHEN LINK P1 STATUS IS CLOSED\n", 200, "Error 221"},
        TCasoError{"reglaSinAcciones", kRed + "[RULES]\nRULE 1\nIF NODE J1 HEAD > 5\nRULE 2\n", 0, ""},
        TCasoError{"reglaElseSinThen", kRed + "[RULES]\nRULE 1\nIF NODE J1 HEAD > 5\nELSE LINK P1 STATUS IS OPEN\n",
                   200, "Error 221"},
        TCasoError{"reglaAtributoDesconocido", kRed + "[RULES]\nRULE 1\nIF NODE J1 COLOR > 5\n", 200, "Error 201"},
        TCasoError{"reglaObjetoIndefinido", kRed + "[RULES]\nRULE 1\nIF NODE J7 HEAD > 5\nTHEN LINK P1 STATUS IS OPEN\n", 200,
                   "Error 203"},
        TCasoError{"energiaBombaIndefinida", kRed + "[ENERGY]\nPump P1 Efficiency 75\n", 200, "Error 216"},
        TCasoError{"id31", kRed + "[JUNCTIONS]\n" + kId31 + " 1\n[PIPES]\nP3 J2 " + kId31 + " 1 1 1\n", 0, ""},
        TCasoError{"idNodo32", kRed + "[JUNCTIONS]\n" + kId32 + " 1\n", 200, "Error 252: invalid ID name"},
        TCasoError{"idLinea32", kRed + "[PIPES]\n" + kId32 + " J1 J2 1 1 1\n", 200, "Error 252"},
        // Long pattern and curve IDs stop the reading with their own code.
        TCasoError{"idPatron32", kRed + "[PATTERNS]\n" + kId32 + " 1 2\n", 252, "Error 252"},
        TCasoError{"idCurva32", kRed + "[CURVES]\n" + kId32 + " 1 2\n", 252, "Error 252"},
        TCasoError{"lineaLarga", kRed + "[COORDINATES]\nJ1 1 1" + std::string(1100, ' ') + "\n", 0, ""},
        TCasoError{"textoAntesDeLasSecciones", "texto suelto\n" + kRed, 200, "Error 201"},
        TCasoError{"informeNodoIndefinido", kRed + "[REPORT]\nNodes J1 J9\n", 200, "Error 203"},
        TCasoError{"informeVariableDesconocida", kRed + "[REPORT]\nPosition Yes\n", 200, "Error 201"},
        TCasoError{"informeValido", kRed + "[REPORT]\nStatus Full\nPagesize 0\nNodes All\nLinks P1\n"
                                           "Flow Yes\nHead Precision 2\nPressure Below 20\n", 0, ""},
        TCasoError{"trazaNodoIndefinido", kRed + "[OPTIONS]\nQuality Trace J9\n", 200, "Error 203"},
        // EPANET refuses a traced node named before the nodes; the options are read first here.
        TCasoError{"trazaAntesDeLosNodos", "[OPTIONS]\nQuality Trace J1\n" + kRed, 0, "", false},
        TCasoError{"prvAntesDeFcv", kRed + "[JUNCTIONS]\nJ3 1\n[VALVES]\nV1 J3 J2 12 FCV 10\nV2 J1 J3 12 PRV 10\n", 200,
                   "Error 220"},
        TCasoError{"fcvAntesDePsv", kRed + "[JUNCTIONS]\nJ3 1\n[VALVES]\nV1 J1 J3 12 FCV 10\nV2 J3 J2 12 PSV 10\n", 200,
                   "Error 220"},
        TCasoError{"fcvAntesDePrv", kRed + "[JUNCTIONS]\nJ3 1\n[VALVES]\nV1 J1 J3 12 FCV 10\nV2 J3 J2 12 PRV 10\n", 0, ""},
        TCasoError{"datosNoUsadosSeAceptan", kRed + "[TAGS]\nNODE J9 x\n[LABELS]\nx y\n[DEMANDS]\nR1 3\n"
                                                    "[EMITTERS]\nR1 1\n[STATUS]\nP1 5\n[REACTIONS]\nBulk P9 1\n", 0, ""},
        // EPANET reads a UTF-8 mark as part of the first label; it is skipped here.
        TCasoError{"marcaUtf8AlPrincipio", "\xEF\xBB\xBF" + kRed, 0, "", false},
        TCasoError{"finDeArchivo", kRed + "[END]\nbasura sin seccion [X]\n", 0, ""}};
    return casos;
}

// Several entries refer to something defined further down, such as tank T2 to curve CV and pump B1
// to curve C1, so a reader that resolved names strictly in file order would fail here. P1 is both
// a pipe and a pattern, and CV both a curve and a pipe status, which checks that these names do
// not mix. The comparison with the reference engine replaces the exact texts "Units LPS" and
// "Headloss H-W", so both must stay as spelled.
inline const std::string kRedCompleta = std::string(
        "[TITLE]\nRed de prueba\n"
        "[JUNCTIONS]\n;ID Elev Demand Pattern\nJ1 100 10 P1\nJ2 90\n"
        "[RESERVOIRS]\nR1 150 P2\n"
        "[TANKS]\nT1 120 2 1 5 10 0 * YES\nT2 120 2 1 5 5 0 CV\n"
        "[PIPES]\nP1 R1 J1 1000 300 100 0.5 Open\nP2 J1 J2 500 200 100 0 CV\nP3 J2 T1 10 100 100\n"
        "P4 J2 T2 10 100 100 0 Closed\n"
        "[PUMPS]\nB1 J1 J2 HEAD C1 SPEED 1.2 PATTERN P2\nB2 J2 J1 POWER 10\n"
        "[VALVES]\nV1 J1 J2 150 PRV 30 0.2\nV2 J1 J2 150 FCV 5\nV3 J1 J2 150 TCV 4\nV4 J1 J2 150 GPV CG\n"
        "V5 J2 J1 150 PBV 3\nV6 J1 J2 150 PSV 20\n"
        "[TAGS]\nNODE J1 Centro\nLINK P1 Principal\n"
        "[DEMANDS]\nJ2 4 P1 ;Domestica\nJ2 6 ;Industrial\n"
        "[STATUS]\nB1 Closed\nV1 Open\nV2 2.5\nV3 3.5\n"
        "[PATTERNS]\nP1 1 1.5\nP1 0.5\nP2 1\n"
        "[CURVES]\nC1 5 50\nCV 0 0\nCV 10 100\nCG 0 0\nCG 10 2\n"
        "[CONTROLS]\nLINK P4 OPEN IF NODE T1 BELOW 1.5\n"
        "[RULES]\nRULE R1\nIF SYSTEM TIME > 2:00\nTHEN PUMP B1 STATUS IS OPEN\n"
        "[ENERGY]\nGlobal Efficiency 75\nGlobal Price 0.1\nPump B1 Efficiency C1\nDemand Charge 0\n"
        "[EMITTERS]\nJ1 0.5\n"
        "[QUALITY]\nJ1 1.2\n"
        "[SOURCES]\nR1 CONCEN 1 P2\n"
        "[REACTIONS]\nOrder Bulk 1\nGlobal Wall -0.1\nBulk P1 -0.5\nWall P1 -1\nTank T1 -0.2\n"
        "Limiting Potential 0\nRoughness Correlation 0\n"
        "[MIXING]\nT1 2COMP 0.5\n"
        "[TIMES]\nDuration 24\nHydraulic Timestep 0:30\nPattern Timestep 2:00\nReport Timestep 1:00\n"
        "Start ClockTime 6 AM\nStatistic Averaged\n"
        "[REPORT]\nStatus Full\nNodes All\nPage 0\n"
        "[OPTIONS]\nUnits LPS\nHeadloss H-W\nSpecific Gravity 1\nViscosity 1.1\nTrials 40\nAccuracy 0.0001\n"
        "Unbalanced Continue 10\nPattern P2\nDemand Multiplier 1.5\nEmitter Exponent 0.6\nQuality Chemical mg/L\n"
        "Diffusivity 1\nTolerance 0.01\nCheckfreq 3\nMaxcheck 8\nDamplimit 0.1\n"
        "Demand Model PDA\nMinimum Pressure 0\nRequired Pressure 20\nPressure Exponent 0.5\n"
        "[COORDINATES]\nJ1 1 2\n"
        "[VERTICES]\nP1 3 4\n"
        "[LABELS]\n1 2 \"Una etiqueta\" J1\n"
        "[BACKDROP]\nDIMENSIONS 0 0 100 100\n"
        "[END]\n");

}  // namespace casos_inp
