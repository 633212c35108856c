/*
 * Builds a column of radio buttons and lets callers handle them by position. The position in Items
 * becomes the button's id in a QButtonGroup, which then answers the index and text queries and
 * reports clicks.
 */
#include "interfaz/diseno/GrupoRadio.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TGrupoRadio::TGrupoRadio(const std::string& Nombre, const std::string& Titulo,
                         const std::vector<std::string>& Items, int Elegido, QWidget* Padre)
    : QGroupBox(QString::fromStdString(Titulo), Padre), grupo_(new QButtonGroup(this)) {
    setObjectName(QString::fromStdString(Nombre));
    auto* capa = new QVBoxLayout(this);
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
        auto* boton = new QRadioButton(QString::fromStdString(Items[i]), this);
        grupo_->addButton(boton, i);
        capa->addWidget(boton);
    }
    SetItemIndex(Elegido);
    // idClicked is not raised by setChecked, so SetItemIndex stays silent.
    connect(grupo_, &QButtonGroup::idClicked, this, [this] { emit Click(); });
}

// QButtonGroup gives -1 when no button is checked.
int TGrupoRadio::ItemIndex() const { return grupo_->checkedId(); }

void TGrupoRadio::SetItemIndex(int Indice) {
    // An index without a button, such as -1, leaves the current choice in place, so this cannot
    // clear the group.
    if (QAbstractButton* boton = grupo_->button(Indice)) boton->setChecked(true);
}

std::string TGrupoRadio::Texto() const {
    const QAbstractButton* boton = grupo_->checkedButton();
    return boton ? boton->text().toStdString() : std::string();
}

int TGrupoRadio::Cuenta() const { return static_cast<int>(grupo_->buttons().size()); }

QAbstractButton* TGrupoRadio::Boton(int Indice) const { return grupo_->button(Indice); }
