// The application controller as the first GetInstance of a process builds it; the checks run in
// a process of their own, so nothing here relies on a controller made earlier.
#include <filesystem>

#include <gtest/gtest.h>

#include "logica/control/Controladora.h"
#include "logica/grupos/Calibra.h"
#include "logica/red/ControlRed.h"
#include "tests/logica/utilidades/ProcesoPropio.h"

namespace {

TEST(CreacionDeLaControladora, CadaMiembroQuedaPreparado) {
    EnProcesoPropio([] {
        TControladora& controladora = TControladora::GetInstance();

        EXPECT_EQ(controladora.GetCarpetaPrograma(), std::filesystem::current_path().string());
        EXPECT_EQ(TControlRed::GetInstance().GetDecimales(), 3);

        TCalibra& calibra = TCalibra::GetInstance();
        ASSERT_TRUE(calibra.ExisteEscenario("Escenario_Base"));
        EXPECT_EQ(calibra.GetDescripcionEscenario("Escenario_Base"), "Este es el escenario Base (Predefinido)");

        EXPECT_EQ(controladora.GetVariableCalibracionAG(), "DIAMETRO");
        EXPECT_EQ(controladora.GetNumeroGeneracionesAG(), 6);
        EXPECT_EQ(controladora.GetTamanoPoblacionAG(), 12);
        EXPECT_EQ(controladora.GetMinimoResultadosAG(), 8);

        EXPECT_DOUBLE_EQ(controladora.GetRugosidadRehabilitacion(), controladora.GetRugosidadMaterial("PVC"));
        EXPECT_EQ(&TControladora::GetInstance(), &controladora);
    });
}

}  // namespace
