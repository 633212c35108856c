/*
 * Finds the flow, velocity and heads at which a pump and a pipe work together, from the pipe, the
 * fluid, the two end points and three curve coefficients. The constructor creates the controls
 * under object names; on a click the values are read by those names, paired with their units,
 * checked for range and only then calculated. Results are written back even when the calculation
 * fails. Two separate dialogs explain the coefficients and the operating point with the same curve
 * widget in different modes, and take no data from the calculator.
 */
#include "vururedu/ventanas/FORProg07SelBomba.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/InterfaceUtils.h"
#include "vururedu/ventanas/CurvasBomba.h"
#include "vururedu/ventanas/EsquemaTuberia.h"
#include "vururedu/ventanas/SelBomba.h"

namespace vururedu {

// The names given here are plain strings that btnCalcularClick repeats, so renaming a field or
// unit combo in one place only breaks the lookup at run time, not at compile time. AgregarFluido
// must run before the last connection, which looks up cmbFluido.
TFORProg07SelBomba::TFORProg07SelBomba(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormCalculadora(servicios, padre, "TFORProg07SelBomba", "Selección Óptima Bomba - Tubería") {
    const auto [izquierda, derecha, botones] = DosColumnas(*this);

    // One pointer serves all the groups: each NuevoGrupo call overwrites it, so the group must be
    // added to a column before the next call.
    QGroupBox* grupo = nullptr;
    QGridLayout& tuberia = NuevoGrupo(*this, "Datos Tubería", &grupo);
    AgregarDato(tuberia, "Diámetro", "txtDiametro", "UntDiametro", "Diámetro");
    AgregarDato(tuberia, "Rugosidad", "txtRugosidad", "UntRugosidad", "Rugosidad");
    AgregarDato(tuberia, "Longitud", "txtLongitud", "UntLongitud", "Longitud");
    AgregarDato(tuberia, "Coeficiente de\npérdidas menores", "txtCoefMenores");
    izquierda.addWidget(grupo);
    QGridLayout& fluido = NuevoGrupo(*this, "Datos del fluido", &grupo);
    AgregarFluido(fluido);
    izquierda.addWidget(grupo);
    QGridLayout& energia = NuevoGrupo(*this, "Datos Energía", &grupo);
    AgregarDato(energia, "H1", "txtH1", "UntH1", "Altura", "Altura de presión en el punto 1 (succión)");
    AgregarDato(energia, "Z1", "txtZ1", "UntZ1", "Altura", "Cota del punto 1");
    AgregarDato(energia, "H2", "txtH2", "UntH2", "Altura", "Altura de presión en el punto 2 (entrega)");
    AgregarDato(energia, "Z2", "txtZ2", "UntZ2", "Altura", "Cota del punto 2");
    izquierda.addWidget(grupo);
    QGridLayout& bomba = NuevoGrupo(*this, "Datos de la curva característica de la Bomba", &grupo);
    AgregarDato(bomba, "A", "txtA", "UntA", "Bomba A");
    AgregarDato(bomba, "B", "txtB", "UntB", "Bomba B");
    AgregarDato(bomba, "C", "txtC", "UntC", "Bomba C");
    // This button and btnAyuda have the same caption but open different windows: this one explains
    // A, B and C, the other the operating point.
    QPushButton* explica = NuevoBoton(*grupo, "Ayuda", "btnExplicaABC");
    // rowCount() is one past the last row of the grid, so the button gets a row of its own below
    // C, in column 2.
    bomba.addWidget(explica, bomba.rowCount(), 2);
    izquierda.addWidget(grupo);
    AgregarEstado(izquierda);
    izquierda.addStretch();

    AgregarMuestra(derecha, "Muestra de los Datos Solicitados", TEsquemaTuberia::TTipo::Potencia);
    // These five boxes are what SinResultados(5) stands for in btnCalcularClick; adding or
    // removing one means changing that number too.
    QGridLayout& resultados = NuevoGrupo(*this, "Resultados", &grupo);
    AgregarResultado(resultados, "Caudal", "txtResCaudal", "l/s");
    AgregarResultado(resultados, "Velocidad", "txtResVelocidad", "m/s");
    AgregarResultado(resultados, "Altura", "txtResCabeza", "mca");
    AgregarResultado(resultados, "Pérdidas por fricción", "txtResFriccion", "mca");
    AgregarResultado(resultados, "Pérdidas menores", "txtResMenores", "mca");
    derecha.addWidget(grupo);
    derecha.addStretch();

    QPushButton* ejemplo = NuevoBoton(*this, "Cargar Ejemplo 4.4", "btnEjemplo");
    QPushButton* ayuda = NuevoBoton(*this, "Ayuda", "btnAyuda");
    QPushButton* calcular = NuevoBoton(*this, "Calcular", "btnCalcular");
    calcular->setToolTip("Oprima para resolver");
    QPushButton* cerrar = NuevoBoton(*this, "Cerrar", "btnCancelar");
    botones.addWidget(ejemplo);
    botones.addWidget(ayuda);
    botones.addStretch();
    botones.addWidget(calcular);
    botones.addWidget(cerrar);
    connect(calcular, &QPushButton::clicked, this, &TFORProg07SelBomba::btnCalcularClick);
    connect(ejemplo, &QPushButton::clicked, this, &TFORProg07SelBomba::btnEjemploClick);
    connect(cerrar, &QPushButton::clicked, this, &TFORProg07SelBomba::btnCancelarClick);
    connect(ayuda, &QPushButton::clicked, this, &TFORProg07SelBomba::btnAyudaClick);
    connect(explica, &QPushButton::clicked, this, &TFORProg07SelBomba::btnExplicaABCClick);
    // Qt emits activated only for a choice made by the user, so changing the combo from code does
    // not call the slot.
    connect(&Combo("cmbFluido"), &QComboBox::activated, this, &TFORProg07SelBomba::cmbFluidoSelect);
}

void TFORProg07SelBomba::btnEjemploClick() {
    EjecutarSeguro(servicios_.mensajes, [&] { CargarEjemplo(EjemploSelBomba()); });
}

void TFORProg07SelBomba::btnAyudaClick() {
    // Each click creates a new window. It deletes itself when closed, and as a child of this form
    // it is destroyed with the form if it is still open.
    EjecutarSeguro(servicios_.mensajes, [&] { servicios_.ventanas.Mostrar(*new TFORProg7SelBombaAyuda(this)); });
}

void TFORProg07SelBomba::btnExplicaABCClick() {
    EjecutarSeguro(servicios_.mensajes, [&] { servicios_.ventanas.Mostrar(*new TFORProg07SelBombaABC(this)); });
}

void TFORProg07SelBomba::btnCalcularClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // The two lists run in parallel: the name at a position finds the field and the text at
        // the same position describes it. Both hold 13 entries, and the request below uses their
        // positions, so an insertion shifts every index after it.
        const auto v = LeerCampos({"txtH1", "txtZ1", "txtH2", "txtZ2", "txtDiametro", "txtRugosidad", "txtLongitud",
                                   "txtCoefMenores", "txtDensidad", "txtViscosidad", "txtA", "txtB", "txtC"},
                                  {"H1", "Z1", "H2", "Z2", "diámetro", "rugosidad", "longitud",
                                   "coeficiente de pérdidas menores", "densidad", "viscosidad",
                                   "parámetro A de la bomba", "parámetro B de la bomba", "parámetro C de la bomba"});
        if (!v) {
            // Without a full set of numbers there is nothing to calculate, and the results of an
            // earlier run would not belong to the fields now on screen.
            EscribirResultados(SinResultados(5));
            return;
        }
        // Each value is paired with its own unit combo by position: (*v)[4] is the diameter and
        // goes with UntDiametro, (*v)[10] is A and goes with UntA. The minor loss coefficient,
        // (*v)[7], has no dimension and is passed as a bare number.
        const TPeticionSelBomba p{Dato((*v)[0], "UntH1"),         Dato((*v)[1], "UntZ1"),
                                  Dato((*v)[2], "UntH2"),         Dato((*v)[3], "UntZ2"),
                                  Dato((*v)[4], "UntDiametro"),   Dato((*v)[5], "UntRugosidad"),
                                  Dato((*v)[6], "UntLongitud"),   (*v)[7],
                                  Dato((*v)[8], "UntDensidad"),   Dato((*v)[9], "UntViscosidad"),
                                  Dato((*v)[10], "UntA"),         Dato((*v)[11], "UntB"),
                                  Dato((*v)[12], "UntC")};
        // This check stands outside the try below, so a range error goes straight to
        // EjecutarSeguro and does not write to the result boxes.
        ComprobarRangosSelBomba(p);
        // Declared before the try and filled by reference, so that the handler can still reach
        // whatever CalcularSelBomba stored before it threw. A returned value would be lost.
        TRespuestaCalculadora r;
        try {
            CalcularSelBomba(p, r);
        } catch (...) {
            // Writes the results as they stood at the failure, then throws on so that
            // EjecutarSeguro still deals with the error.
            EscribirResultados(r.resultados);
            throw;
        }
        MostrarRespuesta(r);
    });
}

