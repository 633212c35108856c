#pragma once
// "Editar Red": the whole network as eleven tables, one per element kind, edited in place and
// written back into the model by "Aceptar". Row 0 holds the titles, row 1 the display unit of
// each column (a choice there re-expresses the column in the new unit), one element a row below;
// an empty table keeps one placeholder row, 1 pixel high, that is never written back. Elements
// are added and deleted in the model at once (FormEditarRedElementos.cpp).
#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interfaz/editor/PaginasEditarRed.h"
#include "interfaz/servicios/ServiciosInterfaz.h"

class IServicioPortapapeles;
class QPushButton;
class QTabWidget;
class TControlGUI;
class TFormCrearAccesorio;
class TFormCrearBomba;
class TFormCrearValvula;
class TItem;
class TListaGenerica;
class TStringGrid;

class TFormEditarRed : public QDialog {
    Q_OBJECT
public:
    TFormEditarRed(TServiciosInterfaz& servicios, IServicioPortapapeles& portapapeles, QWidget* duenio);
    ~TFormEditarRed() override;

    // The one editor of the program, made on the first call with the owner given and the start
    // page 0, 1 or 2 (any other keeps "Tubos"); later calls change nothing.
    static TFormEditarRed& GetInstance(TServiciosInterfaz& servicios, IServicioPortapapeles& portapapeles,
                                       QWidget* duenio, int pagina);

    void SetPagina(int pagina);
    TStringGrid& Grilla(PaginasEditarRed::TPagina pagina) const { return *grillas_.at(pagina); }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    using TPagina = PaginasEditarRed::TPagina;

    // Grids, loading and saving.
    void FormShow();
    void CargarGrilla(TPagina pagina);
    void EscribirUnidades(TPagina pagina);
    void AjustarFilasFijas(TStringGrid& grid);
    bool EsPlaceholder(const TStringGrid& grid, int fila) const;
    void ComprobarNumero(TPagina pagina, int columna, int fila, const std::string& texto);
    void CeldaSeleccionada(TPagina pagina, int columna, int fila);
    void PasoUnidad(TPagina pagina, int columna);
    void PasoColumna(TPagina pagina, int columna, int fila);
    void ElegirDeLista(TStringGrid& grid, int columna, int fila, TListaGenerica& lista);
    void BtnAceptarClick();
    void BtnCancelarClick();
    void BtnCopiarClick();
    // False when a failure stopped the saving.
    bool Grabar();
    bool GrabarGrilla(TPagina pagina);

    // Adding and deleting elements.
    void BtnAgregarElementoClick();
    void BtnEliminarElementoClick();
    void AgregarFila(TStringGrid& grid, const std::string& ID);
    void EliminarFila(TStringGrid& grid, int fila);
    // The row of a new pipe between the last two junctions; answers its row.
    int NuevoTubo();
    // A new pipe row, and the pipe in the model; answers its ID.
    std::string AgregarTubo();
    void AgregarUnion(TPagina pagina);
    void AgregarTanque();
    void CrearValvula(const std::string& tipo);
    void CrearBomba();
    // The pipe of a new accessory: a new one, or the existing one chosen; empty when not accepted.
    std::string TuboAccesorio(TFormCrearAccesorio& ventana);
    TStringGrid& GetGrillaValvula(const std::string& tipo) const;
    // False when the failure was told in a message box.
    bool EliminarElemento(TPagina pagina, const std::string& ID);
    // The cell of a row under a title.
    void Poner(TPagina pagina, int fila, const std::string& titulo, const std::string& texto);
    void PonerPredeterminado(TPagina pagina, int fila, const std::string& titulo, const std::string& tipo);
    TFilaGrilla Fila(TPagina pagina, int fila) const;
    TPagina PaginaActual() const;

    void Seguro(const std::function<void()>& accion);

    TServiciosInterfaz& servicios_;
    IServicioPortapapeles& portapapeles_;
    TControlGUI& gui_;
    QTabWidget* PgcEditar;
    std::vector<TStringGrid*> grillas_;  //!< one a page, in page order
    QPushButton* BtnCancelar;
    QPushButton* BtnAceptar;
    QPushButton* BtnAgregarElemento;
    QPushButton* BtnEliminarElemento;
    QPushButton* BtnCopiar;
    std::unique_ptr<TListaGenerica> unionesAgregadas_;  //!< junctions added in this showing, by ID
    std::vector<std::unique_ptr<TItem>> itemsAgregados_;
    TFormCrearValvula* formCrearValvula_ = nullptr;
    TFormCrearBomba* formCrearBomba_ = nullptr;
};
