#pragma once
// Data shared by the calculators' tests: water at 15 and 20 C, the metre of water in Pa, the
// program's own diameter list and a notifier that keeps what it is told.
#include <string>
#include <vector>

#include "vururedu/HydraulicUtils.h"
#include "vururedu/Notificador.h"
#include "vururedu/NumericUtils.h"

inline constexpr double kRhoAgua15 = 999.1, kMuAgua15 = 0.00114, kNuAgua15 = kMuAgua15 / kRhoAgua15;
inline constexpr double kRhoAgua20 = 998.2, kMuAgua20 = 0.001005, kNuAgua20 = kMuAgua20 / kRhoAgua20;
inline constexpr double kMetroAguaEnPa = 1 / 0.000101978380583316;

inline vururedu::EstructuraVector ListaPrograma() {
    return vururedu::ConvertirVectorASI(vururedu::CargarDiametrosPrograma(), "Milímetros");
}

class NotificadorRegistro : public vururedu::TNotificador {
public:
    void Notificar(const std::string& mensaje) override { mensajes.push_back(mensaje); }
    std::vector<std::string> mensajes;
};
