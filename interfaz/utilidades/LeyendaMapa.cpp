/*
 * Gathers what a map legend shows by asking the GUI controller for a family's current variable,
 * unit, colours and range. LeyendasMapa picks the families to show, LeyendaFamilia fills one
 * legend, and LimitesEscala turns the range into its four texts.
 */
#include "interfaz/utilidades/LeyendaMapa.h"

#include "interfaz/ControlGUI.h"
#include "interfaz/utilidades/ControlColor.h"
#include "interfaz/utilidades/FamiliaVisual.h"
#include "logica/utilidades/FormatoNumerico.h"

std::array<std::string, 4> LimitesEscala(double Mayor, double Menor, int Decimales) {
    // Top to bottom: a range from 0 to 30 gives 30, 20, 10 and 0.
    const double valores[] = {Mayor, Menor + (Mayor - Menor) * 2 / 3, Menor + (Mayor - Menor) / 3, Menor};
    std::array<std::string, 4> limites;
    for (std::size_t i = 0; i < limites.size(); ++i) limites[i] = FormatearReal(RedondearDecimales(valores[i], Decimales));
    return limites;
}

TLeyendaMapa LeyendaFamilia(TControlGUI& Gui, const TFamiliaVisual& Familia) {
    TLeyendaMapa l;
    l.variable = Gui.GetVariableActual(Familia.tipo);
    l.unidad = Gui.GetUnidadVariable(Familia.tipo, l.variable);
    l.colores = CalcularColoresFranja(Gui.GetColoresDestino(Familia.destino), kColoresLeyenda);
    l.limites = LimitesEscala(Gui.GetValorMaximo(Familia.tipo, l.variable), Gui.GetValorMinimo(Familia.tipo, l.variable),
                              Gui.GetDecimales());
    return l;
}

std::vector<TLeyendaMapa> LeyendasMapa(TControlGUI& Gui) {
    std::vector<TLeyendaMapa> leyendas;
    for (const char* tipo : {"NODO", "EMBALSE", "TUBO"}) {
        const TFamiliaVisual& familia = FamiliaVisual(tipo);
        // getEscala is a pointer to a controller method, so each family's entry names its own
        // scale option.
        if ((Gui.*familia.getEscala)()) leyendas.push_back(LeyendaFamilia(Gui, familia));
    }
    return leyendas;
}
