/*
 * Builds one friction-factor form for two iteration methods and runs the one chosen at
 * construction. The base class makes the fields, wires the buttons and calculates with metodo_;
 * the two derived constructors supply title, method, button names and window border. Text typed in
 * roughness, seed and decimals is passed through a correcting function as the focus leaves the
 * box, while Calcular reads all seven fields again on its own.
 */
#include "vururedu/ventanas/FORProg02FactorFriccion.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "interfaz/servicios/FiltroFoco.h"
#include "interfaz/servicios/GuardiaEventos.h"

namespace vururedu {

// The object names of the buttons come from nombres, because the derived classes use different
// ones; the wiring below goes by pointer and does not depend on them.
TFORProg02FactorFriccion::TFORProg02FactorFriccion(TServiciosInterfaz& servicios, QWidget* padre, const char* clase,
                                                   const QString& titulo, TMetodoFactorFriccion metodo,
                                                   const TBotones& nombres)
    : TFormCalculadora(servicios, padre, clase, titulo), metodo_(metodo) {
    const auto [izquierda, derecha, botones] = DosColumnas(*this);

    QGroupBox* grupo = nullptr;
    QGridLayout& datos = NuevoGrupo(*this, "Datos", &grupo);
    AgregarDato(datos, "Diámetro", "txtDiametro", "UntDiametro", "Diámetro");
    // Roughness takes the same unit argument as the diameter here, not the Rugosidad one of
    // programs 01 and 03.
    AgregarDato(datos, "Rugosidad", "txtRugosidad", "UntRugosidad", "Diámetro");
    AgregarDato(datos, "Caudal", "txtCaudal", "ComboBoxUnidadesCaudal", "Caudal");
    izquierda.addWidget(grupo);
    QGridLayout& fluido = NuevoGrupo(*this, "Datos del fluido", &grupo);
    AgregarFluido(fluido);
    izquierda.addWidget(grupo);
    izquierda.addStretch();

    QGridLayout& precision = NuevoGrupo(*this, "Precisión", &grupo);
    AgregarDato(precision, "Semilla del Factor de Fricción", "txtSemilla");
    AgregarDato(precision, "Decimales a Comparar", "txtDecimales");
    derecha.addWidget(grupo);
    QGridLayout& resultados = NuevoGrupo(*this, "Resultados", &grupo);
    AgregarResultado(resultados, "Rugosidad Relativa", "txtResRugRel", "");
    AgregarResultado(resultados, "Factor de Fricción", "txtResFactorF", "");
    AgregarResultado(resultados, "Número de iteraciones", "txtResIteraciones", "");
    derecha.addWidget(grupo);
    AgregarEstado(derecha);
    derecha.addStretch();

    auto* calcular = new QPushButton("Calcular", this);
    calcular->setObjectName(nombres.calcular);
    auto* ejemplo = new QPushButton("Cargar Ejemplo 2.2", this);
    ejemplo->setObjectName(nombres.ejemplo);
    auto* cerrar = new QPushButton("Cerrar", this);
    cerrar->setObjectName(nombres.cerrar);
    botones.addWidget(ejemplo);
    botones.addStretch();
    botones.addWidget(calcular);
    botones.addWidget(cerrar);
    connect(calcular, &QPushButton::clicked, this, &TFORProg02FactorFriccion::Calcular);
    connect(ejemplo, &QPushButton::clicked, this, &TFORProg02FactorFriccion::CargarEjemplo22);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::close);
    // currentTextChanged also fires when code changes the selection, so the fluid values follow
    // then too, unlike with activated.
    connect(&Combo("cmbFluido"), &QComboBox::currentTextChanged, this, &TFORProg02FactorFriccion::cmbFluidoChange);
    TFiltroFoco::AlSalir(Edit("txtRugosidad"), [this] { txtRugosidadExit(); });
    TFiltroFoco::AlSalir(Edit("txtSemilla"), [this] { txtSemillaExit(); });
    TFiltroFoco::AlSalir(Edit("txtDecimales"), [this] { txtDecimalesExit(); });
}

// The text goes through salida and the result replaces it; setText does not emit textEdited, so
// the correction does not count as typing.
void TFORProg02FactorFriccion::CorregirAlSalir(const char* edit, std::string (*salida)(const std::string&)) {
    QLineEdit& campo = Edit(edit);
    campo.setText(QString::fromStdString(salida(campo.text().toStdString())));
}

void TFORProg02FactorFriccion::txtRugosidadExit() { CorregirAlSalir("txtRugosidad", SalidaRugosidad); }
void TFORProg02FactorFriccion::txtSemillaExit() { CorregirAlSalir("txtSemilla", SalidaSemilla); }
void TFORProg02FactorFriccion::txtDecimalesExit() { CorregirAlSalir("txtDecimales", SalidaDecimales); }

void TFORProg02FactorFriccion::CargarEjemplo22() {
    EjecutarSeguro(servicios_.mensajes, [&] { CargarEjemplo(EjemploFactorFriccion()); });
}

void TFORProg02FactorFriccion::Calcular() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        const auto v = LeerCampos(
            {"txtDiametro", "txtRugosidad", "txtCaudal", "txtSemilla", "txtDecimales", "txtDensidad", "txtViscosidad"},
            {"diámetro", "rugosidad", "caudal", "semilla del factor de fricciòn", "decimales", "densidad",
             "viscosidad"});
        if (!v) return;
        // The indexes follow the order of the list above; seed and decimals, at 3 and 4, have no
        // unit box and go in as read.
        const TPeticionFactorFriccion p{Dato((*v)[0], "UntDiametro"), Dato((*v)[1], "UntRugosidad"),
                                        Dato((*v)[2], "ComboBoxUnidadesCaudal"), (*v)[3], (*v)[4],
                                        Dato((*v)[5], "UntDensidad"), Dato((*v)[6], "UntViscosidad")};
        // Unlike in program 01, the status is cleared before the range check, so a rejected input
        // also leaves it blank.
        estado_->clear();
        ComprobarRangosFactorFriccion(p);
        MostrarRespuesta(CalcularFactorFriccion(metodo_, p));
    });
}

TFORProg02aFactorNewton::TFORProg02aFactorNewton(TServiciosInterfaz& servicios, QWidget* padre)
    : TFORProg02FactorFriccion(servicios, padre, "TFORProg02aFactorNewton",
                               "Cálculo del factor de fricción f por el método de Newton", TMetodoFactorFriccion::Newton,
                               {"ButtonCalcular", "ButtonCerrar", "ButtonEjemplo"}) {
    // Fixed dialog border, centred on its owner.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TFORProg02bFactorNewtonRaphson::TFORProg02bFactorNewtonRaphson(TServiciosInterfaz& servicios, QWidget* padre)
    : TFORProg02FactorFriccion(servicios, padre, "TFORProg02bFactorNewtonRaphson",
                               "Cálculo del factor de fricción f por el método de Newton-Raphson",
                               TMetodoFactorFriccion::NewtonRaphson, {"btnCalcular", "BtnCancelar", "btnEjemplo"}) {
    // The base constructor has already created the button under this name, so findChild does not
    // return null.
    findChild<QPushButton*>("btnCalcular")->setToolTip("Oprima para resolver");
    // Sizeable, centred on the desktop.
    setSizeGripEnabled(true);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        // The size must be settled first, because rect() is used for centring before the form is
        // first shown.
        adjustSize();
        // With an available area of 1920 by 1080 at the origin, its centre is (959, 539); a form
        // of 400 by 300 has its own at (199, 149), so it moves to (760, 390).
        move(pantalla->availableGeometry().center() - rect().center());
    }
}

}  // namespace vururedu
