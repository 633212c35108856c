#pragma once
// Base of the open-network calculators (programs 14 and 15): the pages "Nodos", "Tuberías" and
// "Resultados" with their status bars, the node count and the three grids, the fluid, the
// result grids, and "Calcular", "Cerrar" and "Nueva Comprobación" under the pages. Every
// showing and "Nueva Comprobación" return the grids to one node.
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include "vururedu/ventanas/CompRedAbierta.h"
#include "vururedu/ventanas/FormCalculadora.h"
#include "vururedu/ventanas/GrillaCadenas.h"

namespace vururedu {

// What differs from one open-network window to the other.
struct TDescripcionRedAbierta {
    const char* paginaResultados;            //!< name of the page "Resultados"
    const char* bienvenida;                  //!< status of the page "Nodos"
    const char* ejemplo;                     //!< caption of the example button
    const char* grillaEmbalses;
    std::vector<std::string> encabezadoEmbalses;
    const char* grillaNodoANodo;
    std::vector<std::string> encabezadoNodoANodo;
    const char* grillaCotas;
    QString tituloCotas, unidadCotas;
    const char* grillaTramos;
    QString tituloTramos, unidadTramos;
    std::vector<std::string> encabezadoTramos;
    const char* iteraciones;                 //!< status text before the pass count
    const char* errorEmbalses;               //!< prefix of an unreadable reservoir count
    const char* errorMostrar;                //!< prefix of a failed showing
    const char* errorOtra;                   //!< prefix of a failed "Nueva Comprobación"
};

class TFormRedAbierta : public TFormCalculadora {
    Q_OBJECT
public:
    QTabWidget& Paginas() const { return *paginas_; }
    QSpinBox& NumeroNodos() const { return *numero_; }
    TGrillaCadenas& GrillaNodos() const { return *nodos_; }
    TGrillaCadenas& GrillaEmbalses() const { return *embalses_; }
    TGrillaCadenas& GrillaNodoANodo() const { return *nodoANodo_; }

public slots:
    void btnCalcularClick();
    void btnOtraClick();
    void btnEjemploClick();
    void btnCancelarClick() { close(); }
    void cmbFluidoSelect() { AplicarFluido(); }
    void speNumNodosChange();
    void tabTubosShow();

protected:
    TFormRedAbierta(TServiciosInterfaz& servicios, QWidget* padre, const char* clase, const QString& titulo,
                    TDescripcionRedAbierta descripcion);

    // The grids and units as typed, the program's own units filled in by the caller.
    TGrillasRedAbierta Grillas() const;
    virtual TResultadosRedAbierta Calcular() = 0;
    virtual const TEjemploRedAbierta& Ejemplo() const = 0;
    // Whether the page "Tuberías" may be built (program 14 warns of missing counts).
    virtual bool AbrirPaginaTubos() { return true; }
    virtual void MostrarResultados(const TResultadosRedAbierta& r);
    // The start state: one node, empty first rows, units and fluid refilled.
    virtual void Inicializar();

    void showEvent(QShowEvent* evento) override;

    QWidget& PaginaNodos() const { return *paginas_->widget(0); }
    // Left and right columns of the page "Nodos", the groups "Unidades" of the pages "Nodos"
    // and "Tuberías", and the column of the page "Resultados".
    QVBoxLayout& ColumnaNodos() const { return *columnaNodos_; }
    QVBoxLayout& ColumnaFluido() const { return *columnaFluido_; }
    QGridLayout& UnidadesTubos() const { return *unidadesTubos_; }
    QVBoxLayout& ColumnaResultados() const { return *columnaResultados_; }
    QLabel& Estado(int pagina) const { return *estados_.at(pagina); }

private:
    void CrearNodos(QWidget& pagina);
    void CrearTubos(QWidget& pagina);
    void CrearResultados(QWidget& pagina);
    QLabel& NuevoEstado(QWidget& pagina, QVBoxLayout& disposicion, const char* nombre);
    // A titled group holding a caption and a grid.
    TGrillaCadenas& GrupoGrilla(QWidget& pagina, QVBoxLayout& columna, const QString& titulo, const QString& unidad,
                                TGrillaCadenas* grilla);
    void ConstruirFilasTubos();

    TDescripcionRedAbierta descripcion_;
    QTabWidget* paginas_;
    QSpinBox* numero_ = nullptr;
    TGrillaCadenas* nodos_ = nullptr;
    TGrillaCadenas* embalses_ = nullptr;
    TGrillaCadenas* nodoANodo_ = nullptr;
    TGrillaCadenas* cotas_ = nullptr;
    TGrillaCadenas* tramos_ = nullptr;
    QVBoxLayout* columnaNodos_ = nullptr;
    QVBoxLayout* columnaFluido_ = nullptr;
    QGridLayout* unidadesTubos_ = nullptr;
    QVBoxLayout* columnaResultados_ = nullptr;
    std::vector<QLabel*> estados_;
};

}  // namespace vururedu
