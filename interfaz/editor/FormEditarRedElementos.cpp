// "Agregar Elemento" and "Eliminar Elemento" of the network editor: both act on the model at once.
#include <QHeaderView>
#include <QSignalBlocker>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/editor/FormCrearAccesorio.h"
#include "interfaz/editor/FormEditarRed.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/red/ListaIDs.h"
#include "logica/utilidades/UtilidadesDistancia.h"

using namespace PaginasEditarRed;

// The new element always gets the last row, which is how callers find it: RowCount() - 1. Every
// column but the ID starts as "0", so a numeric cell the caller leaves alone reads back as 0.
void TFormEditarRed::AgregarFila(TStringGrid& grid, const std::string& ID) {
    const QSignalBlocker bloqueo(grid);
    // Three rows with an empty ID in row 2 mean that only the placeholder is there. It is reused
    // at normal height: the count stays 3 and the element gets row 2. With one real element the
    // count goes from 3 to 4 and the new row is 3.
    if (grid.RowCount() == 3 && grid.Celda(0, 2).empty())
        grid.setRowHeight(2, grid.verticalHeader()->defaultSectionSize());
    else
        grid.SetRowCount(grid.RowCount() + 1);
    const int fila = grid.RowCount() - 1;
    grid.SetCelda(0, fila, ID);
    for (int c = 1; c < grid.ColCount(); ++c) grid.SetCelda(c, fila, "0");
}

void TFormEditarRed::EliminarFila(TStringGrid& grid, int fila) {
    {
        // The inner block ends the signal blocking before AjustarFilasFijas runs, so it covers the
        // removal alone.
        const QSignalBlocker bloqueo(grid);
        grid.removeRow(fila);
    }
    AjustarFilasFijas(grid);
}

void TFormEditarRed::Poner(TPagina pagina, int fila, const std::string& titulo, const std::string& texto) {
    Grilla(pagina).SetCelda(Columna(pagina, titulo), fila, texto);
}

// titulo serves twice, as the column and as the variable whose default is asked for. tipo need not
// be the page's own type: a new tank takes its Z from "NODO".
void TFormEditarRed::PonerPredeterminado(TPagina pagina, int fila, const std::string& titulo, const std::string& tipo) {
    Poner(pagina, fila, titulo, FormatearReal(gui_.GetValorPredeterminado(tipo, titulo)));
}

void TFormEditarRed::BtnAgregarElementoClick() {
    const TPagina pagina = PaginaActual();
    switch (pagina) {
        case Embalses:
        case Nudos:
            return AgregarUnion(pagina);
        case Tubos:
            AgregarTubo();
            return;
        case Bombas:
            return CrearBomba();
        case Tanques:
            return AgregarTanque();
        // The remaining pages are the valve kinds, "Cheques" included. The page's tipo travels as
        // text and GetGrillaValvula turns it back into the same grid.
        default:
            return CrearValvula(Paginas().at(pagina).tipo);
    }
}

// The row is filled first and the model then receives the values read back from it. X and Y are
// not set here, so they go in as the 0 left by AgregarFila.
void TFormEditarRed::AgregarUnion(TPagina pagina) {
    TStringGrid& grid = Grilla(pagina);
    const std::string id = gui_.GenerarIdNodo();
    AgregarFila(grid, id);
    const int fila = grid.RowCount() - 1;
    if (pagina == Embalses) {
        PonerPredeterminado(pagina, fila, "LGH", "EMBALSE");
        PonerPredeterminado(pagina, fila, "Z", "EMBALSE");
    } else {
        PonerPredeterminado(pagina, fila, "Z", "NODO");
        PonerPredeterminado(pagina, fila, "DEMANDA_BASE", "NODO");
        Poner(pagina, fila, "PATRON", "CONSTANTE");
    }
    AjustarFilasFijas(grid);
    const TFilaGrilla nueva = Fila(pagina, fila);
    if (pagina == Embalses)
        gui_.AddEmbalse(id, false, nueva.Real("X"), nueva.Real("Y"), nueva.Real("Z"), nueva.Real("LGH"));
    else
        gui_.AddNodo(id, false, nueva.Real("X"), nueva.Real("Y"), nueva.Real("Z"), nueva.Real("DEMANDA_BASE"));
    // Reached only once the model has taken the junction, so NuevoTubo finds none here whose
    // creation threw. itemsAgregados_ owns the item; the list is handed the bare pointer.
    itemsAgregados_.push_back(std::make_unique<TItem>(id));
    unionesAgregadas_->Add(itemsAgregados_.back().get());
}

