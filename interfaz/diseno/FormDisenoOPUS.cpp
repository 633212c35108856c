/*
 * Gathers the OPUS choices and passes them to TControlGUI, while two secondary dialogs supply the
 * rounding method and the weight order. Those dialogs are built with the form, so their values can
 * be read even if they were never opened. The general parameters form calls GetOpciones first and
 * GetMetodoRedondeo after it.
 */
#include "interfaz/diseno/FormDisenoOPUS.h"

#include <QLabel>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/FormDOCI.h"
#include "interfaz/diseno/FormRedondeo.h"
#include "interfaz/diseno/GrupoRadio.h"

TFormDisenoOPUS::TFormDisenoOPUS(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : TFormOpcionesDiseno(Asistente, kClaveOPUS, {"OPUS", "Siguiente", "Cancelar"}, Duenio),
      RgPresion(new TGrupoRadio("RgPresion", "Ecuación de Recálculo de la  Flecha",
                                {"Presión Promedio", "Presión Mayor"}, 0, this)),
      RgDOC(new TGrupoRadio("RgDOC", "Distribución Óptima de Caudales",
                            {"Mayor Relación B/C ", "Relación Proporcional B/C", "Relación Uniforme B/C"}, 2, this)),
      RgDiametros(new TGrupoRadio("RgDiametros", "Diámetros", {"Discretos", "Continuos"}, 1, this)),
      redondeo_(new TFormRedondeo(this)),
      doci_(new TFormDOCI(this)) {
    setObjectName("FormDisenoOPUS");
    Contenido().addWidget(new QLabel("Opciones de Diseño:", this));
    Contenido().addWidget(RgPresion);
    Contenido().addWidget(RgDOC);
    Contenido().addWidget(RgDiametros);
    CbBoxPotenciaU = AgregarGrupoCriterio("Aumentar y Disminuir Diámetros");
    // The groups start at "Relación Uniforme B/C" and "Continuos", neither of which needs a
    // secondary dialog.
    connect(RgDOC, &TGrupoRadio::Click, this, &TFormDisenoOPUS::RgDOCClick);
    connect(RgDiametros, &TGrupoRadio::Click, this, &TFormDisenoOPUS::RgDiametrosClick);
}

void TFormDisenoOPUS::GetOpciones(TOpcionesDiseno& Opciones) {
    Opciones[0] = RgPresion->Texto() == "Presión Mayor";
    Opciones[1] = GetHazenWilliams();
    Opciones[2] = RgDiametros->Texto() == "Discretos";
    Opciones[3] = false;
    // Reuses the flags just computed, so the record and the service cannot disagree.
    Gui().SetPresionMayor(Opciones[0]);
    Gui().SetDiametrosDiscretos(Opciones[2]);
    // The caption itself is passed, so rewording an item changes what the service receives.
    Gui().SetCriterioDOC(RgDOC->Texto());
    // "DOC Mayor B/C": "Invertido" picks the smallest weight; "Normal" and "Otro..." the largest.
    Gui().SetDOCMinimo(doci_->GetDOC() == "Invertido");
    Gui().SetCriterioAumento(CriterioElegido(*CbBoxPotenciaU));
}

std::string TFormDisenoOPUS::GetMetodoRedondeo() { return redondeo_->GetMetodoRedondeo(); }

void TFormDisenoOPUS::RgDOCClick() {
    // Tested by position: the item that needs the dialog must stay first in the list.
    if (RgDOC->ItemIndex() == 0) Asistente().Servicios().ventanas.MostrarModal(*doci_);
}

void TFormDisenoOPUS::RgDiametrosClick() {
    if (RgDiametros->Texto() == "Discretos") Asistente().Servicios().ventanas.MostrarModal(*redondeo_);
}
