#pragma once
// Base of the calculators of several pipes: the pages "Datos Generales", "Tuberías" and
// "Resultados", the number of pipes, the pipe grid (n + 1 rows each time its page shows, typed
// cells kept, only rows 1..n read), the results grid, and "Calcular" and "Cerrar" outside the
// pages.
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "vururedu/ventanas/DatosTuberias.h"
#include "vururedu/ventanas/EsquemaTuberia.h"
#include "vururedu/ventanas/FormCalculadora.h"
#include "vururedu/ventanas/GrillaCadenas.h"

namespace vururedu {

// The controls that differ from one such window to the next.
struct TDescripcionTuberias {
    const char* spin;                     //!< the "# de Tuberías" spin edit
    const char* grilla;                   //!< the pipe grid
    std::vector<std::string> encabezado;  //!< the pipe grid's header, "ID" first
    const char* cerrar;                   //!< the "Cerrar" button
    bool abrirEnDatos;                    //!< every showing brings the page "Datos Generales" forward
};

// The energy fields of the checking windows: total head and arrival head with their units.
struct TControlesEnergia {
    const char* total;
    const char* unidadTotal;
    const char* tituloLlegada;
    const char* llegada;
    const char* unidadLlegada;
};

class TFormCalculadoraTuberias : public TFormCalculadora {
    Q_OBJECT
public:
    TFormCalculadoraTuberias(TServiciosInterfaz& servicios, QWidget* padre, const char* clase, const QString& titulo,
                             TDescripcionTuberias descripcion);

    QTabWidget& Paginas() const { return *paginas_; }
    TGrillaCadenas& GrillaTubos() const { return *tubos_; }
    int NumeroTuberias() const { return numero_->value(); }
    QSpinBox& Numero() const { return *numero_; }

public slots:
    virtual void btnCalcularClick() = 0;
    void btnEjemploClick();
    // Showing the page "Tuberías" sizes the pipe grid to the number of pipes.
    void tbsPagina2Show();
    void cmbFluidoSelect() { AplicarFluido(); }

protected:
    virtual const TEjemploTuberias& Ejemplo() const = 0;
    // The page "Datos Generales" in two columns: the picture and the example button on the
    // right; the answer is the left column, for the data groups.
    QVBoxLayout& ColumnaDatos(TEsquemaTuberia::TTipo esquema, const QString& ejemplo);
    // The groups "Datos Energía Disponible" and "Datos del fluido" of the checking windows, and
    // the status label, in the column.
    void AgregarDatosComprobacion(QVBoxLayout& columna, const TControlesEnergia& energia);
    QGridLayout& Unidades() const { return *unidades_; }
    QVBoxLayout& PaginaResultados() const { return *resultados_; }
    QHBoxLayout& Botones() const { return *botones_; }
    // The caption and the read-only results grid ("ID" and the column) on the page "Resultados".
    void AgregarGrillaCaudales(const QString& titulo, const std::string& columna = "Caudal");
    // The example's fields, its number of pipes and its rows.
    virtual void CargarEjemploTuberias(const TEjemploTuberias& ejemplo);
    // The texts of the pipe rows 1..n.
    TFilasTuberias FilasTuberias() const { return tubos_->Filas(NumeroTuberias()); }
    // Shows the answer: pipe page on a refused pipe, results page with the flows and result
    // fields, message boxes, the default error box.
    void MostrarRespuestaTuberias(const TRespuestaTuberias& respuesta);

    void showEvent(QShowEvent* evento) override;
    // Clears the status labels of both data pages.
    void LimpiarEstados();

private:
    TDescripcionTuberias descripcion_;
    QTabWidget* paginas_;
    QSpinBox* numero_;
    TGrillaCadenas* tubos_;
    TGrillaCadenas* caudales_ = nullptr;
    std::vector<std::string> encabezadoCaudales_;
    QLabel* estadoTuberias_;
    QVBoxLayout* datos_;
    QGridLayout* unidades_;
    QVBoxLayout* resultados_;
    QHBoxLayout* botones_;
};

}  // namespace vururedu
