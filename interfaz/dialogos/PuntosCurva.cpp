/*
 * Turns grid rows of text into curve points and stores them through the GUI controller. Rows with
 * an empty cell are skipped. Creating undoes the new curve if a row fails, while saving reads all
 * the rows before it clears the old points.
 */
#include "interfaz/dialogos/PuntosCurva.h"

#include "interfaz/ControlGUI.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

namespace {

struct TPunto {
    double x, y;
};

bool Completa(const TFilaCurva& Fila) { return !Fila.coeficiente.empty() && !Fila.apertura.empty(); }

// The opening is x and the coefficient y, the reverse of the grid's columns: coefficient "2.5"
// with opening "40" gives (40, 2.5).
TPunto LeerPunto(const TFilaCurva& Fila) { return {LeerReal(Fila.apertura), LeerReal(Fila.coeficiente)}; }

// The limits themselves pass: openings of 0 and 100 and a coefficient of 0.
void VerificarPunto(const TPunto& Punto) {
    if (Punto.x > 100) throw NalvoError("Los porcentajes de apertura deben ser menores de 100%");
    if (Punto.x < 0) throw NalvoError("Los porcentajes de apertura deben ser mayores a 0%");
    if (Punto.y < 0) throw NalvoError("Los coeficientes de pérdidas menores deben ser positivos");
}

}  // namespace

void CrearCurva(TControlGUI& Gui, const std::string& ID, const std::vector<TFilaCurva>& Filas) {
    if (ID.empty()) throw NalvoError("Tiene que poner un ID a la curva.");
    // Outside the try, so if adding fails the handler does not delete a curve that already had
    // this ID.
    Gui.AddCurva(ID);
    try {
        for (const TFilaCurva& fila : Filas) {
            if (!Completa(fila)) continue;
            const TPunto punto = LeerPunto(fila);
            VerificarPunto(punto);
            Gui.AddPuntoCurva(ID, punto.x, punto.y);
        }
    } catch (...) {
        Gui.DeleteCurva(ID);
        throw;
    }
}

void GuardarCurva(TControlGUI& Gui, const std::string& ID, const std::vector<TFilaCurva>& Filas) {
    if (ID.empty()) throw NalvoError("Debe seleccionar una curva");
    std::vector<TPunto> puntos;
    for (const TFilaCurva& fila : Filas)
        if (Completa(fila)) puntos.push_back(LeerPunto(fila));
    Gui.LimpiarCurva(ID);
    for (const TPunto& punto : puntos) Gui.AddPuntoCurva(ID, punto.x, punto.y);
}
