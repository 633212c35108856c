#include "interfaz/controles/DialogoSiNoCancelar.h"

#include <QApplication>
#include <QLabel>

// Escape cancels: the question is asked before unsaved changes would be dropped.
TDialogoSNCancelar::TDialogoSNCancelar(QWidget* duenio)
    : TDialogoPregunta("Nalvo",
                       {{"YesBtn", "Sí", TResultadoModal::Si},
                        {"NoBtn", "No", TResultadoModal::No},
                        {"Button1", "Cancelar", TResultadoModal::Cancelar}},
                       TResultadoModal::Cancelar, duenio) {
    setObjectName("DialogoSNCancelar");
    setWindowIcon(QApplication::windowIcon());
    Label1->setAlignment(Qt::AlignCenter);
}
