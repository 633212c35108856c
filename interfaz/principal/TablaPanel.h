#pragma once
// The eleven element kinds of the property panel: the keyword their values are read under, the
// controls of their group box, the variables of their boxes and how an edited element is written
// back (the kind's one full-update operation with every value). Qt-free.
#include <map>
#include <string>
#include <vector>

class TControlGUI;

enum class TTipoPanel { Tubo, Nodo, Embalse, Tanque, Cheque, VRP, VCC, VBP, VPG, VRC, Bomba };

// Everything the full-update operation of a kind takes, in display units.
struct TValoresElemento {
    std::string id;
    std::string inicio, fin, estado;  // links
    std::string patron;               // junctions and tanks: the pattern ID
    std::string tipoTanque;
    std::string curva;  // VRC
    std::map<std::string, double> numeros;
};

// One value box.
struct TCajaPanel {
    const char* caja;
    const char* variable;
    const char* marco;   // caption in front of the box
    const char* unidad;  // unit label, or null
    bool positivo;       // 0 or more, else any real
    const char* longitud = nullptr;  // valve position: the length box it is checked against
    // Written alone through this operation instead of the full update (tracers).
    void (TControlGUI::*fijar)(const std::string&, double) = nullptr;
    bool redibujaTrasError = true;
    // Read through this operation instead of the variable (the value the box writes).
    double (TControlGUI::*leer)(const std::string&) const = nullptr;
};

enum class TCampoCombo { Inicio, Fin, Patron, TipoTanque };

struct TComboPanel {
    const char* combo;
    const char* marco;
    TCampoCombo campo;
    bool redibuja = true;  // after a write
};

enum class TAccionBoton { Trazador, TrazadorInverso, Ruta, DialogoTubos, DialogoVRC, DialogoVPG, DialogoBomba,
                          NivelesTanque, GeometriaTanque };

struct TBotonPanel {
    const char* boton;
    const char* titulo;
    TAccionBoton accion;
};

struct TTipoElementoPanel {
    TTipoPanel tipo;
    const char* clave;  // keyword read and written
    const char* grupo;
    const char* titulo;
    const char* etiquetaId;
    const char* textoId;  // "ID: "
    bool abreHerramientas;  // showing it opens a hidden tool panel
    std::vector<TCajaPanel> cajas;
    std::vector<const char*> variables;  // every number of the full update
    std::vector<TComboPanel> combos;
    const char* estado;  // state radio group, or null
    std::vector<TBotonPanel> botones;
    bool pruebaIgual;         // an unchanged number writes nothing
    const char* error;        // prefix of a refused write, or null for the plain error box
    bool redibujaTrasError;   // after a refused write and its refill
    bool enlaceRedibujaTrasError;  // the same for the end-node combos and the state
    void (*actualizar)(TControlGUI&, const TValoresElemento&);
};

const std::vector<TTipoElementoPanel>& TablaPanel();
const TTipoElementoPanel& TipoPanel(TTipoPanel Tipo);

// The element as the model holds it, everything its kind's full update takes.
TValoresElemento LeerValores(TControlGUI& Gui, const TTipoElementoPanel& Tipo, const std::string& ID);