// Works like AgregarUnion, but a failure of the model ends here in a message box, and the tank is
// not recorded in unionesAgregadas_, so NuevoTubo does not count it among the junctions of this
// showing.
void TFormEditarRed::AgregarTanque() {
    TStringGrid& grid = Grilla(Tanques);
    const std::string id = gui_.GenerarIdNodo();
    AgregarFila(grid, id);
    const int fila = grid.RowCount() - 1;
    PonerPredeterminado(Tanques, fila, "Z", "NODO");
    Poner(Tanques, fila, "TIPO", "ENTRADA");
    Poner(Tanques, fila, "PATRON", "CONSTANTE");
    Poner(Tanques, fila, "GEOMETRIA", "CILINDRO");
    AjustarFilasFijas(grid);
    const TFilaGrilla nuevo = Fila(Tanques, fila);
    try {
        gui_.AddTanque(id, nuevo.Texto("TIPO"), nuevo.Real("X"), nuevo.Real("Y"), nuevo.Real("Z"), true);
    } catch (const std::exception& e) {
        servicios_.mensajes.Mostrar(std::string("Error creando el tanque ") + e.what());
    }
}

// Junctions of this showing come first as ends: k = 3 joins items 3 and 2 of the list, k = 1 joins
// item 1 to penultimo, and k = 0 joins ultimo to penultimo. Only the row is made here; AgregarTubo
// puts the pipe in the model.
int TFormEditarRed::NuevoTubo() {
    std::string ultimo, penultimo;
    const int n = gui_.GetNodosExtremos(ultimo, penultimo);
    const int k = unionesAgregadas_->Count();
    // n = 1 with k = 1 adds up to 2 but is still refused: AgregarUnion puts a junction in the
    // model before listing it, so both counts can stand for the same one. Throwing at this point
    // leaves no row behind.
    if (n + k < 2 || (n == 1 && k == 1)) throw NalvoError("Hay que definir por lo menos 2 Uniones\nEmbalses o Nodos.");
    std::string nodo1 = ultimo, nodo2 = penultimo;
    if (k >= 2) {
        nodo1 = unionesAgregadas_->MoveTo(k)->GetID();
        nodo2 = unionesAgregadas_->MoveTo(k - 1)->GetID();
    } else if (k == 1) {
        nodo1 = unionesAgregadas_->MoveTo(1)->GetID();
    }
    // Coordinates come from the model, not from the grids, so an edit still waiting for "Aceptar"
    // does not affect the length.
    const auto coordenada = [this](const std::string& variable, const std::string& id) {
        return gui_.GetValorVariable("UNION", variable, id);
    };
    const double longitud =
        TUtilidadesDistancia::Distancia3D(coordenada("X", nodo1), coordenada("Y", nodo1), coordenada("Z", nodo1),
                                          coordenada("X", nodo2), coordenada("Y", nodo2), coordenada("Z", nodo2));
    TStringGrid& grid = Grilla(Tubos);
    AgregarFila(grid, gui_.GenerarIdTubo());
    const int fila = grid.RowCount() - 1;
    Poner(Tubos, fila, "NODO1", nodo1);
    Poner(Tubos, fila, "NODO2", nodo2);
    PonerPredeterminado(Tubos, fila, "DIAMETRO", "TUBO");
    Poner(Tubos, fila, "LONGITUD", FormatearReal(longitud));
    PonerPredeterminado(Tubos, fila, "RUGOSIDAD", "TUBO");
    PonerPredeterminado(Tubos, fila, "COEF_MENORES", "TUBO");
    Poner(Tubos, fila, "ESTADO", "ABIERTO");
    AjustarFilasFijas(grid);
    return fila;
}

