/*
 * Checks the version name and the default Hazen-Williams coefficient, shared by the process: a
 * changed value is seen through every access, and resetting brings back 130, also for later tests.
 */
#include "logica/control/ControlVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(ControlVersionTest, NombreYCoeficienteHWDelProceso) {
    TControlVersion& version = TControlVersion::GetInstance();
    version.Reiniciar();
    EXPECT_EQ(&version, &TControlVersion::GetInstance());
    EXPECT_EQ(version.GetNombreVersion(), "Nalvo 2019");
    EXPECT_DOUBLE_EQ(version.GetCoeficienteHWPorDefecto(), 130);
    version.SetCoeficienteHWPorDefecto(120);
    EXPECT_DOUBLE_EQ(TControlVersion::GetInstance().GetCoeficienteHWPorDefecto(), 120);
    version.Reiniciar();
    EXPECT_DOUBLE_EQ(version.GetCoeficienteHWPorDefecto(), 130);
}

}  // namespace
