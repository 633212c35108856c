#pragma once
// Asks the kind of a valve to insert; the main window keeps one and reuses it, so the choice
// stays from one insertion to the next.
#include <QDialog>
#include <string>

class TOpcionesConImagen;

class TFormInsertarValvula : public QDialog {
    Q_OBJECT
public:
    explicit TFormInsertarValvula(QWidget* Duenio);
    // "VRP", "VCC", "VPG", "VRC", "CHEQUE" or "VBP"; "VRP" when none is checked.
    std::string GetTipoValvula() const;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    TOpcionesConImagen* opciones_;
};
