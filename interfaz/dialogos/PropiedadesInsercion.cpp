/*
 * Describes the insertion defaults as a table and uses it both to fill the unit combos and to
 * store what the user entered. Entries match rows by position, so the caller must supply them in
 * the order of FilasInsercion. Storing validates all the texts, then walks the rows, setting unit
 * and value.
 */
#include "interfaz/dialogos/PropiedadesInsercion.h"

#include "interfaz/ControlGUI.h"
#include "interfaz/dialogos/VerificacionCampo.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// UnidadesFila and UnidadActualFila both put this before the length unit, so the current text
// matches one of those offered; storing takes it off again.
const std::string kPrefijoPorLongitud = "1/";

}  // namespace

const std::vector<TFilaInsercion>& FilasInsercion() {
    using enum TUnidadFila;
    // Twelve rows, and their order is a contract with whoever builds the entries: inserting one
    // shifts the position of those after it. An empty combo name goes with Ninguna.
    static const std::vector<TFilaInsercion> filas = {
        {"Nudos", "Z", "TextBoxZNodos", "NODO", "Z", "ComboBoxZNodo", Variable},
        {"Nudos", "DEMANDA_BASE", "TextBoxDemandaBase", "NODO", "DEMANDA_BASE", "ComboBoxDemBase", Variable},
        {"Nudos", "Coeficiente_Emisor", "TextBoxCoefEmisor", "NODO", "Coeficiente_Emisor", "ComboBoxCoefEmisor",
         Variable},
        {"Nudos", "Exponente_Emisor", "TextBoxExpEmisor", "NODO", "Exponente_Emisor", "", Ninguna},
        {"Embalses", "Z", "TextBoxZEmbalse", "EMBALSE", "Z", "ComboBoxZEmbalse", Variable},
        {"Embalses", "LGH", "TextBoxLGH", "EMBALSE", "LGH", "ComboBoxLGH", Variable},
        {"Tubos", "Diámetro", "TextBoxDiametroTubo", "TUBO", "DIAMETRO", "ComboBoxDiametro", Variable},
        {"Tubos", "Rugosidad", "TextBoxRugosidadTubo", "TUBO", "RUGOSIDAD", "ComboBoxRugosidad", Variable},
        {"Tubos", "Coef.Menores", "TextBoxCoefMenores", "TUBO", "COEF_MENORES", "", Ninguna},
        {"Tubos", "Km. Unitario", "TextBoxCoefMenoresUnit", "TUBO", "COEF_MENORES_UNIT", "ComboBoxCoefMenorUnit",
         PorLongitud},
        {"Tubos", "Kb", "TextBoxCoefReaccion", "TUBO", "Kb", "ComboBoxCoefReaccion", Variable},
        {"Tubos", "Kw", "TextBoxCoefReaccionPared", "TUBO", "Kw", "ComboBoxReaccionPared", Variable},
    };
    return filas;
}

std::vector<std::string> UnidadesFila(TControlGUI& Gui, const TFilaInsercion& Fila) {
    if (Fila.unidad == TUnidadFila::Ninguna) return {};
    const bool porLongitud = Fila.unidad == TUnidadFila::PorLongitud;
    TListaGenerica& unidades =
        porLongitud ? Gui.GetUnidadesVariable("TUBO", "LONGITUD") : Gui.GetUnidadesVariable(Fila.tipo, Fila.variable);
    std::vector<std::string> textos;
    // The list counts from 1, so the loop runs up to and including Count().
    for (int i = 1; i <= unidades.Count(); ++i)
        textos.push_back((porLongitud ? kPrefijoPorLongitud : std::string()) + unidades.MoveTo(i)->GetID());
    return textos;
}

std::string UnidadActualFila(TControlGUI& Gui, const TFilaInsercion& Fila) {
    switch (Fila.unidad) {
        case TUnidadFila::Ninguna: return {};
        case TUnidadFila::PorLongitud: return kPrefijoPorLongitud + Gui.GetUnidadVariable("TUBO", "LONGITUD");
        case TUnidadFila::Variable: break;
    }
    return Gui.GetUnidadVariable(Fila.tipo, Fila.variable);
}

void GuardarPropiedadesInsercion(TControlGUI& Gui, const std::vector<TEntradaInsercion>& Entradas) {
    const auto& filas = FilasInsercion();
    // Checked before anything is indexed, because the loops below pair entries and rows by i.
    Verificar(Entradas.size() == filas.size(), "[GuardarPropiedadesInsercion]: faltan filas");
    std::vector<double> valores;
    // Values are collected in a separate pass, so if the last text is refused no earlier row has
    // been stored. Zero is accepted.
    for (const auto& entrada : Entradas) valores.push_back(VerificarCampo(entrada.texto, TReglaCampo::NoNegativo));
    for (size_t i = 0; i < filas.size(); ++i) {
        const TFilaInsercion& fila = filas[i];
        // The unit is set before the value, so SetValorPredeterminado runs with the row's chosen
        // unit already in force.
        if (fila.unidad == TUnidadFila::Variable) Gui.SetUnidadVariable(fila.tipo, fila.variable, Entradas[i].unidad);
        // "1/m" becomes "m", which is set as the display unit of pipe length itself, not of this
        // row's variable. The text must hold at least the two prefix characters, or substr throws.
        if (fila.unidad == TUnidadFila::PorLongitud)
            Gui.SetUnidadVariable("TUBO", "LONGITUD", Entradas[i].unidad.substr(kPrefijoPorLongitud.size()));
        Gui.SetValorPredeterminado(fila.tipo, fila.variable, valores[i]);
    }
}
