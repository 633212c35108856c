/*
 * Collects the numbers of the genetic design, runs it and opens the list of its elite designs.
 * Inicializar fills the fields from the control's parameters on its first call and keeps the
 * options for later. BitBtnDisenarClick writes the fields back into those same shared parameters,
 * designs with a progress bar and hands over to the results form, which reads the finished run
 * from the control.
 */
#include "interfaz/diseno/FormValoresAlgoritmosGene.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ModeloProgresoControl.h"
#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/FormResultadosAlgoGeneticos.h"
#include "interfaz/diseno/ValoresDiseno.h"
#include "logica/diseno/ParametrosDisenoGeneticoOV.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {
QString Texto(const std::string& Texto) { return QString::fromStdString(Texto); }
}  // namespace

TFormValoresAlgoritmosGene::TFormValoresAlgoritmosGene(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : TFormValoresDiseno(Asistente, "Algoritmos Genéticos", "Diseñar", Duenio) {
    setObjectName("FormValoresAlgoritmosGene");
    auto* campos = new QFormLayout;
    EditTamanoPoblacion = AgregarEdit(*campos, "Tamaño de la Población:", "EditTamanoPoblacion");
    EditNumeroGeneraciones = AgregarEdit(*campos, "Número de Generaciones:", "EditNumeroGeneraciones");
    EditProbabilidadMutacion = AgregarEdit(*campos, "Probabilidad de Mutación:", "EditProbabilidadMutacion");
    EditConstanteReproduccion = AgregarEdit(*campos, "Constante de Reproducción", "EditConstanteReproduccion");
    campos->addRow(new QLabel("Costo Constructivo : Costo Déficit Presión", this));
    EditPesoCostoDeficitPresion = AgregarEdit(*campos, "1:", "EditPesoCostoDeficitPresion");
    LabelNota = new QLabel(this);
    LabelNota->setObjectName("LabelNota");
    Contenido().addLayout(campos);
    Contenido().addWidget(LabelNota);
    ProgBarDisGen = AgregarBarra("ProgBarDisGen");
}

void TFormValoresAlgoritmosGene::Inicializar(const TOpcionesDiseno& Opciones) {
    // The first call alone resets the control's parameters and fills the fields. Later calls leave
    // the edits untouched, so they show what was last typed, even if no design was run with it.
    if (!predeterminadosMostrados_) {
        Gui().ReiniciarParametrosDisenoGenetico();
        const TParametrosDisenoGeneticoOV& p = Gui().GetParametrosDisenoGenetico();
        EditTamanoPoblacion->setText(QString::number(p.GetTamanoPoblacion()));
        EditNumeroGeneraciones->setText(QString::number(p.GetNumeroGeneraciones()));
        EditProbabilidadMutacion->setText(Texto(FormatearReal(p.GetProbabilidadMutacion())));
        EditPesoCostoDeficitPresion->setText(Texto(FormatearReal(p.GetPesoCostoDeficitPresion())));
        EditConstanteReproduccion->setText(Texto(FormatearReal(p.GetConstanteReproduccion())));
        // Set after the fields are filled, so that a failure on the way lets the next call try the
        // defaults again.
        predeterminadosMostrados_ = true;
        LabelNota->setText("*Los valores que aparecen por defecto son los valores predeterminados.");
    } else {
        LabelNota->setText("*Los valores que aparecen por defecto son los últimos valores asignados.");
    }
    // Kept on each call, first or later, since the options can change between two visits while the
    // numbers stay.
    opciones_ = Opciones;
}

void TFormValoresAlgoritmosGene::BitBtnDisenarClick() {
    // A reference to the control's own object: what is assigned below remains there after this
    // form closes.
    TParametrosDisenoGeneticoOV& parametros = Gui().GetParametrosDisenoGenetico();
    // The texts are matched by position, with the reproduction constant before the deficit weight,
    // the reverse of how Inicializar fills them. All are strings, so the compiler would not notice
    // a swap.
    const TTextosGenetico textos{EditTamanoPoblacion->text().toStdString(),
                                 EditNumeroGeneraciones->text().toStdString(),
                                 EditProbabilidadMutacion->text().toStdString(),
                                 EditConstanteReproduccion->text().toStdString(),
                                 EditPesoCostoDeficitPresion->text().toStdString()};
    // If this throws, nothing has been designed and the form stays open with the user's texts.
    AsignarParametrosGenetico(textos, Gui().GetPresionMinimaDiseno(), opciones_, parametros);
    TModeloProgresoProgressBar progreso(ProgBarDisGen);
    // Read after the assignment, so the range follows the number just typed: 200 generations give
    // a bar from 0 to 200.
    ProgBarDisGen->setMaximum(parametros.GetNumeroGeneraciones());
    Gui().DisenoAlgoritmoGenetico(parametros, progreso);
    TFormResultadosAlgoGeneticos& resultados = Asistente().FormResultadosAG();
    // The list is filled again before it is shown, because the form could still hold the rows of
    // an earlier run.
    resultados.Inicializar();
    Asistente().Servicios().ventanas.Mostrar(resultados);
    close();
    // The form is used again on later visits, so the bar is emptied for the next design.
    ProgBarDisGen->setValue(0);
}