std::string TFormEditarRed::AgregarTubo() {
    const TFilaGrilla tubo = Fila(Tubos, NuevoTubo());
    gui_.AddTubo(tubo.ID(), tubo.Texto("NODO1"), tubo.Texto("NODO2"), tubo.Real("DIAMETRO"), tubo.Real("LONGITUD"),
                 tubo.Real("RUGOSIDAD"), tubo.Real("COEF_MENORES"), false);
    return tubo.ID();
}

// A valve or pump is known by the ID of its pipe, which is what this answers. With the new pipe
// option, the pipe is already in the model before the accessory is created.
std::string TFormEditarRed::TuboAccesorio(TFormCrearAccesorio& ventana) {
    servicios_.ventanas.MostrarModal(ventana);
    if (!ventana.GetAceptado()) return {};
    if (ventana.GetTuboNuevo()) return AgregarTubo();
    const std::string id = ventana.GetIdTubo();
    // A pipe carries one accessory at most, and the refusal comes before any row is added for the
    // new one.
    if (gui_.EsValvula(id)) throw NalvoError("El tubo " + id + " ya es una válvula");
    if (gui_.EsBomba(id)) throw NalvoError("El tubo " + id + " ya es una bomba");
    return id;
}

// The match is by the page's tipo text, so another valve page would have to join this list to be
// found.
TStringGrid& TFormEditarRed::GetGrillaValvula(const std::string& tipo) const {
    for (TPagina pagina : {VRP, VCC, VPG, VRC, VBP, Cheques})
        if (Paginas().at(pagina).tipo == tipo) return Grilla(pagina);
    throw NalvoError("El tipo de elemento " + tipo + " no es válido");
}

void TFormEditarRed::CrearValvula(const std::string& tipo) {
    // The window is made on first use and kept, with this dialog as its Qt parent. Later uses
    // reload its pipe list, since the pipes may have changed in between.
    if (formCrearValvula_ == nullptr)
        formCrearValvula_ = new TFormCrearValvula(this);
    else
        formCrearValvula_->RecargarTubos();
    const std::string tubo = TuboAccesorio(*formCrearValvula_);
    if (tubo.empty()) return;
    TStringGrid& grid = GetGrillaValvula(tipo);
    // grillas_ is in page order, so the grid's position in it is its page number.
    const auto pagina = static_cast<TPagina>(std::find(grillas_.begin(), grillas_.end(), &grid) - grillas_.begin());
    AgregarFila(grid, tubo);
    AjustarFilasFijas(grid);
    const int fila = grid.RowCount() - 1;
    Poner(pagina, fila, "TIPO", tipo);
    const TFilaGrilla valvula = Fila(pagina, fila);
    gui_.AddValvulaEnPosicion(tipo, tubo, valvula.Real("POS_VALVULA"), valvula.Real("Z_VALVULA"));
}

// Takes the same steps as CrearValvula with a window of its own. H1 to Q3 are all 0 in the new
// row, so the pump enters the model with zeros.
void TFormEditarRed::CrearBomba() {
    if (formCrearBomba_ == nullptr)
        formCrearBomba_ = new TFormCrearBomba(this);
    else
        formCrearBomba_->RecargarTubos();
    const std::string tubo = TuboAccesorio(*formCrearBomba_);
    if (tubo.empty()) return;
    TStringGrid& grid = Grilla(Bombas);
    AgregarFila(grid, tubo);
    AjustarFilasFijas(grid);
    const TFilaGrilla b = Fila(Bombas, grid.RowCount() - 1);
    gui_.AddBomba(tubo, b.Real("H1"), b.Real("H2"), b.Real("H3"), b.Real("Q1"), b.Real("Q2"), b.Real("Q3"));
}

