#pragma once
// Program 13: a new pipe beside an existing one so that both carry a total flow between two
// heads.
#include "vururedu/HidraUtils.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

class TdisenoParalelo {
public:
    explicit TdisenoParalelo(const TDatosDisenoParalelo& datos);
    // The new diameter comes from the list (SI, ascending); raises when none carries the flow.
    TResultadoDisenoParalelo Disenar(const EstructuraVector& lista) const;

private:
    TDatosDisenoParalelo datos_;
};

}  // namespace vururedu
