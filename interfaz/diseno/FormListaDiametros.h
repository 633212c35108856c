#pragma once
// "Lista de Diámetros": the diameters of one set, read-only.
#include <QDialog>
#include <string>
#include <vector>

class QGroupBox;
class TStringGrid;

class TFormListaDiametros : public QDialog {
    Q_OBJECT
public:
    explicit TFormListaDiametros(QWidget* Duenio);

    // The group says "Lista de " + name; the title cell "Diámetros (" + unit + ") ".
    void Cargar(const std::string& Nombre, const std::vector<double>& Diametros, const std::string& Unidad);
    const TStringGrid& Grid() const { return *grid_; }
    QGroupBox& Grupo() const { return *GBDiametrosLista; }

private:
    QGroupBox* GBDiametrosLista;
    TStringGrid* grid_;
};
