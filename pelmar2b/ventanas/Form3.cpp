/*
 * Shows and changes the general emitter and uniformity data of the project. Two tables describe
 * the fields and Filas turns them into rows, while the rest of the form finds each edit by its
 * object name. FormActivate loads the project's values before each showing, and BitBtn1Click reads
 * the edits back and stores them in a single call to SetDatosRLAF.
 */
#include "pelmar2b/ventanas/Form3.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pelmar2b/ventanas/CamposForma.h"

namespace pelmar2b {

namespace {

// Each row gives the edit's name, its title, its unit and its first text. Row order sets the place
// on screen; the names link a field to its value, so changing one also means changing FormActivate
// and BitBtn1Click.
constexpr TCampo kEmisor[] = {{"Edit7", "Caudal Promedio por cada emisor:", "litros/hora", "10"},
                              {"Edit2", "Cabeza media de operación:", "m", "15"},
                              {"Edit3", "Exponente del emisor", "", "0.5"},
                              {"Edit1", "Temperatura:", "ºC", "15"}};
constexpr TCampo kUniformidad[] = {{"Edit5", "CU Total", "", "0.9"},
                                   {"Edit6", "CV Fabricación", "", "0.05"},
                                   {"Edit4", "Número de emisores por árbol:", "", "2"}};

// n must not exceed the length of the table, because the pointer carries no size: 4 rows for
// kEmisor and 3 for kUniformidad.
void Filas(QGridLayout* grid, const TCampo* campos, int n) {
    for (int i = 0; i < n; ++i) AgregarCampo(*grid, i, campos[i].titulo, campos[i].edit, campos[i].unidad, campos[i].inicial);
}

}  // namespace

TForm3::TForm3(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), proyecto_(proyecto) {
    setObjectName("TForm3");
    setWindowTitle("Datos Generales del RLAF");
    auto* disposicion = new QVBoxLayout(this);
    auto* emisor = new QWidget(this);
    Filas(new QGridLayout(emisor), kEmisor, 4);
    disposicion->addWidget(emisor);
    disposicion->addWidget(new QLabel("Ecuación de cada emisor:", this));
    auto* ley = new QLabel("q = k · h<sup>x</sup>", this);
    ley->setObjectName("Image1");
    ley->setAlignment(Qt::AlignCenter);
    disposicion->addWidget(ley);
    auto* grupo = new QGroupBox("UNIFORMIDAD DEL RIEGO", this);
    Filas(new QGridLayout(grupo), kUniformidad, 3);
    disposicion->addWidget(grupo);
    auto* botones = new QHBoxLayout;
    auto* aceptar = new QPushButton("Aceptar", this);
    aceptar->setObjectName("BitBtn1");
    auto* cerrar = new QPushButton("Cerrar", this);
    cerrar->setObjectName("BitBtn2");
    connect(aceptar, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    connect(cerrar, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    botones->addWidget(aceptar);
    botones->addWidget(cerrar);
    disposicion->addLayout(botones);
}

QLineEdit& TForm3::Edit(const char* nombre) const { return *findChild<QLineEdit*>(nombre); }

void TForm3::showEvent(QShowEvent* evento) {
    FormActivate();
    QDialog::showEvent(evento);
}

void TForm3::FormActivate() {
    // Edit numbers do not follow the screen order: Edit7, holding Qm, is the top row. These values
    // replace the first texts from the tables.
    Edit("Edit1").setText(TextoReal(proyecto_.T()));
    Edit("Edit2").setText(TextoReal(proyecto_.Hm()));
    Edit("Edit3").setText(TextoReal(proyecto_.X()));
    Edit("Edit4").setText(QString::number(proyecto_.Ne()));
    Edit("Edit5").setText(TextoReal(proyecto_.CU()));
    Edit("Edit6").setText(TextoReal(proyecto_.CV()));
    Edit("Edit7").setText(TextoReal(proyecto_.Qm()));
}

void TForm3::BitBtn1Click() {
    try {
        // All seven values are converted before the project is touched, so an exception from any
        // of them leaves its data unchanged. The conversions run from Edit1 to Edit7, not in
        // screen order.
        const double T = RealDe(Edit("Edit1")), Hm = RealDe(Edit("Edit2")), x = RealDe(Edit("Edit3"));
        const int ne = EnteroDe(Edit("Edit4"));
        const double CU = RealDe(Edit("Edit5")), CV = RealDe(Edit("Edit6")), Qm = RealDe(Edit("Edit7"));
        proyecto_.SetDatosRLAF(ne, T, Hm, x, CU, CV, Qm);
    } catch (const std::exception& e) {
        mensajes_.Mostrar(MensajeErrorForma("Error 1:   \n", e));
    }
    accept();
}

}  // namespace pelmar2b
