/*
 * Turns the network into the text of a toolkit input file. GenerarTexto runs the section writers
 * in file order, each appending lines to one shared vector, then joins the lines, and the public
 * writers pass the text to GuardarArchivoAtomico. Pumps and valves must be written before the
 * status and curve sections, because they fill the shared lists of closed elements and curve
 * points and advance one curve counter. The boolean passed down selects the extended-period form,
 * which adds pattern references, multipliers, vertices and labels.
 */
#include "logica/red/EscritorInp.h"

#include <cmath>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/EcuacionFriccionGenerica.h"
#include "logica/control/ControlVersion.h"
#include "logica/control/Simulacion.h"
#include "logica/red/Bomba.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patron.h"
#include "logica/red/Patrones.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/TablasPatron.h"
#include "logica/red/Tanque.h"
#include "logica/red/Valvula.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/Arco.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Union.h"

namespace {

// Duration of the steady form, in minutes: the user's duration is left alone.
constexpr double kDuracionEstatica = 15;
// Most multiplier lines one pattern may take.
constexpr int kMaxMultiplicadores = 1000000;

std::string R(double v) { return FormatearReal(v); }

// Joins the fields with TAB. The separator depends on the text gathered so far, so an empty first
// field would lose its column: "" and "5" give just "5". An empty field further on keeps its
// place.
std::string Campos(std::initializer_list<std::string> campos) {
    std::string linea;
    for (const auto& c : campos) {
        if (!linea.empty()) linea += '\t';
        linea += c;
    }
    return linea;
}

std::string Dato(std::initializer_list<std::string> campos) { return Campos(campos) + "\t;"; }

// Appends the title, the header lines, the data and one blank line. With no data the title and
// headers are still written, so a section without elements stays in the file.
void Seccion(std::vector<std::string>& lineas, const std::string& titulo, std::initializer_list<std::string> cabecera,
             const std::vector<std::string>& datos = {}) {
    lineas.push_back(titulo);
    for (const auto& c : cabecera) lineas.push_back(c);
    lineas.insert(lineas.end(), datos.begin(), datos.end());
    lineas.emplace_back();
}

std::string Hora(double minutos) { return TManejoTiempo::MinutosAHora(minutos); }

}  // namespace

// A semicolon starts a comment in the input file, brackets mark section titles, quotes delimit
// labels, and TAB, CR or LF would split a field or a line. Any of them would change how the rest
// of the line is read, so the text is refused instead of altered.
void TEscritorInp::VerificarEtiqueta(const std::string& Texto, const std::string& Elemento) {
    // The bytes are taken as unsigned because, where char is signed, the bytes of accented letters
    // are negative and would count as control characters below 0x20.
    for (unsigned char c : Texto)
        if (c < 0x20 || c == 0x7f || c == ';' || c == '"' || c == '[' || c == ']')
            throw NalvoError("[TControlRed.EscribirInp]: " + Elemento + " \"" + Texto +
                             "\" no se puede escribir en el archivo del toolkit: contiene un carácter no "
                             "permitido (;, \", [, ] o de control)");
}

// Stricter than the label check: the toolkit splits fields on blanks, so an ID with a space would
// read as two fields and an empty one would shift the columns. TAB is caught by VerificarEtiqueta
// as a control character.
void TEscritorInp::VerificarID(const std::string& ID, const std::string& Elemento) {
    if (ID.empty() || ID.find(' ') != std::string::npos)
        throw NalvoError("[TControlRed.EscribirInp]: " + Elemento + " \"" + ID +
                         "\" no se puede escribir en el archivo del toolkit: el identificador está vacío o "
                         "contiene espacios");
    VerificarEtiqueta(ID, Elemento);
}

// The fallback suits EscribirValvulasInp, whose setting for a kind without its own branch is the
// minor loss coefficient, and a TCV takes a loss coefficient as its setting.
std::string TEscritorInp::GetTipoValvulaInp(const std::string& Tipo) {
    if (Tipo == "VRP") return "PRV";
    if (Tipo == "VBP") return "PBV";
    if (Tipo == "VCC") return "FCV";
    if (Tipo == "VPG") return "GPV";
    return "TCV";
}

namespace {

// Writes one line for each point, all with the same number as curve ID, in the order the points
// arrive. The closing semicolon is left out here because EscribirCurvasInp adds it.
void AgregarCurva(int Numero, std::vector<std::string>& Curvas, const std::vector<TTablasPatron::TPuntoCurva>& Puntos) {
    const std::string n = std::to_string(Numero);
    for (const auto& [q, h] : Puntos) Curvas.push_back(Campos({n, R(q), R(h)}));
}

}  // namespace

