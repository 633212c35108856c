/*
 * Shows the outcome of a design picked by its method key. MostrarResultados keeps the key and
 * calls Ejecutar, which runs the design or collects its figures, returns the number of simulations
 * and leaves the duration or the feasibility in fields for the note. The cost, the lowest pressure
 * and the pressure deficit are then read from the control. The kept key later tells BitBtn1Click
 * which form to reopen.
 */
#include "interfaz/diseno/FormResultadoDiseno.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <map>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/FormValoresAlgoritmosGene.h"
#include "interfaz/diseno/FormValoresBusArmonica.h"
#include "interfaz/diseno/FormValoresOPUS.h"
#include "interfaz/diseno/FormValoresSOGH.h"
#include "interfaz/diseno/OpcionesDiseno.h"
#include "interfaz/diseno/ConexionSegura.h"
#include "interfaz/diseno/FilaBotones.h"
#include "interfaz/propiedades/EscalasColor.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {
constexpr int kMargenEscalas = 20;  //!< of the first scale window from the client area's corner

QLabel* CrearEtiqueta(const char* Nombre, QWidget* Padre) {
    auto* etiqueta = new QLabel(Padre);
    etiqueta->setObjectName(Nombre);
    return etiqueta;
}
}  // namespace

TFormResultadoDiseno::TFormResultadoDiseno(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : QDialog(Duenio), asistente_(Asistente) {
    setObjectName("FormResultadoDiseno");
    setWindowTitle("Resultados");
    auto* grupo = new QGroupBox(this);
    LabelSimulacionesNum = CrearEtiqueta("LabelSimulacionesNum", grupo);
    LabelCosto = CrearEtiqueta("LabelCosto", grupo);
    LabelPminNum = CrearEtiqueta("LabelPminNum", grupo);
    LabelNota = CrearEtiqueta("LabelNota", grupo);
    auto* filas = new QGridLayout(grupo);
    filas->addWidget(new QLabel("Número de Simulaciones en el Diseño  = ", grupo), 0, 0);
    filas->addWidget(LabelSimulacionesNum, 0, 1);
    filas->addWidget(new QLabel("Costo del Diseño (en USD) =", grupo), 1, 0);
    filas->addWidget(LabelCosto, 1, 1);
    filas->addWidget(new QLabel("Presión Mínima =", grupo), 2, 0);
    filas->addWidget(LabelPminNum, 2, 1);
    filas->addWidget(LabelNota, 3, 0, 1, 2);
    auto* atras = CrearBoton("Atrás", "BitBtn1", this);
    auto* aceptar = CrearBoton("Aceptar", "BitBtn2", this);
    aceptar->setDefault(true);
    auto* botones = FilaBotones({atras, aceptar});
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(grupo);
    capa->addLayout(botones);
    IServicioMensajes& mensajes = asistente_.Servicios().mensajes;
    ConectarSeguro(atras, &QPushButton::clicked, this, mensajes, &TFormResultadoDiseno::BitBtn1Click);
    connect(aceptar, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

int TFormResultadoDiseno::Ejecutar(const std::string& Clave) {
    TControlGUI& gui = TControlGUI::GetInstance();
    // Building the map runs no design: each entry is a function, and just the one found for the
    // key is called. The lambdas capture by reference, which holds because the map does not
    // outlive this call.
    const std::map<std::string, std::function<int()>> metodos = {
        {kClaveSOGH, [&] { return gui.DisenoSOGH(); }},
        {kClaveOPUS, [&] { return gui.DisenoOPUS(); }},
        {kClaveGenetico,
         [&] {
             // The method returns just the count, so the duration travels to MostrarResultados
             // through the field.
             duracion_ = gui.GetTiempoDisenoAG();
             return gui.GetNumeroCalculosDisenoAG();
         }},
        {kClaveArmonia,
         [&] {
             int improvisaciones = 0, infactible = 0;
             // Fills both variables: the improvisations become the simulation count, and the flag
             // is turned into the word used in the note, "No" for 1 and "Si" for any other value.
             gui.GetMejorArmonia(improvisaciones, infactible);
             factible_ = infactible == 1 ? "No" : "Si";
             return improvisaciones;
         }},
        {kClaveRapido, [&] { return gui.DisenoRapido(); }},
        {kClaveAYDD, [&] { return gui.DisenoAYDD(); }},
    };
    const auto metodo = metodos.find(Clave);
    // An unknown key gives back the count already held, 0 if nothing has run, so the label does
    // not change.
    return metodo == metodos.end() ? simulaciones_ : metodo->second();
}

void TFormResultadoDiseno::MostrarResultados(const std::string& Clave) {
    TControlGUI& gui = TControlGUI::GetInstance();
    // Kept before the run, so that "Atrás" goes back to this method's form even if the run throws.
    clave_ = Clave;
    // Has to come before the rest: it sets the fields used in the note, and the cost and pressures
    // below are to describe the network after the design.
    simulaciones_ = Ejecutar(Clave);
    LabelSimulacionesNum->setText(QString::number(simulaciones_));
    gui.DibujarRed();
    LabelCosto->setText(QString::fromStdString(TUtilidadesNumericas::FormatearMiles(",", ".", gui.GetCostoRed())));
    // The minimum pressure and the deficit below are results of this run; read earlier, they could
    // belong to the diameters before the design.
    gui.CalcularHidraulica();
    LabelPminNum->setText(QString::fromStdString(
        TUtilidadesNumericas::RedondearATexto(2, gui.GetValorMinimo("NODO", "PRESION")) + " m.c.a"));
    // A design below the minimum pressure also says how many junctions, by how much and where.
    const std::string deficit = gui.DescribirDeficitPresion();
    // Stays empty for the methods other than harmony search and genetic, so setText then wipes the
    // note of an earlier design.
    std::string nota;
    if (Clave == kClaveArmonia) {
        nota = "El diseño " + factible_ + " es factible.";
        // Harmony search brings its own verdict, and the deficit is added just to a "No". The
        // genetic branch has no such flag and takes a non-empty deficit text as the sign of an
        // infeasible design.
        if (factible_ == "No" && !deficit.empty()) nota += "\n" + deficit;
    }
    if (Clave == kClaveGenetico) {
        nota = "El tiempo en segundos fue de : " + FormatearReal(duracion_);
        if (!deficit.empty()) nota += "\nEl diseño No es factible.\n" + deficit;
    }
    LabelNota->setText(QString::fromStdString(nota));
    // The point is turned into screen coordinates because the scales are separate windows: with
    // the client area's corner at (100, 50) on the screen, it is (120, 70).
    TEscalasColor::Instancia().Actualizar(asistente_.Servicios(), *this,
                                          mapToGlobal(QPoint(kMargenEscalas, kMargenEscalas)));
}

void TFormResultadoDiseno::BitBtn2Click() { accept(); }

void TFormResultadoDiseno::BitBtn1Click() {
    reject();
    // Functions again, so the assistant is asked for one form and not for all of them. The quick
    // design has no values form here and answers this same dialog, which is shown again after the
    // reject above.
    const std::map<std::string, std::function<QWidget*()>> anteriores = {
        {kClaveArmonia, [this] { return &asistente_.FormValoresArmonia(); }},
        {kClaveSOGH, [this] { return &asistente_.FormValoresSOGH(); }},
        {kClaveOPUS, [this] { return &asistente_.FormValoresOPUS(); }},
        {kClaveGenetico, [this] { return &asistente_.FormValoresGenetico(); }},
        {kClaveRapido, [this] { return this; }},
    };
    const auto anterior = anteriores.find(clave_);
    // A key without an entry, such as kClaveAYDD, just closes the dialog.
    if (anterior != anteriores.end()) asistente_.Servicios().ventanas.Mostrar(*anterior->second());
}
