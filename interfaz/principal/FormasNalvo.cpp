// Each form a button of the main window opens: one Registrar line per form (the factory makes
// it owned by the window; the optional preparation runs before each showing).
#include "interfaz/principal/FormAcercaDe.h"
#include "interfaz/principal/FormasDiseno.h"
#include "interfaz/principal/ProgramaPrincipal.h"

void RegistrarFormas(TCatalogoFormas& Catalogo, const TServiciosPrincipal& Servicios) {
    Catalogo.Registrar("TFormAcercaDe", [](QWidget& Duenio) -> QDialog* { return new TFormAcercaDe(&Duenio); });

    RegistrarFormasDiseno(Catalogo, Servicios);
}
