/*
 * Describes the property panel as data: one row per element kind, giving its controls, the
 * variables it needs and a function that writes the whole element back. The panel builds its group
 * boxes from these rows and finds one by kind through TipoPanel. For an edit it calls LeerValores,
 * which collects the element's present values under the names the row lists, changes one of them
 * and passes the set to the row's function. A variable therefore has to be spelled alike in the
 * box, in the variable list and in the function.
 */
#include "interfaz/principal/TablaPanel.h"

#include <stdexcept>

#include "interfaz/ControlGUI.h"

namespace {

using V = const TValoresElemento&;

// Builds the six boxes shared by the check, VRP, VCC and VBP valves. The first six arguments name
// the edit boxes and the last five the unit labels; there are five because the loss coefficient
// has no unit. All are strings, so a swapped pair would compile and join a box to the wrong
// variable.
std::vector<TCajaPanel> CajasValvula(const char* D, const char* L, const char* R, const char* K, const char* Pos,
                                     const char* Z, const char* UD, const char* UL, const char* UR,
                                     const char* UPos, const char* UZ) {
    // The position box also carries L, the name of the length box, which SalirCaja reads to refuse
    // a position beyond the length. Z stays last because the check valve changes that entry
    // through back().
    return {{D, "DIAMETRO", "Diámetro", UD, true},
            {L, "LONGITUD", "Longitud", UL, true},
            {R, "RUGOSIDAD", "Rugosidad", UR, true},
            {K, "COEF_MENORES", "Coeficientes Menores", nullptr, true},
            {Pos, "POS_VALVULA", "Pos. Válvula", UPos, true, L},
            {Z, "Z_VALVULA", "Z Válvula", UZ, true}};
}

// Takes the list by value and appends to that copy, so the extra box lands below the shared ones
// in the panel.
std::vector<TCajaPanel> Con(std::vector<TCajaPanel> Cajas, TCajaPanel Ultima) {
    Cajas.push_back(Ultima);
    return Cajas;
}

// The start node must come first: CrearGrupo looks at the first combo to decide on the "Nodos"
// heading.
std::vector<TComboPanel> Nodos(const char* Nodo1, const char* Nodo2) {
    return {{Nodo1, "Nodo 1", TCampoCombo::Inicio}, {Nodo2, "Nodo 2", TCampoCombo::Fin}};
}

// The variables every valve update needs, whether or not the panel has a box for them. It is a
// constant of this file that Crear copies from, so TablaPanel must not be called before this
// file's static objects are initialised.
const std::vector<const char*> kValvula{"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "POS_VALVULA",
                                        "Z_VALVULA"};
// Extends a copy, leaving kValvula as it is for the next valve; with {"P_OBJETIVO"} the result has
// seven names.
std::vector<const char*> ValvulaCon(std::vector<const char*> Extra) {
    std::vector<const char*> v = kValvula;
    v.insert(v.end(), Extra.begin(), Extra.end());
    return v;
}

// Builds the eleven rows in the order in which their group boxes are added to the tool panel. In
// each row, the variable list must contain every name its function reads with at(): a missing one
// throws out_of_range, which Escribir would report as a failed edit, so the kind could not be
// written at all.
std::vector<TTipoElementoPanel> Crear() {
    const char* E = "Error al editar la válvula: ";
    std::vector<TTipoElementoPanel> t;
    // LONGITUD has no box but is in the variable list because UpDateTubo wants it; without it no
    // pipe edit would get through. End nodes and state have no controls here either: LeerValores
    // supplies them, and the button opens the dialog that deals with them.
    t.push_back({TTipoPanel::Tubo, "TUBO", "GroupBoxTubos", "Tubos", "LabelIdTubo", "ID: ", true,
                 {{"TextBoxDiametros", "DIAMETRO", "Diámetro", "LabelUnidadDiametroTubos", true},
                  {"TextBoxRugosidad", "RUGOSIDAD", "Rugosidad", "LabelUnidadRugosidadTubo", true},
                  {"TextBoxCoefMenores", "COEF_MENORES", "Coef. Menores", nullptr, true},
                  {"TextBoxKb", "Kb", "Kb", "LabelUnidadKb", true},
                  {"TextBoxKw", "Kw", "Kw", "LabelUnidadKw", true}},
                 {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "Kb", "Kw"},
                 {},
                 nullptr,
                 {{"BtnEditarNodosEstadoTubos", "Editar Nodos/Estado", TAccionBoton::DialogoTubos}},
                 false, nullptr, false, false,
                 [](TControlGUI& g, V v) {
                     // The function receives the complete set, so just the edited entry differs
                     // from what the model gave.
                     auto& n = v.numeros;
                     g.UpDateTubo(v.id, false, v.inicio, v.fin, n.at("DIAMETRO"), n.at("LONGITUD"), n.at("RUGOSIDAD"),
                                  n.at("COEF_MENORES"), n.at("Kb"), n.at("Kw"), v.estado);
                 }});
    // The coordinates accept negative numbers, while demand, tracer and emitter values do not. The
    // false on the pattern combo means that choosing another pattern is written without redrawing
    // the map.
    t.push_back({TTipoPanel::Nodo, "NODO", "GroupBoxNodos", "Nodo", "LabelIDNodo", "ID:", true,
                 {{"TextBoxXNodos", "X", "X", "LabelUXNodo", false},
                  {"TextBoxYNodos", "Y", "Y", "LabelUYNodo", false},
                  {"TextBoxZNodos", "Z", "Z", "LabelUZNodo", false},
                  {"TextBoxDemBase", "DEMANDA_BASE", "Demanda Base", "LabelUDemBaseNodo", true},
                  {"TextBoxTrazador", "TRAZADOR", "Trazador", nullptr, true},
                  {"TextBoxCoefEmisor", "Coeficiente_Emisor", "Coeficiente:", "LabelUCoefEmisorNodo", true},
                  {"TextBoxExpEmisor", "Exponente_Emisor", "Exponente", nullptr, true}},
                 {"X", "Y", "Z", "DEMANDA_BASE", "TRAZADOR", "Coeficiente_Emisor", "Exponente_Emisor"},
                 {{"ComboBoxNodoPatron", "Patrón", TCampoCombo::Patron, false}},
                 nullptr,
                 {{"BtnNodoTrazador", "Trazador", TAccionBoton::Trazador},
                  {"BtnTrazadorInverso", "Trazador Inverso", TAccionBoton::TrazadorInverso},
                  {"BtnNodoRuta", "Ruta", TAccionBoton::Ruta}},
                 false, nullptr, false, false,
                 [](TControlGUI& g, V v) {
                     // The pattern travels as its ID, which CambiarCombo has already looked up
                     // from the name in the combo.
                     auto& n = v.numeros;
                     g.UpDateNodoCompleto(v.id, v.patron, n.at("X"), n.at("Y"), n.at("Z"), n.at("DEMANDA_BASE"),
                                          n.at("TRAZADOR"), n.at("Coeficiente_Emisor"), n.at("Exponente_Emisor"));
                 }});
    // The tracer box has its own setter, so leaving it calls SetTrazadorEmbalse alone. That is why
    // TRAZADOR is missing from the variable list and from the UpDateEmbalse call; the box is still
    // filled by variable name.
    t.push_back({TTipoPanel::Embalse, "EMBALSE", "GroupBoxEmbalses", "Embalses", "LabelIdEmbalse", "ID: ", true,
                 {{"TextBoxXEmbalse", "X", "X", "LabelXEmbalse", false},
                  {"textBoxYEmbalse", "Y", "Y", "LabelYEmbalse", false},
                  {"TextBoxZEmbalse", "Z", "Z", "LabelZEmbalse", false},
                  {"TextBoxLGH", "LGH", "LGH", "LabelLGHEmbalse", true},
                  {"TextBoxConcentracionEmbalse", "CONCENTRACION", "Concentración",
                   "LabelUnidadConcenttracionEmbalse", true},
                  {"TextBoxTrazadorEmbalse", "TRAZADOR", "Trazador", nullptr, true, nullptr,
                   &TControlGUI::SetTrazadorEmbalse}},
                 {"X", "Y", "Z", "LGH", "CONCENTRACION"},
                 {},
                 nullptr,
                 {{"BtnTrazadorEmbalse", "Trazador", TAccionBoton::Trazador}},
                 false, nullptr, false, false,
                 [](TControlGUI& g, V v) {
                     auto& n = v.numeros;
                     g.UpDateEmbalse(v.id, n.at("X"), n.at("Y"), n.at("Z"), n.at("LGH"), n.at("CONCENTRACION"));
                 }});
    // The tracer is both read and written through functions of its own and so stays out of the
    // variable list. The levels and the base flow are the reverse: they have no box here, yet
    // UpdateTanque needs them, so an edit of X reads them and hands them back unchanged.
    t.push_back({TTipoPanel::Tanque, "TANQUE", "GroupBoxTanques", "Tanque", "LabelIDTanque", "ID: ", true,
                 {{"TextBoxXTanque", "X", "X", "LabelXTanque", false},
                  {"TextBoxYTanque", "Y", "Y", "LabelYTanque", false},
                  {"TextBoxZTanque", "Z", "Z", "LabelZTanque", false},
                  {"TextBoxConcentracionTanque", "CONCENTRACION", "Concentración", "LabelConcTanque", true},
                  {"textBoxTrazadorTanque", "TRAZADOR", "Trazador", nullptr, true, nullptr,
                   &TControlGUI::SetTrazadorFuente, true, &TControlGUI::GetTrazadorFuente}},
                 {"X", "Y", "Z", "CONCENTRACION", "NIVEL_MAX", "NIVEL_MIN", "NIVEL_INI", "CAUDAL_BASE"},
                 {{"ComboBoxPatronTanque", "Patrón", TCampoCombo::Patron},
                  {"ComboBoxTipoTanque", "Tipo Tanque", TCampoCombo::TipoTanque}},
                 nullptr,
                 {{"BtnTrazadorTanque", "Trazador", TAccionBoton::Trazador},
                  {"BtnNivelesCaudalTanque", "Niveles", TAccionBoton::NivelesTanque},
                  {"BtnGeometriaTanque", "Geometría", TAccionBoton::GeometriaTanque}},
                 false, "Error al editar el tanque: ", false, false,
                 [](TControlGUI& g, V v) {
                     // The maximum level goes before the minimum and the initial one. All three
                     // are doubles, so only their position tells them apart.
                     auto& n = v.numeros;
                     g.UpdateTanque(v.id, v.tipoTanque, n.at("X"), n.at("Y"), n.at("Z"), n.at("CONCENTRACION"),
                                    n.at("NIVEL_MAX"), n.at("NIVEL_MIN"), n.at("NIVEL_INI"), n.at("CAUDAL_BASE"),
                                    v.patron);
                 }});
    // Built outside the row because one of its entries is altered before use. The key of this kind
    // is "VALVULA", while the other valves use their own abbreviation.
    auto cheque = CajasValvula("TextBoxDiametroCheque", "TextBoxLongitudCheque", "TextBoxRugosidadCheque",
                               "TextBoxCoefMenoresCheque", "textBoxPosCheque", "TextBoxZCheque", "LabelDiametroCheque",
                               "LabelLongitudCheque", "LabelRugosidadCheque", "LabelPosCheque", "LabelZCheque");
    // back() is the Z box, the last one from CajasValvula. If writing it fails, the panel is
    // reported and refilled but the map is not redrawn; the other boxes keep their setting.
    cheque.back().redibujaTrasError = false;
    t.push_back({TTipoPanel::Cheque, "VALVULA", "GroupBoxValvulaCheque", "Válvula Cheque", "LabelIdCheque", "ID: ",
                 true, cheque, kValvula, Nodos("ComboBoxChequeNodo1", "ComboBoxChequeNodo2"), "RadioGroupEstado", {},
                 true, E, true, false,
                 [](TControlGUI& g, V v) {
                     auto& n = v.numeros;
                     g.UpdateValvulaCompleta(v.id, false, v.inicio, v.fin, n.at("DIAMETRO"), n.at("LONGITUD"),
                                             n.at("RUGOSIDAD"), n.at("COEF_MENORES"), n.at("POS_VALVULA"),
                                             n.at("Z_VALVULA"), v.estado);
                 }});
    // P_OBJETIVO appears three times, in the box, in ValvulaCon and in the function. In the box
    // alone, SalirCaja would store the new number, but an edit of any other box would find no such
    // entry and fail.
    t.push_back({TTipoPanel::VRP, "VRP", "GroupBoxVRP", "Válvula VRP", "LabelIdVRP", "ID: ", false,
                 Con(CajasValvula("TextBoxDiametroVRP", "TextBoxLongitudVRP", "TextBoxRugosidadVRP", "TextBoxCoefsVRP",
                                  "TextBoxPosVRP", "TextBoxZVRP", "LabelDiametroVRP", "LabelLongitudVRP",
                                  "LabelRugosidadVRP", "LabelPosVRP", "LabelZVRP"),
                     {"TextBoxPObjetivoVRP", "P_OBJETIVO", "P. Objetivo", "LabelPObjetivoVRP", true}),
                 ValvulaCon({"P_OBJETIVO"}), Nodos("ComboBoxVRPNodo1", "ComboBoxVRPNodo2"), "RadioGroupEstadoVRP", {},
                 true, E, true, true,
                 [](TControlGUI& g, V v) {
                     // The position comes second in this call, before the node names, and not
                     // beside Z as in the check valve's.
                     auto& n = v.numeros;
                     g.UpdateValvulaVRPCompleta(v.id, n.at("POS_VALVULA"), v.inicio, v.fin, false, n.at("DIAMETRO"),
                                                n.at("LONGITUD"), n.at("RUGOSIDAD"), n.at("COEF_MENORES"),
                                                n.at("Z_VALVULA"), n.at("P_OBJETIVO"), v.estado);
                 }});
    // Same build as the VRP row, with Q_OBJETIVO as the seventh box and variable.
    t.push_back({TTipoPanel::VCC, "VCC", "GroupBoxVCC", "Válvula VCC", "LabelIdVCC", "ID: ", true,
                 Con(CajasValvula("TextBoxDiametroVCC", "TextBoxLongitudVCC", "TextBoxRugosidadVCC", "TextBoxCoefsVCC",
                                  "TextBoxPosVCC", "TextBoxZVCC", "LabelDiametroVCC", "LabelLongitudVCC",
                                  "LabelRugosidadVCC", "LabelPosVCC", "LabelZVCC"),
                     {"TextBoxQVCC", "Q_OBJETIVO", "Q. Objetivo", "LabelQVCC", true}),
                 ValvulaCon({"Q_OBJETIVO"}), Nodos("ComboBoxVCCNodo1", "ComboBoxVCCNodo2"), "RadioGroupEstadoVCC", {},
                 true, E, true, true,
                 [](TControlGUI& g, V v) {
                     // The numbers go in the same order as for the VRP, with the target flow in
                     // the place of the target pressure.
                     auto& n = v.numeros;
                     g.UpdateValvulaVCCCompleta(v.id, n.at("POS_VALVULA"), v.inicio, v.fin, false, n.at("DIAMETRO"),
                                                n.at("LONGITUD"), n.at("RUGOSIDAD"), n.at("COEF_MENORES"),
                                                n.at("Z_VALVULA"), n.at("Q_OBJETIVO"), v.estado);
                 }});
    // The seventh value is the pressure drop, CAIDA_PRESION; box, variable list and function must
    // agree on that name.
    t.push_back({TTipoPanel::VBP, "VBP", "GroupBoxVBP", "Válvula VBP", "LabelIdVBP", "ID: ", false,
                 Con(CajasValvula("TextBoxDiametroVBP", "TextBoxLongitudVBP", "TextBoxRugosidadVBP", "TextBoxCoefsVBP",
                                  "TextBoxPosVBP", "TextBoxZVBP", "LabelDiametroVBP", "LabelLongitudVBP",
                                  "LabelRugosidadVBP", "LabelPosVBP", "LabelZVBP"),
                     {"TextBoxCaidaVBP", "CAIDA_PRESION", "Caída Presión", "LabelCaidaVBP", true}),
                 ValvulaCon({"CAIDA_PRESION"}), Nodos("ComboBoxVBPNodo1", "ComboBoxVBPNodo2"), "RadioGroupEstadoVBP",
                 {}, true, E, true, true,
                 [](TControlGUI& g, V v) {
                     auto& n = v.numeros;
                     g.UpdateValvulaVBPCompleta(v.id, n.at("POS_VALVULA"), v.inicio, v.fin, false, n.at("DIAMETRO"),
                                                n.at("LONGITUD"), n.at("RUGOSIDAD"), n.at("COEF_MENORES"),
                                                n.at("Z_VALVULA"), n.at("CAIDA_PRESION"), v.estado);
                 }});
    // Three boxes against nine variables: length, position, Z and the three coefficients have no
    // box, but are read and sent back with each edit so that it leaves them as they were. The
    // button opens the dialog for the additional values.
    t.push_back({TTipoPanel::VPG, "VPG", "GroupBoxVPG", "Válvula VPG", "LabelIdVPG", "ID: ", false,
                 {{"TextBoxDiametroVPG", "DIAMETRO", "Diámetro", "LabelDiametroVPG", true},
                  {"TextBoxRugosidadVPG", "RUGOSIDAD", "Rugosidad", "LabelRugosidadVPG", true},
                  {"TextBoxCoefsVPG", "COEF_MENORES", "Coeficientes Menores", nullptr, true}},
                 ValvulaCon({"ALPHA", "BETA", "GAMMA"}), Nodos("ComboBoxVPGNodo1", "ComboBoxVPGNodo2"),
                 "RadioGroupEstadoVPG", {{"BtnVPG", "Valores Adicionales", TAccionBoton::DialogoVPG}}, true, E, true,
                 true,
                 [](TControlGUI& g, V v) {
                     // ALPHA, BETA and GAMMA follow Z in this order, just before the state.
                     auto& n = v.numeros;
                     g.UpdateVPGCompleta(v.id, n.at("POS_VALVULA"), v.inicio, v.fin, false, n.at("DIAMETRO"),
                                         n.at("LONGITUD"), n.at("RUGOSIDAD"), n.at("COEF_MENORES"), n.at("Z_VALVULA"),
                                         n.at("ALPHA"), n.at("BETA"), n.at("GAMMA"), v.estado);
                 }});
    // The key "% APERTURA" includes the percent sign and the space and has to match exactly in the
    // list and in the function. This kind also needs a curve, which is text and so travels in
    // v.curva instead of among the numbers.
    t.push_back({TTipoPanel::VRC, "VRC", "GroupBoxVRC", "Válvula VRC", "LabelIdVRC", "ID: ", false,
                 {{"TextBoxDiametroVRC", "DIAMETRO", "Diámetro", "LabelDiametroVRC", true},
                  {"TextBoxRugosidadVRC", "RUGOSIDAD", "Rugosidad", "LabelRugosidadVRC", true},
                  {"textBoxCoefsVRC", "COEF_MENORES", "Coeficientes Menores", nullptr, true}},
                 ValvulaCon({"% APERTURA"}), Nodos("ComboBoxVRCNodo1", "ComboBoxVRCNodo2"), "RadioGroupEstadoVRC",
                 {{"BtnVRC", "Valores Adicionales", TAccionBoton::DialogoVRC}}, true, E, true, true,
                 [](TControlGUI& g, V v) {
                     // The order differs from the other valves: the curve comes second and the
                     // position stands after the loss coefficient, next to Z.
                     auto& n = v.numeros;
                     g.UpdateValvulaVRCCompleta(v.id, v.curva, v.inicio, v.fin, false, n.at("DIAMETRO"),
                                                n.at("LONGITUD"), n.at("RUGOSIDAD"), n.at("COEF_MENORES"),
                                                n.at("POS_VALVULA"), n.at("Z_VALVULA"), n.at("% APERTURA"), v.estado);
                 }});
    // The curve points H1 to H3 and Q1 to Q3 have no box; they are listed so that changing the
    // diameter sends the present curve along with it. A pump has no position or Z variable, so it
    // uses neither kValvula nor CajasValvula.
    t.push_back({TTipoPanel::Bomba, "BOMBA", "GroupBoxBomba", "Bomba", "LabelIdBomba", "ID: ", false,
                 {{"TextBoxDiametroBomba", "DIAMETRO", "Diámetro", "LabelDiametroBomba", true},
                  {"TextBoxLongitudBomba", "LONGITUD", "Longitud", "LabelLongitudBomba", true},
                  {"TextBoxRugosidadBomba", "RUGOSIDAD", "Rugosidad", "LabelRugosidadBomba", true},
                  {"TextBoxCoefsBomba", "COEF_MENORES", "Coeficientes Menores", nullptr, true}},
                 {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "H1", "H2", "H3", "Q1", "Q2", "Q3"},
                 Nodos("ComboBoxBombaNodo1", "ComboBoxBombaNodo2"), "RadioGroupEstadoBomba",
                 {{"BtnAdicionalesBomba", "Editar Curva", TAccionBoton::DialogoBomba}}, true,
                 "Error al editar la bomba: ", true, true,
                 [](TControlGUI& g, V v) {
                     // The state goes right after the two nodes here, not at the end, and the
                     // three H values precede the three Q values.
                     auto& n = v.numeros;
                     g.UpDateBombaCompleta(v.id, v.inicio, v.fin, v.estado, n.at("DIAMETRO"), n.at("LONGITUD"),
                                           n.at("RUGOSIDAD"), n.at("COEF_MENORES"), n.at("H1"), n.at("H2"),
                                           n.at("H3"), n.at("Q1"), n.at("Q2"), n.at("Q3"));
                 }});
    return t;
}

}  // namespace