void TFormEditarRed::BtnEliminarElementoClick() {
    const TPagina pagina = PaginaActual();
    TStringGrid& grid = Grilla(pagina);
    const int fila = grid.Row();
    if (fila < 2) return;
    // The model goes first: the row is removed only on true, while false or an exception leaves it
    // in place.
    if (EliminarElemento(pagina, grid.Celda(0, fila))) EliminarFila(grid, fila);
}

namespace {

// A junction still joined by pipes: the graph's class and the network's own.
bool TieneTubos(const std::exception& e) {
    return dynamic_cast<const TArcoConectadoException*>(&e) || dynamic_cast<const TUnionNoPuedeTenerArcosException*>(&e);
}

// What a failed deletion of a reservoir or a node says.
struct TMensajesUnion {
    std::string conTubos, error, noAceptado;
};

// Deletes a junction; a failure is raised again with the page's words.
void EliminarUnion(const std::function<void()>& borrar, const std::function<bool()>& aceptado, const TMensajesUnion& m) {
    try {
        borrar();
    } catch (const std::exception& e) {
        // The model's lists are consulted only after the deletion has failed, and before the pipe
        // check, so a junction unknown to the model gets the "no se había aceptado" text whatever
        // the exception was.
        if (!aceptado()) throw NalvoError(m.error + m.noAceptado + e.what());
        if (TieneTubos(e)) throw NalvoError(m.conTubos + e.what());
        throw NalvoError(m.error + e.what());
    }
}

}  // namespace

// Failures reach the caller in two ways: pumps and tanks answer false after their message box,
// while the other pages throw.
bool TFormEditarRed::EliminarElemento(TPagina pagina, const std::string& ID) {
    // The model wraps several of its errors, so "not in the model" is told by the model's lists.
    const auto aceptado = [&](const TListaIDs& lista) { return lista->Existe(ID); };
    // Pumps and tanks tell their failures in a message box and keep the row.
    const auto enCaja = [&](const std::function<void()>& borrar, const std::string& prefijo) {
        try {
            borrar();
            return true;
        } catch (const std::exception& e) {
            servicios_.mensajes.Mostrar(prefijo + e.what());
            return false;
        }
    };
    switch (pagina) {
        case Embalses:
            EliminarUnion([&] { gui_.DelEmbalse(ID); }, [&] { return aceptado(gui_.GetListaIDEmbalses()); },
                          {"El Embalse tiene tubos conectados. ", "Error al eliminar el emablse", "El embalse no se había aceptado "});
            return true;
        case Nudos:
            EliminarUnion([&] { gui_.DelNodo(ID); }, [&] { return aceptado(gui_.GetListaNodos()); },
                          {"El Nodo tiene tubos conectados. ", "Error al eliminar el nodo ", "El nodo no se había aceptado "});
            return true;
        case Tubos:
            try {
                gui_.DelTubo(ID);
            } catch (const std::exception& e) {
                // Only a pipe missing from the model is reworded; for one that is there, the
                // original exception goes on with its type intact.
                if (!aceptado(gui_.GetListaTubos())) throw NalvoError(std::string("El tubo no se habia aceptado ") + e.what());
                throw;
            }
            return true;
        case Bombas:
            return enCaja([&] { gui_.DeleteBomba(ID); }, "Error borrando la bomba ");
        case Tanques:
            return enCaja([&] { gui_.DelTanque(ID); }, "");
        default:
            try {
                gui_.DeleteValvula(ID);
            } catch (const std::exception& e) {
                throw NalvoError(std::string("Error al eliminar la válvula ") + e.what());
            }
            return true;
    }
}
