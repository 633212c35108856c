#pragma once
// The GUI controller between the main window and the application controller: this part holds
// what needs no widget, the generators of new element IDs and the redraw of the map.
#include <string>

class TListaGenerica;

class TControlGUI {
public:
    static TControlGUI& GetInstance();
    TControlGUI(const TControlGUI&) = delete;
    TControlGUI& operator=(const TControlGUI&) = delete;

    // A new network: junction and link IDs start again from "1".
    void NuevaRed();
    // The next whole number after the last one handed out that no union (junction, reservoir,
    // tank) holds as ID.
    std::string GenerarIdNodo();
    // The same among the links (pipes, valves, pumps).
    std::string GenerarIdTubo();
    // Redraws the map; in a run without a window no map is attached and nothing is drawn.
    void DibujarRed() {}

private:
    TControlGUI() = default;
    static std::string GenerarId(int& Contador, TListaGenerica& Ocupados);

    int contadorNodos_ = 0;
    int contadorTubos_ = 0;
};
