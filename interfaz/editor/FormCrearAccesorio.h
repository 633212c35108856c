#pragma once
// The dialogs "Crear Válvula" and "Crear Bomba": the accessory frame, relabelled, in a window
// that its buttons close. Closing by the close box leaves the choice accepted.
#include <QDialog>
#include <string>

#include "interfaz/editor/FrameCrearAccesorio.h"

class TFormCrearAccesorio : public QDialog {
    Q_OBJECT
public:
    void RecargarTubos() { FrameCrearAccesorio->RecargarTubos(); }
    bool GetAceptado() const { return FrameCrearAccesorio->GetAceptado(); }
    bool GetTuboNuevo() const { return FrameCrearAccesorio->GetTuboNuevo(); }
    std::string GetIdTubo() const { return FrameCrearAccesorio->GetIdTubo(); }

protected:
    TFormCrearAccesorio(QWidget* duenio, const QString& titulo, const QString& tuboNuevo, const QString& tuboExistente);
    void showEvent(QShowEvent* evento) override;

private:
    TFrameCrearAccesorio* FrameCrearAccesorio;
};

class TFormCrearValvula : public TFormCrearAccesorio {
    Q_OBJECT
public:
    explicit TFormCrearValvula(QWidget* duenio);
};

class TFormCrearBomba : public TFormCrearAccesorio {
    Q_OBJECT
public:
    explicit TFormCrearBomba(QWidget* duenio);
};
