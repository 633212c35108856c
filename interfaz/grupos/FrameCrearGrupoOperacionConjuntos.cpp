/*
 * Presents two group lists side by side and three buttons that build a new group from the pair
 * selected in them. Refrescar fills both lists from TControlGUI and must run before the first
 * operation, because the constructor leaves them empty. Each button runs Operar with its own
 * operation name; Operar reads both selections, asks TControlGUI for the new group and calls
 * Refrescar again so that the result can serve as an operand.
 */
#include "interfaz/grupos/FrameCrearGrupoOperacionConjuntos.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/NalvoError.h"

namespace {

QListWidget* ListaGrupos(const char* nombre, const char* pista, QWidget* padre) {
    auto* lista = new QListWidget(padre);
    lista->setObjectName(nombre);
    lista->setToolTip(pista);
    return lista;
}

QPushButton* BotonOperacion(const char* nombre, const char* texto, const char* pista, QWidget* padre) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setToolTip(pista);
    return boton;
}

}  // namespace

TFrameCrearGrupoOperacionConjuntos::TFrameCrearGrupoOperacionConjuntos(TServiciosInterfaz& servicios,
                                                                       QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      gui_(TControlGUI::GetInstance()),
      ListBoxGrupo1(ListaGrupos("ListBoxGrupo1", "Escoja el primer grupo", this)),
      ListBoxGrupo2(ListaGrupos("ListBoxGrupo2", "Escoja el segundo grupo", this)),
      BtnUnion(BotonOperacion("BtnUnion", "Unión", "Definir grupo a partir de la unión de 2 grupos existentes", this)),
      BtnInterseccion(BotonOperacion("BtnInterseccion", "Intersección",
                                     "Definir grupo a partir de la intersección de 2 grupos existentes", this)),
      BtnDiferencia(BotonOperacion("BtnDiferencia", "Diferencia",
                                   "Definir grupo a partir de la diferencia de 2 grupos existentes", this)) {
    setObjectName("FrameCrearGrupoOperacionConjuntos");
    auto* botones = new QVBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {BtnUnion, BtnInterseccion, BtnDiferencia}) botones->addWidget(b);
    botones->addStretch();
    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(new QLabel("Escoja los grupos sobre los cuales desea operar", this), 0, 0, 1, 3);
    disposicion->addWidget(new QLabel("Grupo 1", this), 1, 0);
    disposicion->addWidget(new QLabel("Grupo 2", this), 1, 1);
    disposicion->addWidget(ListBoxGrupo1, 2, 0);
    disposicion->addWidget(ListBoxGrupo2, 2, 1);
    disposicion->addLayout(botones, 2, 2);
    const std::pair<QPushButton*, const char*> operaciones[] = {
        {BtnUnion, "UNION"}, {BtnInterseccion, "INTERSECCION"}, {BtnDiferencia, "DIFERENCIA"}};
    // The init-capture gives each handler its own std::string, which it needs because it runs long
    // after this loop has ended. An exception from Operar passes through EjecutarSeguro, which is
    // handed the message service, before it could reach Qt's signal code.
    for (const auto& [boton, operacion] : operaciones)
        connect(boton, &QPushButton::clicked, this, [this, operacion = std::string(operacion)] {
            EjecutarSeguro(servicios_.mensajes, [&] { Operar(operacion); });
        });
}

void TFrameCrearGrupoOperacionConjuntos::Refrescar() {
    for (QListWidget* lista : {ListBoxGrupo1, ListBoxGrupo2}) {
        lista->clear();
        TUtilidadesInterfaz::AgregarIDsListBox(*lista, gui_.GetListaGrupos());
        // With no groups the row is -1, so nothing is current and Operar has no operand to read.
        lista->setCurrentRow(lista->count() > 0 ? 0 : -1);
    }
}

void TFrameCrearGrupoOperacionConjuntos::Operar(const std::string& Operacion) {
    const auto grupo1 = TUtilidadesInterfaz::GetSeleccionados(*ListBoxGrupo1);
    const auto grupo2 = TUtilidadesInterfaz::GetSeleccionados(*ListBoxGrupo2);
    // This check comes before any front() call, since front() on an empty vector is undefined
    // behaviour.
    if (grupo1.empty() || grupo2.empty()) throw NalvoError("Debe seleccionar un grupo de cada lista");
    // List 1 is passed first and list 2 second. The order matters for the difference, which is not
    // symmetric. A string other than the first two names falls through to the difference.
    if (Operacion == "UNION") gui_.NewGrupoUnion(grupo1.front(), grupo2.front());
    else if (Operacion == "INTERSECCION") gui_.NewGrupoInterseccion(grupo1.front(), grupo2.front());
    else gui_.NewGrupoDiferencia(grupo1.front(), grupo2.front());
    // Reached only if the group was created without an exception; it also moves both selections
    // back to the first row.
    Refrescar();
}