void TEscritorInp::AddCurvaBomba(int Numero, std::vector<std::string>& Curvas, const TBomba& Bomba) {
    AgregarCurva(Numero, Curvas, TTablasPatron::PuntosCurvaBomba(Bomba));
}

void TEscritorInp::AddCurvaVPG(int Numero, std::vector<std::string>& Curvas, const TValvulaPropositoGeneral& Valvula) {
    AgregarCurva(Numero, Curvas, TTablasPatron::PuntosCurvaVPG(Valvula));
}

void TEscritorInp::EscribirNodosInp(std::vector<std::string>& Lineas, bool PeriodoExtendido) {
    const std::string defecto = GetPatronDefecto();
    std::vector<std::string> datos;
    for (auto* nodo : RedAuxiliar::Elementos<TNodo>(red_.GetGrafo().GetListaUniones())) {
        VerificarID(nodo->GetID(), "El nodo");
        std::string patron = " ";
        // Only a pattern other than the default is named. A blank field makes the toolkit use the
        // pattern of the "Pattern" option, which EscribirOpcionesInp fills from the same
        // GetPatronDefecto, so the two must keep using one source.
        if (PeriodoExtendido && nodo->GetPatron() != defecto && !nodo->GetPatron().empty()) {
            VerificarID(nodo->GetPatron(), "El patrón del nodo " + nodo->GetID());
            patron = nodo->GetPatron();
        }
        // The factor 1000 matches the LPS units option: a base demand of 0.0025 is written as 2.5.
        datos.push_back(Dato({nodo->GetID(), R(nodo->GetZ()), R(nodo->GetDemandaBase() * 1000), patron}));
    }
    Seccion(Lineas, "[JUNCTIONS]", {";ID\tElev\tDemand\tPattern"}, datos);
}

void TEscritorInp::EscribirEmbalsesInp(std::vector<std::string>& Lineas) {
    std::vector<std::string> datos;
    for (auto* embalse : RedAuxiliar::Elementos<TEmbalse>(red_.GetGrafo().GetListaUniones())) {
        VerificarID(embalse->GetID(), "El embalse");
        // A reservoir is described by its head, not its elevation, and the blank pattern keeps
        // that head constant during the run.
        datos.push_back(Dato({embalse->GetID(), R(embalse->GetLGH()), " "}));
    }
    Seccion(Lineas, "[RESERVOIRS]", {";ID\tHead\tPattern"}, datos);
}

void TEscritorInp::EscribirTanquesInp(std::vector<std::string>& Lineas) {
    std::vector<std::string> datos;
    auto tanques = red_.GetListaTanques();
    for (auto* tanque : RedAuxiliar::Elementos<TTanque>(*tanques)) {
        VerificarID(tanque->GetID(), "El tanque");
        const double area = tanque->CalcularArea();
        // Without a volume curve the toolkit treats a tank as a cylinder, so the equivalent
        // diameter stands for its real section. The minimum volume is area times minimum level: 50
        // and 0.5 give 25. The TAB at the end leaves the volume curve column empty.
        datos.push_back(Campos({tanque->GetID(), R(tanque->GetZ()), R(tanque->GetNivelIni()),
                                R(tanque->GetNivelMin()), R(tanque->GetNivelMax()),
                                R(tanque->GetDiametroEquivalente()), R(area * tanque->GetNivelMin())}) +
                        "\t");
    }
    Seccion(Lineas, "[TANKS]", {";ID\tElevation\tInitLevel\tMinLevel\tMaxLevel\tDiameter\tMinVol\tVolCurve"}, datos);
}

