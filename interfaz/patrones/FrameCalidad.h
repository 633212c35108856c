#pragma once
// The water-quality frame: initial chlorine and age of reservoirs, junctions and tanks, tank
// reaction and mixing, pipe reaction coefficients and the quality time step, edited in working
// grids that reach the network only through each page's "Actualizar"; and the chlorine, age
// and tracer runs.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "interfaz/patrones/PaginaCalidad.h"
#include "interfaz/servicios/ServiciosInterfaz.h"

class IServicioReloj;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TControlGUI;
class TStringGrid;

class TFrameCalidad : public QWidget {
    Q_OBJECT
public:
    TFrameCalidad(TServiciosInterfaz& servicios, IServicioReloj& reloj, QWidget* padre);

    // Reloads every grid and the modelling values from the network.
    void Refrescar();

signals:
    // "Aceptar" (after its runs, whatever their outcome) or "Cancelar".
    void Cerrado(bool aceptado);

private:
    struct TPagina {
        TPaginaCalidad logica;
        TStringGrid* grid;
    };

    QWidget* CrearPagina(TPagina& pagina);
    QWidget* CrearModelacion();
    void EscribirTitulos(TPagina& pagina);
    std::vector<std::string> UnidadesGrid(const TPagina& pagina) const;

    void Rellenar(TPagina& pagina, const TPaginaCalidad::TRelleno& relleno);
    void Actualizar(TPagina& pagina);
    void GridMouseDown(TPagina& pagina, int fila, int columna);
    void BtnModelacionClick();
    void EditUnionClick();
    void BtnAceptarClick();

    bool eventFilter(QObject* objeto, QEvent* evento) override;

    TServiciosInterfaz& servicios_;
    IServicioReloj& reloj_;
    TControlGUI& gui_;
    std::vector<std::unique_ptr<TPagina>> paginas_;

    QTabWidget* PgControlCalidad;
    QLineEdit* EditTiempo;
    QLineEdit* EditGravedad;
    QLineEdit* EditTemperatura;
    QLineEdit* EditViscosidadCinematica;
    QLineEdit* EditDifusidad;
    QLineEdit* EditUnion;
    QCheckBox* CheckCloro;
    QCheckBox* CheckEdad;
    QCheckBox* CheckTrazador;
    QPushButton* BtnTuboKw = nullptr;
    QLineEdit* EditTuboKw = nullptr;
};
