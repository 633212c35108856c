/*
 * Lays out the single-pipe form in two columns, inputs on the left and drawing with results on the
 * right, and runs its calculation. A click on Calcular reads the text boxes, combines them with
 * their unit boxes into one request, checks its ranges and shows the answer. The boxes are found
 * by object name, so the names given in the constructor must match those used when reading. The
 * example and the calculation both run inside EjecutarSeguro, which is given the message service.
 */
#include "vururedu/ventanas/FORProg01CompSimples.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/CompSimples.h"
#include "vururedu/ventanas/EsquemaTuberia.h"

namespace vururedu {

TFORProg01CompSimples::TFORProg01CompSimples(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormCalculadora(servicios, padre, "TFORProg01CompSimples", "Comprobación de Tuberías Simples") {
    const auto [datos, derecha, botones] = DosColumnas(*this);

    // NuevoGrupo stores each new box in this one pointer, so a group must be added to its column
    // before the next call overwrites it.
    QGroupBox* grupo = nullptr;
    QGridLayout& tuberia = NuevoGrupo(*this, "Datos Tubería", &grupo);
    AgregarDato(tuberia, "Diámetro", "txtDiametro", "UntDiametro", "Diámetro", "D");
    AgregarDato(tuberia, "Rugosidad", "txtRugosidad", "UntRugosidad", "Rugosidad", "Ks");
    AgregarDato(tuberia, "Longitud", "txtLongitud", "UntLongitud", "Longitud", "L");
    // The minor-loss coefficient has no unit box, hence the null name; btnCalcularClick passes its
    // number on as read.
    AgregarDato(tuberia, "Coerficiente de\npérdidas menores", "txtCoefMenores", nullptr, "", "Km");
    datos.addWidget(grupo);
    QGridLayout& fluido = NuevoGrupo(*this, "Datos del fluido", &grupo);
    AgregarFluido(fluido);
    datos.addWidget(grupo);
    QGridLayout& energia = NuevoGrupo(*this, "Datos Energía Disponible", &grupo);
    AgregarDato(energia, "Total", "txtHTotal", "UntHTotal", "Presión")
        .setToolTip("Cabeza de Energía total disponible;  Altura de la lámina de agua con respecto al dátum");
    AgregarDato(energia, "Llegada", "txtHLlegada", "UntHLlegada", "Presión")
        .setToolTip("Altura de llegada o energía mínima de llegada si tiene sumada la presión requerida al final del "
                    "sistema");
    datos.addWidget(grupo);
    AgregarEstado(datos);
    datos.addStretch();

    AgregarMuestra(derecha, "Muestra de los datos solicitados", TEsquemaTuberia::TTipo::Comprobacion);
    QGridLayout& resultados = NuevoGrupo(*this, "Resultados", &grupo);
    AgregarResultado(resultados, "Caudal", "txtResCaudal", "l/s");
    AgregarResultado(resultados, "Velocidad", "txtResVelocidad", "m/s");
    AgregarResultado(resultados, "Número de Reynolds", "txtResReynolds", "");
    AgregarResultado(resultados, "Pérdidas por Fricción", "txtResFriccion", "mca");
    AgregarResultado(resultados, "Pérdidas Menores", "txtResMenores", "mca");
    derecha.addWidget(grupo);
    derecha.addStretch();

    auto* calcular = new QPushButton("Calcular", this);
    calcular->setObjectName("btnCalcular");
    calcular->setToolTip("Oprima para resolver");
    auto* ejemplo = new QPushButton("Cargar Ejemplo 2.1", this);
    ejemplo->setObjectName("BtnEjemplo");
    auto* cerrar = new QPushButton("Cerrar", this);
    cerrar->setObjectName("BtnCancelar");
    botones.addWidget(ejemplo);
    botones.addStretch();
    botones.addWidget(calcular);
    botones.addWidget(cerrar);
    connect(calcular, &QPushButton::clicked, this, &TFORProg01CompSimples::btnCalcularClick);
    connect(ejemplo, &QPushButton::clicked, this, &TFORProg01CompSimples::BtnEjemploClick);
    connect(cerrar, &QPushButton::clicked, this, &TFORProg01CompSimples::BtnCancelarClick);
    // Combo looks the fluid box up by name, so this must come after AgregarFluido. activated is
    // emitted for a choice by the user, not when code changes the selection.
    connect(&Combo("cmbFluido"), &QComboBox::activated, this, &TFORProg01CompSimples::cmbFluidoSelect);
}

void TFORProg01CompSimples::BtnEjemploClick() {
    EjecutarSeguro(servicios_.mensajes, [&] { CargarEjemplo(EjemploCompSimples()); });
}

void TFORProg01CompSimples::btnCalcularClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // The second list holds the names for the fields of the first, position by position; a
        // change to one needs the same change in the other and in the indexes below.
        const auto v = LeerCampos({"txtDiametro", "txtRugosidad", "txtLongitud", "txtCoefMenores", "txtHTotal",
                                   "txtHLlegada", "txtDensidad", "txtViscosidad"},
                                  {"diámetro", "rugosidad", "longitud", "Coeficiente de pérdidas menores",
                                   "altura inicial total", "altura final llegada", "densidad", "viscosidad"});
        // An empty result ends the click here, before the status or the results are touched.
        if (!v) return;
        const TPeticionCompSimples p{Dato((*v)[0], "UntDiametro"),  Dato((*v)[1], "UntRugosidad"),
                                     Dato((*v)[2], "UntLongitud"),  (*v)[3],
                                     Dato((*v)[4], "UntHTotal"),    Dato((*v)[5], "UntHLlegada"),
                                     Dato((*v)[6], "UntDensidad"),  Dato((*v)[7], "UntViscosidad")};
        ComprobarRangosCompSimples(p);
        // Cleared after the range check and before the calculation: a throw in the check keeps the
        // old status, one in the calculation leaves it blank.
        estado_->clear();
        const TRespuestaCalculadora r = CalcularCompSimples(p);
        estado_->setText(QString::fromStdString(r.estado));
        MostrarRespuesta(r);
    });
}

}  // namespace vururedu