void TEscritorInp::EscribirTubosInp(std::vector<std::string>& Lineas) {
    std::string ecuacion;
    TControlCalculoHidraulico::GetInstance().GetEcuacion().GetNombreCorto(ecuacion);
    // EscribirOpcionesInp makes the same comparison to choose the head loss formula. Both must
    // agree, because the toolkit reads the roughness column according to that formula.
    const bool hw = ecuacion == "H-W";
    const double chw = TControlVersion::GetInstance().GetCoeficienteHWPorDefecto();
    std::vector<std::string> datos;
    for (auto* tubo : RedAuxiliar::Elementos<TTubo>(red_.GetGrafo().GetListaArcos())) {
        // Pumps and valves are kinds of TTubo, so they are skipped here and get their own
        // sections. A check valve is the exception: the toolkit has no such valve type and
        // expresses it as a pipe with status CV.
        if (dynamic_cast<TBomba*>(tubo)) continue;
        auto* valvula = dynamic_cast<TValvula*>(tubo);
        const bool cheque = valvula && valvula->GetTipo() == "CHEQUE";
        if (valvula && !cheque) continue;
        VerificarID(tubo->GetID(), "El tubo");
        // CV takes the place of the open or closed state, so a check valve's GetAbierto is not
        // consulted.
        const std::string estado = cheque ? "CV" : (tubo->GetAbierto() ? "Open" : "Closed");
        // With H-W each pipe gets the default coefficient of the version in place of its own
        // roughness. Otherwise the roughness is scaled by 1000 like the diameter: 0.0000015
        // becomes 0.0015 and 0.1 becomes 100.
        datos.push_back(Dato({tubo->GetID(), tubo->GetUnionIni()->GetID(), tubo->GetUnionFin()->GetID(),
                              R(tubo->GetLongitud()), R(tubo->GetDiametro() * 1000),
                              R(hw ? chw : tubo->GetRugosidad() * 1000), R(tubo->GetCoefMenores()), estado}));
    }
    Seccion(Lineas, "[PIPES]", {";ID\tNode1\tNode2\tLength\tDiameter\tRoughness\tMinorLoss\tStatus"}, datos);
}

// Curva is the next free curve number, and it comes back advanced so that valves continue the
// count. Two pumps starting at 1 use curves 1 and 2, and the first general purpose valve then gets
// 3.
void TEscritorInp::EscribirBombasInp(std::vector<std::string>& Lineas, int& Curva, std::vector<std::string>& Estados,
                                     std::vector<std::string>& Curvas) {
    std::vector<std::string> datos;
    for (auto* bomba : RedAuxiliar::Elementos<TBomba>(red_.GetGrafo().GetListaArcos())) {
        VerificarID(bomba->GetID(), "La bomba");
        // The HEAD reference and the curve points must carry the same number, so Curva is advanced
        // only after both have used it.
        datos.push_back(Dato({bomba->GetID(), bomba->GetUnionIni()->GetID(), bomba->GetUnionFin()->GetID(),
                              "HEAD " + std::to_string(Curva)}));
        AddCurvaBomba(Curva, Curvas, *bomba);
        ++Curva;
        // The line above has no status column, so a closed pump needs an entry in [STATUS]; an
        // open one needs none because open is the toolkit's default.
        if (!bomba->GetAbierto()) Estados.push_back(bomba->GetID() + "\tClosed");
    }
    Seccion(Lineas, "[PUMPS]", {";ID\tNode1\tNode2\tParameters"}, datos);
}

void TEscritorInp::EscribirValvulasInp(std::vector<std::string>& Lineas, int& Curva,
                                       std::vector<std::string>& Estados, std::vector<std::string>& Curvas) {
    std::vector<std::string> datos;
    for (auto* valvula : RedAuxiliar::Elementos<TValvula>(red_.GetGrafo().GetListaArcos())) {
        const std::string tipo = valvula->GetTipo();
        // Check valves are already in [PIPES], and a second entry would repeat their link ID.
        if (tipo == "CHEQUE") continue;
        VerificarID(valvula->GetID(), "La válvula");
        // The setting for kinds that match none of the branches below.
        double consigna = valvula->GetCoefMenores();
        std::string consignaTexto;
        if (auto* vrp = dynamic_cast<TValvulaReductoraPresion*>(valvula)) {
            // The toolkit reads pressure settings in metres under LPS units. A target of 294180
            // divided by 9806 is written as 30.
            consigna = vrp->GetPObjetivo() / 9806;
        } else if (auto* vbp = dynamic_cast<TValvulaReguladoraPresion*>(valvula)) {
            consigna = vbp->GetCaidaPresion() / 9806;
        } else if (auto* vcc = dynamic_cast<TValvulaControlCaudal*>(valvula)) {
            // A flow setting, scaled like the demands: 0.02 is written as 20.
            consigna = vcc->GetQObjetivo() * 1000;
        } else if (auto* vpg = dynamic_cast<TValvulaPropositoGeneral*>(valvula)) {
            // The setting of a GPV is the ID of its head loss curve. It is kept as text, and being
            // non-empty it stops the numeric setting from replacing it further down.
            consignaTexto = std::to_string(Curva);
            AddCurvaVPG(Curva, Curvas, *vpg);
            ++Curva;
        } else if (auto* vrc = dynamic_cast<TValvulaRegulacion*>(valvula)) {
            vrc->CalcularCoeficiente();
            consigna = vrc->GetCoeficienteTotal();
        }
        if (consignaTexto.empty()) consignaTexto = R(consigna);
        datos.push_back(Dato({valvula->GetID(), valvula->GetUnionIni()->GetID(), valvula->GetUnionFin()->GetID(),
                              R(valvula->GetDiametro() * 1000), GetTipoValvulaInp(tipo), consignaTexto,
                              R(valvula->GetCoefMenores())}));
        // As with pumps, the valve line has no status column, so being closed is told through
        // [STATUS].
        if (!valvula->GetAbierto()) Estados.push_back(valvula->GetID() + "\tClosed");
    }
    Seccion(Lineas, "[VALVES]", {";ID\tNode1\tNode2\tDiameter\tType\tSetting\tMinorLoss"}, datos);
}