// Built on the first call and the same object from then on. The panel keeps pointers and
// references to its rows, boxes, combos and buttons, so the table must not be changed or rebuilt
// while the program runs.
const std::vector<TTipoElementoPanel>& TablaPanel() {
    static const std::vector<TTipoElementoPanel> tabla = Crear();
    return tabla;
}

// Searches the rows in order. A kind added to the enumeration without a row in Crear ends in the
// exception, not in an empty panel.
const TTipoElementoPanel& TipoPanel(TTipoPanel Tipo) {
    for (const TTipoElementoPanel& t : TablaPanel())
        if (t.tipo == Tipo) return t;
    throw std::logic_error("tipo de panel desconocido");
}

// Takes a snapshot of everything the row's update function needs, so the caller can change one
// value and write the element whole. It must be read anew for each edit, because an older snapshot
// would put back values changed since.
TValoresElemento LeerValores(TControlGUI& Gui, const TTipoElementoPanel& Tipo, const std::string& ID) {
    TValoresElemento v;
    v.id = ID;
    // The names come from the row's list and not from its boxes, which is how values without a box
    // get in.
    for (const char* variable : Tipo.variables) v.numeros[variable] = Gui.GetValorVariable(Tipo.clave, variable, ID);
    switch (Tipo.tipo) {
    case TTipoPanel::Nodo: v.patron = Gui.GetPatronNodo(ID); break;
    // A reservoir is described by its numbers alone; its pattern, nodes and state keep the
    // defaults of the structure.
    case TTipoPanel::Embalse: break;
    case TTipoPanel::Tanque:
        v.patron = Gui.GetPatronTanque(ID);
        v.tipoTanque = Gui.GetTipoTanque(ID);
        break;
    // Pipes, valves and pumps arrive here: each joins two nodes and has a state, all read with the
    // same calls. A new kind that is not a link needs its own case above.
    default:
        v.inicio = Gui.GetNodoInicial(ID);
        v.fin = Gui.GetNodoFinal(ID);
        v.estado = Gui.GetEstadoTubo(ID);
        // Only this valve has a curve to carry; for the other links the field keeps its default.
        if (Tipo.tipo == TTipoPanel::VRC) v.curva = Gui.GetCurvaValvulaVRC(ID);
    }
    return v;
}
