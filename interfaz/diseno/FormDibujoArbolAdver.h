#pragma once
// "Arbol": turns the current network into its design tree, with or without the emitters' flows,
// and then reminds the user to save it.
#include <QDialog>
#include <QPointer>

class TFormDibujarArbol;
class TGrupoRadio;
struct TServiciosInterfaz;

class TFormDibujoArbolAdver : public QDialog {
    Q_OBJECT
public:
    TFormDibujoArbolAdver(TServiciosInterfaz& Servicios, QWidget* Duenio);

    // "Si" is chosen.
    bool GetConEmisores() const;
    // Grows the tree, closes and shows the note; a refusal keeps this dialog open.
    void BitBtnOKClick();
    // Null until the tree is first drawn.
    TFormDibujarArbol* FormNota() const;

private:
    TServiciosInterfaz& servicios_;
    TGrupoRadio* RgEmisores;
    QPointer<TFormDibujarArbol> nota_;
};