void TEscritorInp::EscribirEstadosInp(std::vector<std::string>& Lineas, const std::vector<std::string>& Estados) {
    Seccion(Lineas, "[STATUS]", {";ID\tStatus/Setting"}, Estados);
}

void TEscritorInp::EscribirCurvasInp(std::vector<std::string>& Lineas, const std::vector<std::string>& Curvas) {
    std::vector<std::string> datos;
    for (const auto& c : Curvas) datos.push_back(c + "\t;");
    Seccion(Lineas, "[CURVES]", {";ID\tX-Value\tY-Value"}, datos);
}

// The default is the first pattern, since the collection counts from 1. A null or empty collection
// gives the empty text, which callers must handle.
std::string TEscritorInp::GetPatronDefecto() const {
    if (!patrones_ || patrones_->GetCount() == 0) return {};
    return patrones_->GetPatronPorIndice(1).GetID();
}

void TEscritorInp::EscribirPatronesInp(std::vector<std::string>& Lineas, bool PeriodoExtendido) {
    std::vector<std::string> datos;
    if (PeriodoExtendido && patrones_) {
        // The step is cut to whole minutes, 7.5 to 7. EscribirTiemposInp writes the same floor as
        // "Pattern Timestep", and the multipliers would drift from the clock if the two differed.
        const double paso = std::floor(TSimulacion::GetInstance().GetPaso());
        // A step under one minute becomes 0, and the time in the loop below would then never
        // advance.
        if (paso <= 0)
            throw NalvoError("[TControlRed.EscribirInpPeriodoExtendido]: el paso de tiempo debe ser de al menos un "
                             "minuto");
        for (int k = 1; k <= patrones_->GetCount(); ++k) {
            TPatron& patron = patrones_->GetPatronPorIndice(k);
            VerificarID(patron.GetID(), "El patrón");
            // One multiplier a step over the whole day from clock time 0 (a constant pattern needs
            // one): the toolkit applies the start through "Pattern Start" and wraps after the last
            // multiplier written.
            int n = 0;
            // The test on n lets the first multiplier through whatever the pattern holds. With
            // several values and a step of 60 there are 24 lines, from minute 0 to 1380; a step of
            // 7 gives 206, the last at minute 1435.
            for (double u = 0; n == 0 || (patron.GetCount() > 1 && u < kMinutosDia); u += paso) {
                if (++n > kMaxMultiplicadores)
                    throw NalvoError("[TControlRed.EscribirInpPeriodoExtendido]: el patrón " + patron.GetID() +
                                     " necesita demasiados multiplicadores para el paso de tiempo");
                // One multiplier on each line is enough, since the toolkit joins successive lines
                // with the same pattern ID.
                datos.push_back(Campos({patron.GetID(), R(patron.GetValorEnTiempo(u))}));
            }
        }
    }
    Seccion(Lineas, "[PATTERNS]", {";ID\tM1\tM2\tM3\tM4\tM5\tM6"}, datos);
}

