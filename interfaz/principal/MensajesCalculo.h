#pragma once
// The texts the main window shows after its runs. A line break is LF, a carriage return CR.
#include <string>
#include <vector>

// "CALCULO EXITOSO" (or the convergence warning when there is one), the iterations and the time;
// then the nodes with low pressure, ten at most. 0 iterations: only the units warning.
std::string MensajeCalculoEstable(int Iteraciones, double Milisegundos, const std::string& AvisoConvergencia,
                                  const std::vector<std::string>& NodosPresionBaja);
std::string MensajeCalculoExtendido(int Simulaciones, double Milisegundos);
// The disconnected-junctions error and the list of their IDs.
std::string MensajeNodosDesconectados(const std::string& Mensaje, const std::string& Uniones);
// "Num = " n and one line per ID, the last ID first.
std::string MensajeCaminoMaximoCaudal(const std::vector<std::string>& IDs);
// Milliseconds as the stopwatch reads them: whole, in the general format.
std::string TextoMilisegundos(double Milisegundos);

// Nodes at or below this pressure are warned about.
constexpr double kLimitePresionBaja = 0.00001;