TFORProg07SelBombaABC::TFORProg07SelBombaABC(QWidget* padre) : QDialog(padre) {
    setObjectName("TFORProg07SelBombaABC");
    setWindowTitle("¿Què es A, B y C?");
    // Closing destroys the dialog, so it must be created with new and no pointer to it may be used
    // after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(new TCurvasBomba(TCurvasBomba::TTipo::Coeficientes, this));
    QPushButton* cerrar = NuevoBoton(*this, "Cerrar", "btnAceptar");
    disposicion->addWidget(cerrar, 0, Qt::AlignRight);
    connect(cerrar, &QPushButton::clicked, this, &TFORProg07SelBombaABC::btnAceptarClick);
}

TFORProg7SelBombaAyuda::TFORProg7SelBombaAyuda(QWidget* padre) : QDialog(padre) {
    setObjectName("TFORProg7SelBombaAyuda");
    setWindowTitle("Punto de funcionamiento del sistema");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(new TCurvasBomba(TCurvasBomba::TTipo::Operacion, this));
    auto* texto = new QTextEdit(this);
    texto->setObjectName("Memo1");
    texto->setReadOnly(true);
    QStringList lineas;
    for (const std::string& l : LineasAyudaSelBomba()) lineas << QString::fromStdString(l);
    // Set as plain text, so characters such as < in the help lines are shown as they are and not
    // taken as markup.
    texto->setPlainText(lineas.join('\n'));
    texto->setMinimumWidth(520);
    disposicion->addWidget(texto);
    QPushButton* aceptar = NuevoBoton(*this, "Aceptar", "BtnCan");
    // As the default button it also answers the Enter key.
    aceptar->setDefault(true);
    disposicion->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &TFORProg7SelBombaAyuda::BtnCanClick);
}

}  // namespace vururedu