// The toolkit has one emitter exponent for the whole network. Junctions with coefficient 0 have no
// emitter and are passed over, the first emitter sets the exponent, and a later one that differs
// at all is refused. With coefficients 0, 2 and 3 and exponents 1, 0.6 and 0.6 the result is 0.6.
double TEscritorInp::GetExponenteEmisor() const {
    double exponente = 0.5;
    bool hay = false;
    for (auto* nodo : RedAuxiliar::Elementos<TNodo>(red_.GetGrafo().GetListaUniones())) {
        if (nodo->GetCoeficienteEmisor() == 0) continue;
        // Without hay, the first emitter would be compared with the 0.5 fallback and refused for
        // any other exponent.
        if (hay && nodo->GetExponenteEmisor() != exponente)
            throw NalvoError("[TControlRed.EscribirInp]: el toolkit admite un solo exponente de emisor y el nodo " +
                             nodo->GetID() + " tiene " + R(nodo->GetExponenteEmisor()) + " frente a " +
                             R(exponente) + " de otros nodos");
        exponente = nodo->GetExponenteEmisor();
        hay = true;
    }
    return exponente;
}

void TEscritorInp::EscribirEmisoresInp(std::vector<std::string>& Lineas, bool PeriodoExtendido) {
    std::vector<std::string> datos;
    // Each junction gets a line, even with coefficient 0. The IDs are not checked again because
    // EscribirNodosInp has already gone through the same list. The factor 1000 follows the flow
    // units.
    for (auto* nodo : RedAuxiliar::Elementos<TNodo>(red_.GetGrafo().GetListaUniones()))
        datos.push_back(Dato({nodo->GetID(), R(nodo->GetCoeficienteEmisor() * 1000)}));
    Seccion(Lineas, "[EMITTERS]", {PeriodoExtendido ? ";Junction\tCoefficient" : ";ID\tCoefficient"}, datos);
}

void TEscritorInp::EscribirTiemposInp(std::vector<std::string>& Lineas, bool PeriodoExtendido) {
    const TSimulacion& sim = TSimulacion::GetInstance();
    const std::string paso = sim.GetPasoTexto();
    const std::string inicio = sim.GetInicioTexto();
    std::vector<std::string> datos;
    datos.push_back("Duration\t" + (PeriodoExtendido ? sim.GetDuracionTexto() : Hora(kDuracionEstatica)));
    // The steady form writes no multipliers, so it needs no pattern step.
    if (PeriodoExtendido) datos.push_back("Pattern Timestep\t" + Hora(std::floor(sim.GetPaso())));
    datos.push_back("Hydraulic Timestep\t" + paso);
    datos.push_back("Quality Timestep\t0:05");
    // Multipliers are written from clock time 0, so the start time must shift them. A start at
    // 6:00 with a 60 minute step begins at the seventh multiplier.
    datos.push_back("Pattern Start\t" + inicio);
    datos.push_back("Report Timestep\t" + paso);
    datos.push_back("Report Start\t" + inicio);
    datos.push_back("Start ClockTime\t" + inicio);
    datos.push_back("Statistic\tNone");
    Seccion(Lineas, "[TIMES]", {";Var\tValue"}, datos);
}

// Units and formula here fix how the numbers of the other sections are read, so changing LPS means
// changing the factors of 1000. Any equation other than H-W is written as D-W. In the steady form
// the pattern is "1", which no section defines, and the toolkit then applies a multiplier of 1.
void TEscritorInp::EscribirOpcionesInp(std::vector<std::string>& Lineas, bool PeriodoExtendido) {
    std::string ecuacion;
    TControlCalculoHidraulico::GetInstance().GetEcuacion().GetNombreCorto(ecuacion);
    const std::string defecto = GetPatronDefecto();
    Seccion(Lineas, "[OPTIONS]",
            {"Units\tLPS", "HeadLoss\t" + std::string(ecuacion == "H-W" ? "H-W" : "D-W"), "Specific Gravity\t1",
             "Viscosity\t1", "Trials\t1000", "Accuracy\t0.001", "Unbalanced\tContinue 10",
             "Pattern\t" + (PeriodoExtendido && !defecto.empty() ? defecto : std::string("1")),
             "Demand Multiplier\t1", "Emitter Exponent\t" + R(GetExponenteEmisor()), "Quality\tNone mg/L",
             "Diffusivity\t1", "Tolerance\t0.01"});
}

