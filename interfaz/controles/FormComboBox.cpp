/*
 * Lets the user pick one of a list's IDs in a popup over a cell. Mostrar refills the box at each
 * showing, so the entries added in the constructor last only until then. Choosing an entry, Enter
 * or Escape closes it, and GetTexto reads the current entry.
 */
#include "interfaz/controles/FormComboBox.h"

#include <QComboBox>

#include "logica/utilidades/ListaGenerica.h"

TFormComboBox::TFormComboBox(TServiciosInterfaz& servicios, QWidget* duenio)
    : TVentanaCelda(servicios, duenio), CmbUnidades(new QComboBox(this)) {
    setObjectName("FormComboBox");
    CmbUnidades->setObjectName("CmbUnidades");
    CmbUnidades->addItems({"Milimetros", "Segundos", "Yardas", "Metros"});
    // activated fires only for a choice by the user, so filling and preselecting in Mostrar do not
    // close the popup.
    connect(CmbUnidades, &QComboBox::activated, this, [this] { Cerrar(); });
    const TTeclas cierran{{Qt::Key_Return, [this] { Cerrar(); }}, {Qt::Key_Escape, [this] { Cerrar(); }}};
    AtenderTeclas(*CmbUnidades, cierran);
    AtenderTeclas(*this, cierran);
}

int TFormComboBox::Mostrar(TListaGenerica& lista, const std::string& texto, const TLugarCelda& lugar) {
    CmbUnidades->clear();
    // This moves the list's own cursor to its end; a caller in the middle of a walk loses its
    // position.
    for (lista.First(); !lista.Eof(); lista.Next())
        CmbUnidades->addItem(QString::fromStdString(lista.GetActual()->GetID()));
    CmbUnidades->setCurrentIndex(0);
    const int elegido = CmbUnidades->findText(QString::fromStdString(texto), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText answers -1 when no ID matches, which leaves the first entry selected.
    if (elegido >= 0) CmbUnidades->setCurrentIndex(elegido);
    CmbUnidades->setGeometry(0, 0, lugar.ancho, lugar.alto);
    return MostrarSobre(lugar, {CmbUnidades});
}

std::string TFormComboBox::GetTexto() const { return CmbUnidades->currentText().toStdString(); }
