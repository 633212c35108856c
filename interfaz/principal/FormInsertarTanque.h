#pragma once
// Asks the kind of a tank to insert: entry, exit or compensation (the start).
#include <QDialog>
#include <string>

class TOpcionesConImagen;

class TFormInsertarTanque : public QDialog {
    Q_OBJECT
public:
    explicit TFormInsertarTanque(QWidget* Duenio);
    // "ENTRADA", "SALIDA" or "COMPENSACION".
    std::string GetTipoTanque() const { return tipo_; }

private:
    TOpcionesConImagen* opciones_;
    std::string tipo_ = "COMPENSACION";
};