// Node coordinates go into both forms. Vertices and labels are filled only for the extended
// period, though their titles and headers appear in both.
void TEscritorInp::EscribirMapaInp(std::vector<std::string>& Lineas, bool PeriodoExtendido) {
    std::vector<std::string> coordenadas;
    for (auto* u : RedAuxiliar::Elementos<TUnion>(red_.GetGrafo().GetListaUniones()))
        coordenadas.push_back(Campos({u->GetID(), R(u->GetX()), R(u->GetY())}));
    Seccion(Lineas, "[COORDINATES]", {";Node\tX-Coord\tY-Coord"}, coordenadas);
    std::vector<std::string> vertices;
    std::vector<std::string> marcas;
    if (PeriodoExtendido) {
        // The order of the list is kept, because the toolkit draws the vertices of a link in the
        // order they are read.
        for (auto* v : RedAuxiliar::Elementos<TVertice>(red_.GetListaVertices()))
            vertices.push_back(Campos({v->GetTuboID(), R(v->GetX()), R(v->GetY())}));
        for (auto* m : RedAuxiliar::Elementos<TMarca>(red_.GetListaMarcas())) {
            // The label is written between quotes, so a quote inside would end it early. Spaces
            // are allowed here, unlike in an ID.
            VerificarEtiqueta(m->GetEtiqueta(), "La etiqueta " + m->GetID());
            marcas.push_back(Campos({R(m->GetX()), R(m->GetY()), "\"" + m->GetEtiqueta() + "\""}));
        }
    }
    Seccion(Lineas, "[VERTICES]", {";Link\tX-Coord\tY-Coord"}, vertices);
    Seccion(Lineas, "[LABELS]", {";X-Coord\tY-Coord\tLabel & Anchor Nodo"}, marcas);
}

std::string TEscritorInp::GenerarTexto(bool E) {
    std::vector<std::string> l;
    Seccion(l, "[TITLE]", {});
    EscribirNodosInp(l, E);
    EscribirEmbalsesInp(l);
    EscribirTanquesInp(l);
    EscribirTubosInp(l);
    // Shared by the two calls below: pumps number their curves from 1 and valves go on from there,
    // so no curve ID is used twice.
    int curva = 1;
    std::vector<std::string> estados;
    std::vector<std::string> curvas;
    EscribirBombasInp(l, curva, estados, curvas);
    EscribirValvulasInp(l, curva, estados, curvas);
    Seccion(l, "[TAGS]", {});
    // Left without data because the demands already stand in [JUNCTIONS]; entries here would
    // replace them.
    Seccion(l, "[DEMANDS]", {";Junction\tDemand\tPattern\tCategory"});
    EscribirEstadosInp(l, estados);
    EscribirPatronesInp(l, E);
    EscribirCurvasInp(l, curvas);
    Seccion(l, "[CONTROLS]", {});
    Seccion(l, "[RULES]", {});
    if (E)
        Seccion(l, "[ENERGY]", {"Global Efficiency\t75", "Global Price\t0", "Demand Charge\t0"});
    else
        Seccion(l, "[ENERGY]", {";Var\tValue"});
    EscribirEmisoresInp(l, E);
    Seccion(l, "[QUALITY]", {";Node\tInitQual"});
    Seccion(l, "[SOURCES]", {";Node\tType\tQuality\tPattern"});
    if (E)
        Seccion(l, "[REACTIONS]",
                {"Order Bulk\t1", "Order Tank\t1", "Order Wall\t1", "Global Bulk\t0", "Global Wall\t0",
                 "Limiting Potential\t0"});
    else
        Seccion(l, "[REACTIONS]", {";Type\tPipe/Tank\tCoefficient"});
    Seccion(l, "[REACTIONS]", {";Var\tValue"});
    Seccion(l, "[MIXING]", {";Tank\tModel"});
    EscribirTiemposInp(l, E);
    Seccion(l, "[REPORT]", {";Var\tValue", "Status\tNo", "Summary\tNo", "Page\t0"});
    EscribirOpcionesInp(l, E);
    EscribirMapaInp(l, E);
    Seccion(l, "[BACKDROP]", {";Var\tVal1\tVal2\tVal3\tVal4"});
    l.push_back("[END]");
    l.emplace_back();
    std::string texto;
    // Line ends are added only here, so the entries in the vector must not carry their own.
    for (const auto& linea : l) texto += linea + "\r\n";
    return texto;
}

// The text is complete before saving begins, so an element refused by a check raises its error
// without touching the file on disk.
void TEscritorInp::EscribirInp(const std::filesystem::path& Archivo) {
    GuardarArchivoAtomico(Archivo, GenerarTexto(false));
}

void TEscritorInp::EscribirInpPeriodoExtendido(const std::filesystem::path& Archivo) {
    GuardarArchivoAtomico(Archivo, GenerarTexto(true));
}
