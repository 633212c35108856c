/*
 * Edits the four limits of the map as text. Mostrar writes numbers into the boxes and GetValores
 * parses them back, so the text is the only state kept between the two. Accepting does not parse
 * anything; a box with bad text shows up when the caller asks for the values. The automatic button
 * replaces the texts with the network's extent and accepts at once.
 */
#include "interfaz/principal/FormRangoCoordenadas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "interfaz/ControlGUI.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

// Adds one labelled row to the grid, label in column 0 and box in column 1. The parent owns both
// widgets.
QLineEdit* Caja(QWidget* Padre, QGridLayout& Rejilla, int Fila, const char* Etiqueta, const char* Nombre) {
    auto* caja = new QLineEdit(Padre);
    caja->setObjectName(Nombre);
    Rejilla.addWidget(new QLabel(QString::fromUtf8(Etiqueta), Padre), Fila, 0);
    Rejilla.addWidget(caja, Fila, 1);
    return caja;
}

QPushButton* Boton(QWidget* Padre, QHBoxLayout& Fila, const char* Titulo, const char* Nombre) {
    auto* boton = new QPushButton(QString::fromUtf8(Titulo), Padre);
    boton->setObjectName(Nombre);
    Fila.addWidget(boton);
    return boton;
}

double Leer(const QLineEdit* Caja) { return LeerReal(Caja->text().toStdString()); }

}  // namespace

TFormRangoCoordenadas::TFormRangoCoordenadas(QWidget* Duenio, double XMin, double YMin, double XMax, double YMax)
    : QDialog(Duenio) {
    setObjectName("FormRangoCoordenadas");
    setWindowTitle(QString::fromUtf8("Definir Coordenadas Máximas y Mínimas"));
    auto* rejilla = new QGridLayout;
    txtMinX = Caja(this, *rejilla, 0, "X mínima", "txtMinX");
    txtMaxX = Caja(this, *rejilla, 1, "X máxima", "txtMaxX");
    txtMinY = Caja(this, *rejilla, 2, "Y mínima", "txtMinY");
    txtMaxY = Caja(this, *rejilla, 3, "Y máxima", "txtMaxY");
    auto* fila = new QHBoxLayout;
    connect(Boton(this, *fila, "Aceptar", "BtnAceptar"), &QPushButton::clicked, this, &QDialog::accept);
    connect(Boton(this, *fila, "Cancelar", "BtnCancelar"), &QPushButton::clicked, this, &QDialog::reject);
    connect(Boton(this, *fila, "Automático", "BtnAutoAjuste"), &QPushButton::clicked, this,
            &TFormRangoCoordenadas::BtnAutoAjusteClick);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(rejilla);
    disposicion->addLayout(fila);
    // The boxes must already exist, as Mostrar writes straight into them.
    Mostrar(XMin, YMin, XMax, YMax);
}

// Rounding happens before formatting, so 12.34567 is shown as 12.346. GetValores reads that text,
// so decimals past the third are lost even if the user changes nothing.
void TFormRangoCoordenadas::Mostrar(double XMin, double YMin, double XMax, double YMax) {
    const auto poner = [](QLineEdit* Caja, double Valor) {
        Caja->setText(QString::fromStdString(FormatearReal(RedondearDecimales(Valor, 3))));
    };
    poner(txtMinX, XMin);
    poner(txtMinY, YMin);
    poner(txtMaxX, XMax);
    poner(txtMaxY, YMax);
}

void TFormRangoCoordenadas::GetValores(double& XMin, double& YMin, double& XMax, double& YMax) const {
    // All four boxes are read before an output is written. If one of them raises, the caller's
    // variables keep their old values.
    const double x1 = Leer(txtMinX), y1 = Leer(txtMinY), x2 = Leer(txtMaxX), y2 = Leer(txtMaxY);
    XMin = x1;
    YMin = y1;
    XMax = x2;
    YMax = y2;
}

void TFormRangoCoordenadas::BtnAutoAjusteClick() {
    double xmin, ymin, xmax, ymax;
    TControlGUI::GetInstance().GetExtension(xmin, ymin, xmax, ymax);
    Mostrar(xmin, ymin, xmax, ymax);
    accept();
}
