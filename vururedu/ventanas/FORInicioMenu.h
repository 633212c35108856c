#pragma once
// Main window of the launcher: start Nalvo, open the calculators, start Pelmar2b, credits.
#include <QDialog>

#include "interfaz/servicios/ServiciosInterfaz.h"

namespace vururedu {

class TFORInicioMenu : public QDialog {
    Q_OBJECT
public:
    TFORInicioMenu(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    // The decimal-separator warning that leads to the calculators.
    void SetAdvertenciaConfiguracion(QDialog& advertencia) { advertencia_ = &advertencia; }

    // Starts a program of the suite from the launcher's folder; a failed start is reported.
    void EjecutarPrograma(const std::string& programa);
    void EjecutarNalvo() { EjecutarPrograma("nalvo"); }
    void EjecutarPelmar() { EjecutarPrograma("pelmar2b"); }
    void MostrarAdvertenciaConfiguracion();

public slots:
    void ImageNALVOClick() { EjecutarNalvo(); }
    void ImageProgramas116Click() { MostrarAdvertenciaConfiguracion(); }
    void ImagePelmarClick() { EjecutarPelmar(); }
    void ImageCredClick();

private:
    TServiciosInterfaz& servicios_;
    QDialog* advertencia_ = nullptr;
};

}  // namespace vururedu
