/*
 * Edits the five coefficients of the pipe cost function and shows what the current network costs
 * with them. A constant table ties a coefficient to its field, label, error text and TControlGUI
 * accessors, and the loops walk that table and campos_ by the same index. Inicializar loads the
 * fields from the shared TControlGUI, and both button handlers write them back through
 * AplicarCoeficientes. Until Inicializar has run the fields hold "0", so applying earlier would
 * write zeros into TControlGUI.
 */
#include "interfaz/diseno/FrameCalculoCosto.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/ConexionSegura.h"
#include "interfaz/diseno/FilaBotones.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {
// A row's index here is also its index in campos_ and in the array AplicarCoeficientes fills, so
// the table and both arrays must keep the same length.
struct TCoeficiente {
    const char* nombre;
    const char* etiqueta;
    const char* mensaje;
    int fila;  //!< place on the frame
    double (TControlGUI::*leer)();
    void (TControlGUI::*escribir)(double);
};
// In the order they are read and applied.
constexpr std::array<TCoeficiente, 5> kCoeficientes = {{
    {"EditCoeficienteK", "Coeficiente K:", "El valor del coeficiente K debe ser numérico", 0,
     &TControlGUI::GetCoeficiente1Costo, &TControlGUI::SetCoeficiente1Costo},
    {"EditCoeficienteK1", "Coeficiente K1:", "El valor del coeficiente K1 debe ser numérico", 2,
     &TControlGUI::GetCoeficiente2Costo, &TControlGUI::SetCoeficiente2Costo},
    {"EditCoeficienteK2", "Coeficiente K2:", "El valor del coeficiente K2 debe ser numérico", 4,
     &TControlGUI::GetConstanteCosto, &TControlGUI::SetConstanteCosto},
    {"EditExponenteX", "Exponente x:", "El valor del exponente x debe ser numérico", 1,
     &TControlGUI::GetExponente1Costo, &TControlGUI::SetExponente1Costo},
    {"EditExponenteX1", "Exponente x1:", "El valor del exponente x1 debe ser numérico", 3,
     &TControlGUI::GetExponente2Costo, &TControlGUI::SetExponente2Costo},
}};
}  // namespace

TFrameCalculoCosto::TFrameCalculoCosto(IServicioMensajes& Mensajes, QWidget* Padre)
    : QFrame(Padre), mensajes_(Mensajes) {
    setObjectName("FrameCalculoCosto");
    auto* campos = new QGridLayout;
    // The table order sets reading and applying, while fila sets the place: K, x, K1, x1, K2 go to
    // rows 0 to 4.
    for (std::size_t i = 0; i < kCoeficientes.size(); ++i) {
        campos_[i].edit = new QLineEdit("0", this);
        campos_[i].edit->setObjectName(kCoeficientes[i].nombre);
        campos->addWidget(new QLabel(kCoeficientes[i].etiqueta, this), kCoeficientes[i].fila, 0);
        campos->addWidget(campos_[i].edit, kCoeficientes[i].fila, 1);
    }
    auto* formulas = new QLabel("c = K·D<sup>x</sup> + K1·D<sup>x1</sup> + K2<br>C = Σ c·L", this);
    formulas->setObjectName("ImagenFormulas");
    EditCostoActual = new QLineEdit(this);
    EditCostoActual->setObjectName("EditCostoActual");
    EditCostoActual->setReadOnly(true);
    BtnCalcular = CrearBoton("Calcular", "BtnCalcular", this);
    BtnCerrar = CrearBoton("Cerrar", "BtnCerrar", this);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(campos);
    arriba->addWidget(formulas);
    auto* costo = new QFormLayout;
    costo->addRow("Costo constructivo total actual:", EditCostoActual);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(new QLabel("Por defecto Diámetro en mm y C en dólares", this));
    capa->addLayout(costo);
    capa->addLayout(FilaBotones({BtnCalcular, BtnCerrar}));
    // BtnCerrar is not connected here; BotonCerrar hands it out so that its click can be wired
    // from outside the frame.
    ConectarSeguro(BtnCalcular, &QPushButton::clicked, this, mensajes_, &TFrameCalculoCosto::BtnCalcularClick);
}

void TFrameCalculoCosto::Inicializar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    for (std::size_t i = 0; i < kCoeficientes.size(); ++i) {
        TCampo& campo = campos_[i];
        // The full value is kept beside its rounded text: 0.008592947 is shown as 0.0086, and
        // AplicarCoeficientes needs both to recover the original.
        campo.valor = (gui.*kCoeficientes[i].leer)();
        campo.mostrado = TUtilidadesNumericas::RedondearATexto(4, campo.valor);
        campo.edit->setText(QString::fromStdString(campo.mostrado));
    }
    BtnCalcularClick();
}

void TFrameCalculoCosto::AplicarCoeficientes() {
    // Values are gathered here first, so a text that does not read leaves TControlGUI with its
    // former five coefficients instead of a mixture.
    std::array<double, 5> valores{};
    for (std::size_t i = 0; i < kCoeficientes.size(); ++i) {
        const TCampo& campo = campos_[i];
        const std::string texto = campo.edit->text().toStdString();
        if (!IntentarLeerReal(texto, valores[i])) throw NalvoError(kCoeficientes[i].mensaje);
        // An untouched field gives back its full value, otherwise opening and closing the frame
        // would round the coefficient.
        if (texto == campo.mostrado) valores[i] = campo.valor;
    }
    TControlGUI& gui = TControlGUI::GetInstance();
    for (std::size_t i = 0; i < kCoeficientes.size(); ++i) (gui.*kCoeficientes[i].escribir)(valores[i]);
}

void TFrameCalculoCosto::BtnCalcularClick() {
    AplicarCoeficientes();
    // The cost is requested after the setters have run, so it reflects the coefficients on screen.
    const double costo = TControlGUI::GetInstance().GetCostoRed();
    EditCostoActual->setText(QString::fromStdString(TUtilidadesNumericas::FormatearMiles(",", ".", costo)));
}

void TFrameCalculoCosto::BtnCerrarClick() { AplicarCoeficientes(); }
